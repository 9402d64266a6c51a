#!/usr/bin/env bash
# install-packages.sh GROUP...: installs what is missing of those groups of packages.txt.
set -euo pipefail

wanted=()
while read -r group packages; do
    if [[ " $* " == *" $group "* ]]; then
        read -r -a names <<<"$packages"
        wanted+=("${names[@]}")
    fi
done <"$(dirname "$0")/packages.txt"

if ! command -v apt-get >/dev/null; then
    echo "This script needs apt: on another system, install the counterparts of ${wanted[*]} and build with CMake as the README says." >&2
    exit 1
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "These packages must be installed by root first: ${missing[*]}." >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
# One unreachable source of packages is no reason to give up on the others.
"${as_root[@]}" apt-get update -qq || true
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
