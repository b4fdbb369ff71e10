#!/usr/bin/env bash
# Installs, by name, each Debian package that the build and the suite use and this machine lacks.
# Usage: tools/ensure-packages.sh GROUP...   (groups: build test desktop web)
set -euo pipefail

declare -A groups=(
  [build]="build-essential cmake ninja-build pkg-config nlohmann-json3-dev libsqlite3-dev libstb-dev fonts-dejavu-core libsdl2-dev libgles-dev libegl-dev libopenal-dev lld libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev ffmpeg"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev tmux xvfb xauth libgl1-mesa-dri libvorbis-dev love time fonttools"
  [fuzz]="clang libclang-rt-14-dev"
  [web]="emscripten chromium nodejs npm fonttools python3"
)

wanted=()
for group in "$@"; do
  [[ -n "${groups[$group]:-}" ]] || { echo "ensure-packages: unknown group '$group'" >&2; exit 2; }
  wanted+=(${groups[$group]})
done

missing=()
for package in "${wanted[@]}"; do
  # Node.js from another source than Debian's bundles npm; Debian's npm would fight it.
  [[ $package == npm ]] && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
