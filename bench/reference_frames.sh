#!/usr/bin/env bash
# Per-frame wall and CPU time of a general-purpose engine drawing 64 cubes and
# a label at 1280 x 720 (bench/reference_cubes), for comparison with
# window_frames_bench on the same machine and renderer. Optional: needs the
# Debian package godot3-runner. The same run with 1 frame is taken off, so
# start-up does not count. usage: bench/reference_frames.sh [FRAMES]
set -euo pipefail
frames=${1:-300}
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v godot3-runner >/dev/null; then
  echo "godot3-runner is not installed (apt-get install godot3-runner); nothing to compare with" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$@"
fi
# The engine writes logs and caches beside its project: run a copy.
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
cp -r "$here/reference_cubes/." "$project"
run() {  # prints wall and CPU seconds of one run of $1 frames
  local start end cpu
  start=$(date +%s.%N)
  cpu=$( { TIMEFORMAT='%U %S'; time FRAMES=$1 godot3-runner --path "$project" >/dev/null 2>&1; } 2>&1 )
  end=$(date +%s.%N)
  echo "$(echo "$end - $start" | bc) $cpu"
}
read -r w1 u1 s1 < <(run 1)
read -r wn un sn < <(run $((frames + 1)))
awk -v w1="$w1" -v c1="$(echo "$u1 + $s1" | bc)" -v wn="$wn" -v cn="$(echo "$un + $sn" | bc)" -v n="$frames" \
  'BEGIN { printf "reference: wall_ms_per_frame=%.2f cpu_ms_per_frame=%.2f\n", 1000 * (wn - w1) / n, 1000 * (cn - c1) / n }'
