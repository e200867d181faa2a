#!/usr/bin/env bash
# run-exit-code.sh TINTAROO ASSETS EXPECTED SCRIPT-TEXT
# Runs the headless program on a script given as text and checks its exit code and that a
# failing line is named on standard error.
set -uo pipefail
tintaroo=$1 assets=$2 expected=$3 script=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/tintaroo-exit.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf '%b' "$script" | "$tintaroo" --headless --assets "$assets" --data-dir "$work/data" --script - \
  >"$work/out" 2>"$work/err"
code=$?
if [ "$code" -ne "$expected" ]; then
  echo "exit code $code, expected $expected" >&2
  cat "$work/err" >&2
  exit 1
fi
if [ "$expected" -ne 0 ] && ! grep -q '^script line [0-9]*: ' "$work/err"; then
  echo "the failing line is not named" >&2
  exit 1
fi
echo "exit code $code as expected"
