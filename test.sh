#!/usr/bin/env bash
# test.sh [PRESET]: builds and runs all tests; needs no display. PRESET is "test" or "sanitize".
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-test}

scripts/install-packages.sh build test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
