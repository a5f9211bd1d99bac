#!/usr/bin/env bash
# Installs what building, running and testing need on a fresh Debian machine.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
  libglm-dev nlohmann-json3-dev libpugixml-dev libgtest-dev libbenchmark-dev
  libsdl2-dev libstb-dev libfontconfig-dev libgl-dev libgl1-mesa-dri
  fonts-wqy-microhei xvfb xauth
  clang libclang-rt-dev clang-tidy
  emscripten node-acorn fonttools chromium nodejs brotli)
# Profiling, the outside engine bench/reference_frames.sh compares frames with,
# and /usr/bin/time for bench/startup.sh.
[ "${ORMUND_REFERENCE:-0}" = 1 ] && packages+=(linux-perf godot3-runner bc time)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
