#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program. With no display and no arguments it runs
# the headless recording self-test (10 s, 1080p30 with a test tone) and says where the file is.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/kur.sh
# The build speaks only when it fails: then all it said, its own error among it, and its exit code.
derleme_kaydi=$(mktemp)
trap 'rm -f "$derleme_kaydi"' EXIT
derleme_kodu=0
bash scripts/derle.sh build >"$derleme_kaydi" 2>&1 || derleme_kodu=$?
if [ "$derleme_kodu" -ne 0 ]; then
  cat "$derleme_kaydi" >&2
  echo "run.sh: the build failed (exit $derleme_kodu); nothing was run" >&2
  exit "$derleme_kodu"
fi
rm -f "$derleme_kaydi"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  videolar=$(xdg-user-dir VIDEOS 2>/dev/null || true)
  if [ -z "$videolar" ] || [ "$videolar" = "${HOME:-}" ]; then videolar="${HOME:-/tmp}/Videos"; fi
  klasor="$videolar/Vavudevi"
  mkdir -p "$klasor"
  dosya="$klasor/Kayıt sınaması $(date '+%Y-%m-%d %H.%M.%S').mp4"
  ./build/vavudevi --kayit-sinamasi="$dosya" --sure=10 --ses-tonu
  echo "Kayıt: $dosya"
  exit 0
fi
exec ./build/vavudevi "$@"
