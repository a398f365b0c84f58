#!/usr/bin/env bash
# Runs a command against its own Xvfb display.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
