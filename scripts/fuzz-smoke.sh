#!/usr/bin/env bash
# Builds the GIF fuzz target with the fuzz preset (clang, libFuzzer, ASan, UBSan) and runs it over
# the seed corpus for a short while. Fails when the fuzzer finds a crash, a leak or a time-out.
#   bash scripts/fuzz-smoke.sh [seconds]        (FUZZ_BUILD_DIR overrides build/fuzz)
set -euo pipefail
seconds=${1:-30}
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build/fuzz}
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz_gif_movie
# New inputs go to a scratch folder so the committed seeds stay as they are.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/fuzz-artifacts"
"$build/fuzz/fuzz_gif_movie" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
  -malloc_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$scratch" fuzz/corpus/gif
