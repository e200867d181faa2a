#!/usr/bin/env bash
# run-signal.sh TINTAROO ASSETS SIGNAL COMMAND
# Starts the headless program on a script that is still open (as when another program drives it
# through a pipe), sends SIGNAL while COMMAND runs, and checks that the program ends with
# 128 + the signal's number and leaves its settings store closed: no write-ahead log left over.
set -uo pipefail
tintaroo=$(realpath "$1") assets=$(realpath "$2") signal=$3 command=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/tintaroo-signal.XXXXXX")
feeder=
trap '[ -n "$feeder" ] && kill "$feeder" 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/script"
# The feeder becomes the sleep, so the trap's kill reaches it and nothing holds the test's output.
(printf 'wait-scene MenuSence 20\nset probe int 7\necho ready\n%s\n' "$command" && exec sleep 600) \
  >"$work/script" 2>/dev/null </dev/null &
feeder=$!
"$tintaroo" --headless --assets "$assets" --data-dir "$work/data" --script - <"$work/script" >"$work/out" 2>"$work/err" &
app=$!
until grep -qx ready "$work/out"; do
  kill -0 "$app" 2>/dev/null || { echo "the program ended before the signal" >&2; cat "$work/err" >&2; exit 1; }
  sleep 0.1
done
# Well inside the command by now.
sleep 0.5
kill -s "$signal" "$app"
wait "$app"
code=$?
expected=$((128 + $(kill -l "$signal")))
[ "$code" -eq "$expected" ] || { echo "exit code $code, expected $expected" >&2; cat "$work/err" >&2; exit 1; }
[ ! -e "$work/data/settings.sqlite-wal" ] || { echo "the settings store was left open" >&2; exit 1; }
[ "$(sqlite3 "$work/data/settings.sqlite" 'pragma integrity_check')" = ok ] || { echo "the store is damaged" >&2; exit 1; }
sqlite3 "$work/data/settings.sqlite" .dump | grep -q "'probe'" || { echo "the store lost a write" >&2; exit 1; }
echo "ended by $signal with $code, the settings store closed"
