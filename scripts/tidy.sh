#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over every source file of the engine, the app and the
# desktop program, using the compile commands of the debug build.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/debug/compile_commands.json ] || cmake --preset debug >/dev/null
git ls-files 'engine/*.cpp' 'src/*.cpp' 'desktop/*.cpp' | grep -v '/jni/' |
  xargs -P "$(nproc)" -n 8 clang-tidy -p build/debug --quiet
