#!/usr/bin/env bash
# Start-up of the program against the floor of its stack (bench/floor: a
# window, a GL 3.3 context and one text), run in turns on the same display:
# launch to first frame, CPU to first frame, peak memory, and the program's
# headless start. Medians of RUNS runs each.
# usage: bench/startup.sh [BUILD_DIR] [RUNS] [SCENE]
set -euo pipefail
build=${1:-./build}
runs=${2:-11}
scene=${3:-Start}
program=$build/app/ormund
floor=$build/bench/startup_floor
for tool in "$program" "$floor" /usr/bin/time; do
  [ -x "$tool" ] || { echo "missing $tool (build the project; /usr/bin/time is Debian's package time)" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$@"
fi
font=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Appends "first_frame_s first_frame_cpu_s peak_mib" of one windowed run to $1.
# A windowed run that starts straight after another opens the display some
# 10 ms slower; the pause gives every run, the floor's and the program's, the
# same quiet start (the program would otherwise always follow the floor).
measure() {
  local out=$1
  shift
  sleep 0.2
  ORMUND_TIME_FIRST_FRAME=1 /usr/bin/time -f '%M' -o "$work/rss" "$@" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
  }
  local frame
  frame=$(sed -n 's/.*first frame presented \([0-9.]*\) s after launch, \([0-9.]*\) s of CPU.*/\1 \2/p' "$work/log")
  [ -n "$frame" ] || { echo "no first frame reported by $1" >&2; exit 1; }
  echo "$frame $(awk '{ printf "%.1f", $1 / 1024 }' "$work/rss")" >>"$out"
}

# Appends "wall_s cpu_s peak_mib" of one headless one-frame run to $1.
headless() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%U %S %M' -o "$work/rss" "$program" --headless --scene "$scene" --frames 1 >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v ns=$((end - start)) '{ printf "%.4f %.3f %.1f\n", ns / 1e9, $1 + $2, $3 / 1024 }' "$work/rss" >>"$1"
}

for ((i = 0; i < runs; ++i)); do
  measure "$work/floor" "$floor" "$font"
  measure "$work/program" "$program" --scene "$scene" --frames 1 --prefs-dir "$work/prefs"
  headless "$work/headless"
done

median() {  # median of column $2 of file $1
  sort -g -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
report() {  # name, file
  printf '%-9s first_frame_s=%.3f (min %.3f) cpu_to_first_frame_s=%.3f peak_rss_mib=%.1f\n' "$1" \
    "$(median "$2" 1)" "$(sort -g "$2" | head -1 | cut -d' ' -f1)" "$(median "$2" 2)" "$(median "$2" 3)"
}
echo "$runs runs each, scene $scene, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
report floor "$work/floor"
report program "$work/program"
awk -v p="$(median "$work/program" 1)" -v f="$(median "$work/floor" 1)" \
  -v pm="$(median "$work/program" 3)" -v fm="$(median "$work/floor" 3)" \
  'BEGIN { printf "program/floor first frame %.2f (goal <= 1.25); memory over the floor %.1f MiB (goal <= 15)\n", p / f, pm - fm }'
printf 'headless  wall_s=%.3f cpu_s=%.3f peak_rss_mib=%.1f\n' \
  "$(median "$work/headless" 1)" "$(median "$work/headless" 2)" "$(median "$work/headless" 3)"
