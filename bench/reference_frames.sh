#!/usr/bin/env bash
# Per-frame wall and CPU time of a general-purpose engine drawing 64 cubes and
# a label at 1280 x 720 (bench/reference_cubes), for comparison with
# window_frames_bench on the same machine and renderer. Optional: needs the
# Debian package godot3-runner. The same run with 1 frame is taken off, so
# start-up does not count. Its start-up alone can vary by most of a second,
# so PAIRS such pairs (3 unless given) are run and the medians reported.
# usage: bench/reference_frames.sh [FRAMES] [PAIRS]
set -euo pipefail
frames=${1:-300}
pairs=${2:-3}
if ! [[ $frames =~ ^[1-9][0-9]*$ && $pairs =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [FRAMES] [PAIRS], both whole numbers from 1" >&2
  exit 2
fi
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
figures="$project/figures"
for ((i = 0; i < pairs; i++)); do
  read -r w1 u1 s1 < <(run 1)
  read -r wn un sn < <(run $((frames + 1)))
  echo "$(echo "1000 * ($wn - $w1) / $frames" | bc -l) $(echo "1000 * ($un + $sn - $u1 - $s1) / $frames" | bc -l)" >>"$figures"
done
median() { cut -d' ' -f"$1" "$figures" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf 'reference: wall_ms_per_frame=%.2f cpu_ms_per_frame=%.2f (medians of %d)\n' "$(median 1)" "$(median 2)" "$pairs"
