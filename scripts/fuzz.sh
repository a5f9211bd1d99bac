#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them all at once, each for SECONDS
# (default 45) or, with RUNS set, for that many executions. Any finding fails;
# the input that found it is kept under build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-45}
runs=${RUNS:-}
build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DORMUND_FUZZ=ON -DORMUND_WINDOW=OFF -DORMUND_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzzers
mkdir -p "$build/findings"
limit=(-max_total_time="$seconds")
[ -n "$runs" ] && limit=(-runs="$runs")
pids=()
names=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  work="$build/corpus/$name"  # new inputs go here; the kept seeds stay as they are
  mkdir -p "$work"
  "$build/fuzz/${name}_fuzzer" "$work" "$corpus" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$name-" -print_final_stats=1 >"$build/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$name.log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "fuzz $name: FINDING (see $build/$name.log and $build/findings/)"
    tail -n 40 "$build/$name.log"
    failed=1
  fi
done
exit $failed
