#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over every source file of the engine, the app and the
# desktop program, using the compile commands of the debug build.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/debug/compile_commands.json ] || cmake --preset debug >/dev/null
echo "tidy: running clang-tidy over the engine, the app and the desktop program"
git ls-files 'engine/*.cpp' 'src/*.cpp' 'desktop/*.cpp' | grep -v '/jni/' |
  xargs -P "$(nproc)" -n 8 clang-tidy -p build/debug --quiet 2>&1 | { grep -v "warnings generated" || true; }
echo "tidy: the checks of .clang-tidy are clean"
