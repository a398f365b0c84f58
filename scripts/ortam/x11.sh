#!/usr/bin/env bash
# Runs a command against its own Xvfb display. The server picks a free display number itself
# (-displayfd) and writes it once it takes clients, so cases started side by side never race for
# one, as xvfb-run -a's look at the lock files could.
set -euo pipefail
# Listing a test program's cases needs no display.
case " $* " in *" --gtest_list_tests "*) exec "$@" ;; esac
gecici=$(mktemp -d)
mkfifo "$gecici/ekran"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$gecici/ekran" >"$gecici/xvfb.log" 2>&1 &
sunucu=$!
trap 'kill "$sunucu" 2>/dev/null || true; wait "$sunucu" 2>/dev/null || true; rm -rf "$gecici"' EXIT
numara=""
read -r numara <"$gecici/ekran" || true
if [ -z "$numara" ]; then
  echo "Xvfb başlamadı:" >&2; cat "$gecici/xvfb.log" >&2; exit 1
fi
export DISPLAY=":$numara"
unset XAUTHORITY WAYLAND_DISPLAY
"$@"
