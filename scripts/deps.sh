#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed.
# As root it installs what is missing; otherwise it prints the one apt-get line to run and fails.
# Usage: source from the other scripts, then call bl_need_packages.

BL_PACKAGES=(cmake g++ ninja-build pkg-config libsqlite3-dev nlohmann-json3-dev
             libgtest-dev libgmock-dev googletest libbenchmark-dev libbullet-dev librecast-dev
             libsdl2-dev libgl-dev libgl1-mesa-dri libimgui-dev libstb-dev libfreetype-dev fonts-wqy-microhei fonts-dejavu-core
             fonts-material-design-icons-iconfont
             xvfb xauth python3 dpkg-dev)

bl_need_packages() {
  local missing=()
  local p
  for p in "${BL_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >&2 && apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 || {
      echo "apt-get could not install: ${missing[*]}" >&2; return 1; }
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
}

# bl_build DIR [cmake options...]: configure on first use, then build.
bl_build() {
  local dir=$1; shift
  local top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null || return 1
  fi
  cmake --build "$dir" --parallel "$(nproc)" || return 1
}
