#!/usr/bin/env bash
# clang-tidy (.clang-tidy: bugprone-*, performance-*) over the host and
# plug-in sources of a build's compile_commands.json.
#   tools/run-tidy.sh [build dir, default build/dbg] [jobs, default 6]
# Fails on any finding that is not listed in .ci/tidy-known.txt (findings the
# owners of those files still have to mend: "path [check]" per line); lists
# the known ones that are gone, so that the list only shrinks.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dbg}"
jobs="${2:-6}"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json" >&2; exit 2; }
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy.py || true)
[ -n "$tidy" ] || { echo "run-clang-tidy not found" >&2; exit 2; }

# The solver file uses lambda captures of structured bindings (C++20), which
# clang 14's front end refuses; it is left out until the solver is split.
files='^(?!.*/host/adb/adb_solver\.cpp$).*/(host|vox_dgncalc_kr)/.*\.cpp$'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# -Wsign-conversion and -Wunused-private-field are clang's own additions to
# the warning flags of the compile commands, which GCC does not raise.
"$tidy" -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-sign-conversion -extra-arg=-Wno-unused-private-field \
    "$files" >"$log" 2>&1 || true

root="$(pwd)/"
# No finding at all leaves grep without a match: that is a pass.
found=$(sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): .*\[[a-z0-9.,-]+\]$' |
    sed -E "s|^${root}||; s|^([^:]+):[0-9]+:[0-9]+: [a-z]+: .*\[([a-z0-9.-]+)[],].*|\1 [\2]|" | sort -u || true)
known=$(grep -vE '^\s*(#|$)' .ci/tidy-known.txt 2>/dev/null | sort -u || true)

new=$(comm -23 <(printf '%s\n' "$found" | sed '/^$/d') <(printf '%s\n' "$known" | sed '/^$/d'))
gone=$(comm -13 <(printf '%s\n' "$found" | sed '/^$/d') <(printf '%s\n' "$known" | sed '/^$/d'))
if grep -q 'clang-diagnostic-error' <<<"$found"; then
    echo "clang-tidy could not compile a file:" >&2
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E 'error: .*clang-diagnostic-error' >&2 || true
fi
[ -n "$gone" ] && { echo "known clang-tidy findings now mended (remove them from .ci/tidy-known.txt):"; echo "$gone"; }
if [ -n "$new" ]; then
    echo "new clang-tidy findings:" >&2
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error): ' | sed "s|^${root}||" | sort -u >&2
    echo "---- by file and check:" >&2
    echo "$new" >&2
    exit 1
fi
echo "clang-tidy: no new findings ($(printf '%s\n' "$found" | sed '/^$/d' | wc -l) known)"
