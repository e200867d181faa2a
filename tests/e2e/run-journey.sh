#!/usr/bin/env bash
# run-journey.sh TINTAROO ASSETS JOURNEY.script [relative]
# Runs one journey in a fresh data directory; its output is kept beside it for a look afterwards.
# With "relative", every path the program is given is relative to the folder it runs in, and the
# journey is read from a file rather than from standard input.
set -uo pipefail
# A journey that talks to the web service runs beside a local stand-in for it.
if grep -q '^#web-service' "$3"; then exec python3 "$(dirname "$0")/support/web_service_journey.py" "$@"; fi
tintaroo=$(realpath "$1") assets=$(realpath "$2") journey=$(realpath "$3")
name=$(basename "$journey" .script)
work=$(mktemp -d "${TMPDIR:-/tmp}/tintaroo-e2e-$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
export DATA_DIR=$work/data SHOTS_DIR=${E2E_SHOTS_DIR:-$work/shots}
mkdir -p "$DATA_DIR" "$SHOTS_DIR"
# A journey may say how to start: "#! --size 1024x600" on its first line adds arguments.
extra=$(sed -n '1s/^#! *//p' "$journey")
# How soon the run drew its first frame, the events left at the end (so a missing asset anywhere
# is seen), and then the memory the run reached are printed too.
{ cat "$journey" || exit 2; echo; echo startup; echo events; echo memory; } >"$work/journey.script"
if [ "${4:-}" = relative ]; then
  rel() { realpath --relative-to="$SHOTS_DIR" "$1"; }
  (cd "$SHOTS_DIR" && "$tintaroo" --headless --assets "$(rel "$assets")" --data-dir "$(rel "$DATA_DIR")" $extra \
    --script "$(rel "$work/journey.script")") >"$work/out.txt" 2>"$work/err.txt"
else
  (cd "$SHOTS_DIR" && "$tintaroo" --headless --assets "$assets" --data-dir "$DATA_DIR" $extra --script - \
    <"$work/journey.script") >"$work/out.txt" 2>"$work/err.txt"
fi
code=$?
cat "$work/out.txt"
if [ $code -ne 0 ]; then
  echo "journey $name: the driver exited $code" >&2
  cat "$work/err.txt" >&2
  exit 1
fi
if grep -E '^missing ' "$work/out.txt" >&2; then
  echo "journey $name: assets or texts were missing (above)" >&2
  exit 1
fi
check=${journey%.script}.check
if [ -f "$check" ]; then
  OUT=$work/out.txt bash "$check" || { echo "journey $name: $check failed" >&2; exit 1; }
fi
peak=$(sed -n 's/^memory .* peak-rss-kb=\([0-9]*\)$/\1/p' "$work/out.txt" | tail -n 1)
echo "journey $name: peak memory $((peak / 1024)) MB on the ${TINTAROO_RENDERER:-default} renderer"
first=$(sed -n 's/^startup first-frame-ms=\([0-9]*\)$/\1/p' "$work/out.txt" | tail -n 1)
[ -z "$first" ] || echo "journey $name: first frame drawn $first ms after the process started"
echo "journey $name: passed"
