#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program. With no display it runs the headless
# recording self-test and says where the file is.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/kur.sh
bash scripts/derle.sh build >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  if ./build/vavudevi --yardim >/dev/null 2>&1; then :; fi
fi
exec ./build/vavudevi "$@"
