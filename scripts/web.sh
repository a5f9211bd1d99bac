#!/usr/bin/env bash
# Builds the browser bundle into build-web/site/ and serves it on port 8000
# (precompressed files with their encoding, as web/serve.py says).
#   bash scripts/web.sh              build, then serve (phones on the same network can play)
#   bash scripts/web.sh --build-only build only
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
case "${1:-}" in
  --build-only) serve=0 ;;
  "") ;;
  *) echo "usage: bash scripts/web.sh [--build-only]" >&2; exit 2 ;;
esac
bash scripts/setup.sh
# The toolchain's JavaScript optimizer needs Debian's acorn module.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Optimised for size: the first visit is mostly the program's download, and a
# fight costs well under its budget either way.
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel "${launcher[@]}" >/dev/null
# The home-screen icons are the program's own monster, drawn by the desktop build.
desktop=build/app/ormund
if [ ! -x "$desktop" ]; then
  cmake -S . -B build -G Ninja "${launcher[@]}" >/dev/null
  cmake --build build --target ormund
fi
for size in 192 512; do
  xvfb-run -a -s '-screen 0 1280x720x24' "$desktop" --scene Icon --size "${size}x${size}" --seed 1 \
    --fixed-dt 0.0166667 --frames 20 --prefs-dir build-web/icon-prefs \
    --screenshot "build-web/app/web/icon-$size.png" 2>/dev/null
done
cmake --build build-web
[ "$serve" = 1 ] || exit 0
echo "Serving on http://127.0.0.1:8000/ (on a phone on the same network: http://$(hostname -I | awk '{print $1}'):8000/)"
exec /usr/bin/python3 web/serve.py --bind 0.0.0.0 --port 8000 build-web/site
