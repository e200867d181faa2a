#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the app and its demo assets, and starts it: in a window when
# a display is there, otherwise headless through the demo script, which writes screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
echo "run: building the release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
build=build/release
assets=$build/assets/pack
data=${TINTAROO_DATA_DIR:-}
args=(--assets "$assets")
[ -n "$data" ] && args+=(--data-dir "$data")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: starting Tintaroo in a window"
  exec "$build/desktop/tintaroo" "${args[@]}"
fi
shots=$build/shots
mkdir -p "$shots"
echo "run: no display here, so the headless demo runs: the tour of every screen (tests/e2e/tour.script)."
echo "run: its screenshots go to $shots/; to take your own, write 'shot FILE' lines into a script and run"
echo "run:   $build/desktop/tintaroo --headless ${args[*]} --script YOUR_SCRIPT"
E2E_SHOTS_DIR=$(realpath "$shots") exec bash tests/e2e/run-journey.sh "$build/desktop/tintaroo" "$assets" tests/e2e/tour.script
