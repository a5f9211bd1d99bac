#!/usr/bin/env bash
# Set-up, build and every test, then every fuzz target for ORMUND_FUZZ_SECONDS
# (default 30; 0 skips them). Pass a build directory to build elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
bash scripts/setup.sh
cmake -S . -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
fuzz_seconds=${ORMUND_FUZZ_SECONDS:-30}
if [ "$fuzz_seconds" != 0 ]; then
  bash scripts/fuzz.sh "$fuzz_seconds"
fi
