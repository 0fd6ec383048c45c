#!/usr/bin/env bash
# Starts Orla Vex with Qt's accessibility on, inside a private session bus
# with its own AT-SPI bus, prints its accessible tree as a screen reader sees
# it (list_tree.py) and stops the program again.
#
#   tools/accessibility/show-tree.sh [PROGRAM]
#
# PROGRAM defaults to build/app/orlavex. Needs a display (DISPLAY), and
# dbus-daemon, at-spi2-core and python3-pyatspi. The program reads its
# settings from XDG_CONFIG_HOME as usual and never writes them here: it is
# stopped, not closed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=${1:-$here/../../build/app/orlavex}
launcher=/usr/libexec/at-spi-bus-launcher

[ -n "${DISPLAY:-}" ] || { echo "show-tree.sh: no display; set DISPLAY" >&2; exit 1; }
[ -x "$program" ] || { echo "show-tree.sh: no program at $program; build first" >&2; exit 1; }
[ -x "$launcher" ] || { echo "show-tree.sh: $launcher missing; install at-spi2-core" >&2; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "show-tree.sh: install python3-pyatspi" >&2; exit 1; }

# A private session bus, so that nothing here touches the desktop's own.
if [ -z "${ORLAVEX_TREE_SESSION:-}" ]; then
  exec env ORLAVEX_TREE_SESSION=1 dbus-run-session -- "$0" "$program"
fi

"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
app=$!
trap 'kill "$app" "$bus" 2>/dev/null; wait "$app" "$bus" 2>/dev/null || true' EXIT
/usr/bin/python3 "$here/list_tree.py" --wait 15
