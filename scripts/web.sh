#!/usr/bin/env bash
# Builds the browser bundle into build-web/site/ and serves it on port 8000.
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
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build build-web
[ "$serve" = 1 ] || exit 0
echo "Serving on http://127.0.0.1:8000/ (on a phone on the same network: http://$(hostname -I | awk '{print $1}'):8000/)"
exec /usr/bin/python3 -m http.server 8000 --bind 0.0.0.0 --directory build-web/site
