#!/usr/bin/env bash
# Builds the benchmark optimised and runs it on a display of its own. Arguments are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build test bench
cmake --preset release >/dev/null
cmake --build --preset release --target mabri-bench
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum build/release/bench/mabri-bench "$@"
