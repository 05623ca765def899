#!/usr/bin/env bash
# Installs the Debian packages the shell needs to build, run and be tested.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # the window shell's Linux back end
  libgtk-3-dev libwebkit2gtk-4.1-dev
  # unit tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the e2e tool that closes a window as a window manager does (Xlib)
  libx11-dev
  # end-to-end tests: X server, window manager, input, certificates, stand-in vault
  xvfb xdotool x11-utils openbox openssl ca-certificates dbus dbus-x11
  libglib2.0-bin desktop-file-utils
  # packaged front-end files are stored Brotli-compressed
  brotli libbrotli-dev
  # regenerating the icon artwork (icons/draw_icon.py, standard library only)
  python3
  # the application icon's build tool (zlib) and its tests (an independent PNG decoder)
  zlib1g-dev libgdk-pixbuf-2.0-dev
)

# Node.js may come from elsewhere with its own npm; Debian's packages only
# when there is none, since the two npm packagings conflict.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
