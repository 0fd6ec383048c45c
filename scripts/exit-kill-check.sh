#!/usr/bin/env bash
# Kills the program with SIGKILL at random moments during File, Exit, again
# and again, on an X display, and checks after each kill that the settings
# file is the old one or the new one whole, never a mix, and that the next
# start leaves no temporary file beside it.
#
#   scripts/exit-kill-check.sh DISPLAY [RUNS]      e.g. scripts/exit-kill-check.sh :93 50
#
# Needs a running X server on DISPLAY without a window manager (Xvfb), xdotool
# and a built program (build/app/orlavex).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export DISPLAY=${1:?usage: $0 DISPLAY [RUNS]}
runs=${2:-50}
program="$root/build/app/orlavex"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
dir="$config/orlavex"
mkdir -p "$dir"
file="$dir/OVEX.INI"
# The old file: a few of the program's keys and 4 MB of lines it does not
# own, which every write keeps; they make the write last long enough (tens of
# milliseconds) for the kills to land inside it as well as before and after.
old="$config/old.ini"
new="$config/new.ini"
{
  printf '; kept by every write\n[Status]\nLeft=10\nTop=10\nWidth=640\nHeight=400\n'
  printf '[Display]\nLat=1\n[Clocks]\nCity0=Rome, Italy\n[Notes]\n'
  seq -f 'note%.0f=a line that the program does not own' 1 90000
} >"$old"

start() {
  "$program" 2>/dev/null &
  pid=$!
  xdotool search --sync --pid "$pid" --name "Orla Vex" >/dev/null
  sleep 0.3
}
# File, Exit with the mouse: the menu bar sits at the top of the window at (10, 10).
file_exit() {
  xdotool mousemove 30 18 click 1
  sleep 0.2
  xdotool mousemove 50 40 click 1
}

# One clean exit gives the new file.
cp "$old" "$file"
start
file_exit
wait "$pid" || true
cp "$file" "$new"
! cmp -s "$old" "$new" || { echo "the exit wrote nothing new" >&2; exit 1; }

olds=0 news=0 mixed=0 strays=0 inside=0
for ((run = 1; run <= runs; run++)); do
  cp "$old" "$file"
  start
  xdotool mousemove 30 18 click 1
  sleep 0.2
  # The click takes about 100 ms (the button is released, and the exit runs,
  # at its end); the write then lasts some 20 ms. Kills from 0 to 150 ms
  # after the click starts land before, inside and after the write.
  xdotool mousemove 50 40 click 1 &
  clicker=$!
  sleep "0.$(printf '%03d' $((RANDOM % 150)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$clicker" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if cmp -s "$file" "$old"; then olds=$((olds + 1))
  elif cmp -s "$file" "$new"; then news=$((news + 1))
  else mixed=$((mixed + 1)); echo "run $run: mixed file" >&2; fi
  # The next start tidies whatever the killed write left behind.
  killed_mid_write=$(find "$dir" -mindepth 1 ! -name OVEX.INI ! -name OVEX.INI.lock | wc -l)
  [ "$killed_mid_write" -eq 0 ] || inside=$((inside + 1))
  start
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  left=$(find "$dir" -mindepth 1 ! -name OVEX.INI ! -name OVEX.INI.lock | wc -l)
  if [ "$left" -ne 0 ]; then strays=$((strays + 1)); echo "run $run: stray files after the next start" >&2; fi
done
echo "runs=$runs old=$olds new=$news mixed=$mixed killed-inside-a-write=$inside stray-after-next-start=$strays"
[ "$mixed" -eq 0 ] && [ "$strays" -eq 0 ]
