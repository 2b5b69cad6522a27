#!/usr/bin/env bash
# Fails when a source file is not as clang-format would write it.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror
