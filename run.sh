#!/usr/bin/env bash
# run.sh [FOLDER]: builds the editor and starts it from a program folder, by default workspace/.
set -euo pipefail

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "The editor needs a graphical display: run this from a desktop, or set DISPLAY." >&2
    exit 1
fi

project=$(dirname "$(realpath "$0")")
folder=$(realpath --canonicalize-missing -- "${1:-$project/workspace}")
cd "$project"

scripts/install-packages.sh build run
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target mabri-editor starter-folder

if [[ ! -e $folder ]]; then
    # Under another name first, so that an interrupted copy is never taken for a program folder.
    mkdir -p "$(dirname "$folder")"
    cp -R -T build/release/starter/folder "$folder.$$"
    mv -T "$folder.$$" "$folder"
fi
install -T build/release/mabri-editor "$folder/mabri-editor"
exec "$folder/mabri-editor"
