#!/usr/bin/env bash
# Formats every C++ file of the repository with its .clang-format. With --check, changes
# nothing and fails, naming the files, when any file is not in that shape. The files are
# the ones git tracks (no build folder, nothing untracked); they go in batches to one
# formatter per core.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc 2>/dev/null || echo 2)"

# The list first, so that a git that cannot give it (no repository, or a clone another
# user owns) is named with its own reason instead of failing inside the formatter's pipe.
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
if ! reason="$(git ls-files -z -- '*.cpp' '*.h' 2>&1 >"$list")"; then
  echo "git could not list the C++ files of $(pwd):" >&2
  printf '%s\n' "$reason" >&2
  exit 1
fi
format() { xargs -0 -r -n 64 -P "$jobs" clang-format --style=file "$@" <"$list"; }

if [ "${1:-}" = "--check" ]; then
  if ! report="$(format --dry-run 2>&1)"; then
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
format -i
