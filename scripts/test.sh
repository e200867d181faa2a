#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and runs the whole test suite.
#   bash scripts/test.sh [debug|asan|release]
set -euo pipefail
preset=${1:-debug}
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
echo "test: configuring the $preset build"
cmake --preset "$preset" >/dev/null
echo "test: building with $jobs jobs"
cmake --build --preset "$preset" -j "$jobs"
echo "test: running the suite"
ctest --preset "$preset" -j "$jobs"
