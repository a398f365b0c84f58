#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the test peers need. Safe to run again:
# it only calls apt-get when something is missing.
set -euo pipefail

paketler=(
  # build
  cmake ninja-build g++ pkg-config binutils ccache clang libclang-rt-14-dev
  # tests
  libgtest-dev libgmock-dev libbenchmark-dev
  # libraries
  libsdl2-dev libegl-dev libgl-dev libgles-dev libegl1-mesa-dev libgbm-dev libdrm-dev
  libavcodec-dev libavformat-dev libavutil-dev libswresample-dev libswscale-dev libavdevice-dev
  libva-dev libv4l-dev libx11-dev libxcb1-dev libxcb-shm0-dev libxext-dev
  libxcb-xfixes0-dev libxcb-randr0-dev libxcb-composite0-dev libxcb-damage0-dev
  libpulse-dev libasound2-dev libsecret-1-dev libglib2.0-dev libssl-dev libcurl4-openssl-dev
  nlohmann-json3-dev libstb-dev libwebp-dev libicu-dev libimgui-dev libfreetype-dev fonts-dejavu-core
  # peers
  ffmpeg srt-tools nginx libnginx-mod-rtmp stunnel4 gnome-keyring libsecret-tools dbus dbus-x11
  xvfb xauth xterm xdotool imagemagick libgl1-mesa-dri libegl-mesa0 pulseaudio pulseaudio-utils curl python3 xdg-utils
  # the program's fonts: fetched from npm, WOFF turned into TrueType at build time; fallbacks; xrdb
  python3-fonttools fonts-symbola x11-xserver-utils
  # two-display tests: an Xorg server with the dummy driver, xwininfo and xprop
  xserver-xorg-core xserver-xorg-video-dummy x11-utils
)
# Node.js packages that bring their own npm conflict with Debian's npm package.
command -v npm >/dev/null 2>&1 || paketler+=(npm)

eksik=()
for p in "${paketler[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || eksik+=("$p")
done
if [ ${#eksik[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${eksik[@]}" >/dev/null
  # nginx comes up as a service on install; tests start their own on free ports.
  if command -v systemctl >/dev/null 2>&1; then $sudo systemctl disable --now nginx >/dev/null 2>&1 || true; fi
  $sudo service nginx stop >/dev/null 2>&1 || true
fi

bash "$(dirname "$0")/yazi_tipleri.sh"
