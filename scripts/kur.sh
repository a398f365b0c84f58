#!/usr/bin/env bash
# Installs the Debian packages that are missing: what the build and the program need, and with
# --testler (the test command) the test peers too. Safe to run again: it only calls apt-get when
# something is missing.
#
# It never removes a package the machine has: apt is told so, and a test peer that cannot be
# installed beside what is there (pulseaudio beside a desktop's PipeWire sound) is left out, with
# one line that says which tests then skip. The reason is kept in .onbellek/dislanan-esler, where
# the tests' environment scripts (scripts/ortam/) read it.
set -euo pipefail
kok="$(cd "$(dirname "$0")/.." && pwd)"

testler=0
case "${1:-}" in
  "") ;;
  --testler) testler=1 ;;
  *) echo "usage: $0 [--testler]" >&2; exit 2 ;;
esac

derleme=(
  # build
  cmake ninja-build g++ pkg-config binutils ccache python3
  # the build tree compiles the tests and the benchmarks too
  libgtest-dev libgmock-dev libbenchmark-dev
  # libraries
  libsdl2-dev libegl-dev libgl-dev libgles-dev libegl1-mesa-dev libgbm-dev libdrm-dev
  libavcodec-dev libavformat-dev libavutil-dev libswresample-dev libswscale-dev libavdevice-dev
  libva-dev libv4l-dev libx11-dev libxcb1-dev libxcb-shm0-dev libxext-dev
  libxcb-xfixes0-dev libxcb-randr0-dev libxcb-composite0-dev libxcb-damage0-dev
  libpulse-dev libasound2-dev libsecret-1-dev libglib2.0-dev libssl-dev libcurl4-openssl-dev
  nlohmann-json3-dev libstb-dev libwebp-dev libicu-dev libimgui-dev libfreetype-dev
  # the program's fonts: fetched from npm, WOFF turned into TrueType at build time
  python3-fonttools
  # what the program uses as it runs: Mesa's GPU drivers, fallback fonts, opening a folder
  libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core fonts-symbola xdg-utils
)
# Node.js packages that bring their own npm conflict with Debian's npm package.
command -v npm >/dev/null 2>&1 || derleme+=(npm)

esler=(
  # the sanitizer and fuzz trees
  clang libclang-rt-14-dev
  # media, network and credential-store peers
  ffmpeg srt-tools nginx libnginx-mod-rtmp stunnel4 curl gnome-keyring libsecret-tools dbus dbus-x11
  # window and sound tests: Xvfb, X tools, a private PulseAudio server
  xvfb xauth xterm xdotool imagemagick x11-xserver-utils pulseaudio pulseaudio-utils
  # two-display tests: an Xorg server with the dummy driver, xwininfo and xprop
  xserver-xorg-core xserver-xorg-video-dummy x11-utils
)

# The tests a peer's absence makes skip, where it is more than the tests that call it.
declare -A esin_testleri=(
  [pulseaudio]="the audio tests (label audio)"
  [pulseaudio-utils]="the audio tests (label audio)"
)

not="$kok/.onbellek/dislanan-esler"
if [ "$testler" = 1 ]; then rm -f "$not"; fi

kurulu_mu() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# Runs apt-get quietly; on failure shows what it said.
apt_calistir() {
  if ! "${apt[@]}" "$@" >"$kayit" 2>&1; then
    cat "$kayit" >&2
    return 1
  fi
}

# What installing the given packages would remove, as the resolver plans it, on one line.
kaldirilacaklar() {
  apt-get install -s --no-install-recommends "$@" 2>/dev/null | sed -n 's/^Remv \([^ ]*\).*/\1/p' | paste -sd' '
}

eksikleri_kur() {
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "kur.sh: missing packages (${eksik_derleme[*]} ${eksik_esler[*]}) need root and there is no sudo: run  su -c 'bash $kok/scripts/kur.sh $*'  and then this command again" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  # sudo starts apt with an environment of its own: the setting goes on apt's command line.
  apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
  kayit=$(mktemp)
  trap 'rm -f "$kayit"' EXIT

  apt_calistir update -qq

  # A package whose installation would take away one the machine has is not installed: a test
  # peer is left out, and a package of the build stops the set-up, as nothing builds without it.
  local p giden neden kurulacak_esler=("${eksik_esler[@]}")
  if [ -n "$(kaldirilacaklar "${eksik_derleme[@]}" "${eksik_esler[@]}")" ]; then
    for p in "${eksik_derleme[@]}"; do
      giden=$(kaldirilacaklar "$p")
      if [ -n "$giden" ]; then
        echo "kur.sh: $p cannot be installed beside what this machine has (it would remove $giden); nothing was installed" >&2
        exit 1
      fi
    done
    kurulacak_esler=()
    for p in "${eksik_esler[@]}"; do
      giden=$(kaldirilacaklar "$p")
      if [ -z "$giden" ]; then kurulacak_esler+=("$p"); continue; fi
      neden="$p is not installed, as installing it would remove $giden"
      echo "kur.sh: ${esin_testleri[$p]:-the tests that use $p} skip: $neden" >&2
      mkdir -p "$(dirname "$not")"
      printf '%s\t%s\n' "$p" "$neden" >>"$not"
    done
  fi

  local kurulacaklar=("${eksik_derleme[@]}" "${kurulacak_esler[@]}")
  [ ${#kurulacaklar[@]} -gt 0 ] || return 0
  # --no-remove: should the packages together still need a removal, apt stops instead.
  apt_calistir install -y -qq --no-install-recommends --no-remove "${kurulacaklar[@]}"
  # nginx comes up as a service on install; the tests start their own on free ports. An nginx the
  # machine had before is the user's and is left as it is.
  for p in "${kurulacaklar[@]}"; do
    [ "$p" = nginx ] || continue
    if command -v systemctl >/dev/null 2>&1; then "${sudo[@]}" systemctl disable --now nginx >/dev/null 2>&1 || true; fi
    "${sudo[@]}" service nginx stop >/dev/null 2>&1 || true
  done
}

eksik_derleme=() eksik_esler=()
for p in "${derleme[@]}"; do kurulu_mu "$p" || eksik_derleme+=("$p"); done
if [ "$testler" = 1 ]; then
  for p in "${esler[@]}"; do kurulu_mu "$p" || eksik_esler+=("$p"); done
fi
if [ $((${#eksik_derleme[@]} + ${#eksik_esler[@]})) -gt 0 ]; then eksikleri_kur "$@"; fi

bash "$kok/scripts/yazi_tipleri.sh"
