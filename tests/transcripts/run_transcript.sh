#!/usr/bin/env bash
# Plays one transcript and compares what the game printed with the expected file.
#
#   run_transcript.sh GAME WORLD_DIR NAME.in NAME.out
#
# The header lines of NAME.in (lines starting with "#") say how to run it:
#   # world: game | <fixture name>     (read by CMake, which passes WORLD_DIR)
#   # seed: N                          (default 1)
#   # events: on | off                 (default off)
# Every other line is one line of input, exactly as a player would type it
# (the first one answers the title screen).
#
# With BM_REGENERATE=1 the expected file is written instead of compared.
set -euo pipefail

game=$1 world=$2 input=$3 expected=$4

header() { sed -n "s/^# *$1: *//p" "$input" | head -n 1; }
seed=$(header seed)
events=$(header events)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$world/gamefile.dat" "$world/gametext.dat" "$work/"

args=(--plain --seed "${seed:-1}" --fast --sound off --dir "$work")
[[ ${events:-off} == off ]] && args+=(--no-events)

status=0
grep -v '^#' "$input" | "$game" "${args[@]}" >"$work/actual" 2>"$work/stderr" || status=$?
if [[ $status -ne 0 ]]; then
    echo "the game ended with status $status:" >&2
    cat "$work/stderr" >&2
    exit 1
fi

if [[ ${BM_REGENERATE:-0} == 1 ]]; then
    cp "$work/actual" "$expected"
    echo "wrote $expected"
    exit 0
fi

if ! diff -u --label expected --label actual "$expected" "$work/actual"; then
    echo "transcript $(basename "$input") differs (BM_REGENERATE=1 rewrites the expected file)" >&2
    exit 1
fi
