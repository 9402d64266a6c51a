#!/usr/bin/env bash
# Checks the format, runs clang-tidy, and compiles the program's sources for Windows.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build bench check
cmake --preset release >/dev/null
in_parallel() { xargs --max-args=1 --max-procs="$(nproc)" "$@"; }

echo "clang-format"
find src starter tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

echo "clang-tidy"
find src starter bench -name '*.cpp' ! -name '*_windows.cpp' |
    in_parallel clang-tidy --quiet -p build/release --extra-arg=-fno-caret-diagnostics

# There is no Qt for Windows here to link with, but Qt's headers are the same everywhere.
echo "Windows"
qt=$(qmake6 -query QT_INSTALL_HEADERS)
find src starter -name '*.cpp' ! -name '*_posix.cpp' |
    in_parallel x86_64-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -Wall -Wextra -Werror \
        -DMABRI_VERSION='"0"' -Isrc \
        -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" -isystem "$qt/QtWidgets"
x86_64-w64-mingw32-windres --preprocessor=x86_64-w64-mingw32-cpp-posix \
    build/release/src/resources.rc build/release/src/resources.o
