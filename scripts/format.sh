#!/usr/bin/env bash
# Formats every C++ file of the repository with its .clang-format. With --check, changes
# nothing and fails, naming the files, when any file is not in that shape. The files go
# in batches to one formatter per core.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc 2>/dev/null || echo 2)"
files() { git ls-files -z -- '*.cpp' '*.h'; }
if [ "${1:-}" = "--check" ]; then
  if ! report="$(files | xargs -0 -r -n 64 -P "$jobs" clang-format --style=file --dry-run 2>&1)"; then
    printf '%s\n' "$report" >&2
    echo "clang-format failed" >&2
    exit 1
  fi
  bad="$(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' |
    sort -u)"
  if [ -n "$bad" ]; then
    echo "Not formatted (run scripts/format.sh):" >&2
    printf '%s\n' "$bad" | sed 's/^/  /' >&2
    exit 1
  fi
  exit 0
fi
files | xargs -0 -r -n 64 -P "$jobs" clang-format --style=file -i
