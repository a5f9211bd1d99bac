#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy) on the C++ files changed since a
# commit: .ci/tidy-base names the last one CI saw land, or give one.
#   bash scripts/tidy.sh BUILD_DIR [COMMIT]
# A source counts as changed when it or the header beside it changed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bash scripts/tidy.sh BUILD_DIR [COMMIT]}
base=${2:-$(cat .ci/tidy-base 2>/dev/null || echo HEAD~1)}
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "tidy: $base is not a commit here; checking what the last commit changed" >&2
  base=HEAD~1
fi
[ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json; configure first" >&2; exit 2; }
mapfile -t changed < <(git diff --name-only --diff-filter=AMR "$base" HEAD -- '*.cpp' '*.h' |
  sed 's/\.h$/.cpp/' | sort -u)
sources=()
for file in "${changed[@]}"; do
  # Only what this build compiles (the browser's files have their own build).
  [ -f "$file" ] && grep -q "\"file\": \"$PWD/$file\"" "$build/compile_commands.json" && sources+=("$file")
done
if [ ${#sources[@]} -eq 0 ]; then
  echo "tidy: no compiled file changed since $base"
  exit 0
fi
echo "tidy: ${#sources[@]} files changed since $base"
# GCC's flags that clang does not know are left to GCC.
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
  --extra-arg=-Wno-unknown-warning-option 2> >(grep -v ' warnings\? generated\.$' >&2)
