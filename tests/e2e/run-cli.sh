#!/usr/bin/env bash
# run-cli.sh TINTAROO EXPECTED MESSAGE ARGUMENT...
# Runs the headless program with the arguments (a short script on standard input) from a fresh
# folder, and checks its exit code and that standard error says MESSAGE.
set -uo pipefail
tintaroo=$(realpath "$1") expected=$2 message=$3
shift 3
work=$(mktemp -d "${TMPDIR:-/tmp}/tintaroo-cli.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" && mkdir folder
printf 'advance 0.1\n' | "$tintaroo" --headless --data-dir data "$@" >out 2>err
code=$?
if [ "$code" -ne "$expected" ]; then
  echo "exit code $code, expected $expected" >&2
  cat err >&2
  exit 1
fi
grep -qF -- "$message" err || { echo "standard error does not say: $message" >&2; cat err >&2; exit 1; }
echo "exit code $code as expected"
