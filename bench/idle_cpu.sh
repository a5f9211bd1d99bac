#!/usr/bin/env bash
# CPU seconds a second that a scene spends waiting for the player, in a
# window on this machine's display (or under Xvfb when there is none).
# usage: bench/idle_cpu.sh [BINARY] [SCENE] [SECONDS] [more ormund options]
set -euo pipefail
binary=${1:-./build/app/ormund}
scene=${2:-Main}
seconds=${3:-10}
shift $(( $# < 3 ? $# : 3 ))
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$binary" "$scene" "$seconds" "$@"
fi
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
"$binary" --scene "$scene" --prefs-dir "$(mktemp -d)" "$@" >/dev/null 2>&1 &
pid=$!
sleep 2  # past start-up
before=$(cpu $pid)
sleep "$seconds"
after=$(cpu $pid)
kill $pid
wait $pid 2>/dev/null || true
awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" \
  'BEGIN { printf "%.3f CPU seconds a second\n", (a - b) / t / s }'
