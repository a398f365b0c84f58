#!/usr/bin/env bash
# Configures (once) and builds one tree: derle.sh <folder> [cmake options...] [--hedef <target>]
set -euo pipefail
cd "$(dirname "$0")/.."
klasor=$1; shift
secenekler=(); hedef=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--hedef" ]; then hedef=(--target "$2"); shift 2; else secenekler+=("$1"); shift; fi
done
if [ ! -f "$klasor/build.ninja" ]; then
  cmake -S . -B "$klasor" -G Ninja "${secenekler[@]}" >/dev/null
fi
cmake --build "$klasor" "${hedef[@]}"
