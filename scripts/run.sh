#!/usr/bin/env bash
# Sets up, builds and starts Orla Vex on the current display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "orlavex: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session." >&2
  exit 1
fi
# The program alone: the tests, fuzz replays and benchmarks are test.sh's.
bash "$root/scripts/setup.sh" orlavex
exec "$root/build/app/orlavex"
