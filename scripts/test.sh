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
# The browser build, played by touch in a headless browser. ORMUND_SKIP_WEB=1
# leaves it out (the sanitizer pass: the browser build has no sanitizers).
if [ "${ORMUND_SKIP_WEB:-0}" != 1 ]; then
  bash scripts/web.sh --build-only
  node --test tests/web/
fi
