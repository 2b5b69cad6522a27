#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "Kivo sets itself up on Debian 12. On this system, install the equivalents of packages.txt," >&2
  echo "then run: cmake --preset release && cmake --build --preset release && build/kivo" >&2
  exit 1
fi

missing=()
while read -r package; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
    missing+=("$package")
done < <(grep -vE '^(#|$)' packages.txt)
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "That needs root, and there is no sudo here." >&2; exit 1; }
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
