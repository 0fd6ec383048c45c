#!/usr/bin/env bash
# Whole-process figures of Orla Vex, for one or more builds side by side:
#
#   1. the render tool against xplanet at the same moment (12:30 UTC on 21 June 2026),
#      at 1920x1080, 3840x2160 and 7680x4320, in pairs (render, xplanet, the next
#      build's render, xplanet, ...): wall time of each run and its peak resident
#      memory (/usr/bin/time -v), medians and the median of the pair-by-pair
#      ratios, then the figures of each build in one line each;
#   2. the running program's resident memory with twelve clocks, a while
#      after it has started, and the CPU time its start-up took;
#   3. the CPU time of the live 15-second tick at 1280x800 and 3840x2160: the
#      program's user + system time from /proc/PID/stat over a stretch of
#      minutes, divided by the ticks in it, and the X server's time for it
#      (each build runs on an Xvfb of its own);
#   4. the time from exec to the first painted map at 1280x800 and 3840x2160:
#      bench/first-paint/FirstPaintProbe.cpp (orlavex-first-paint, built where
#      the X client library is) reads a few pixels of the map area from just
#      before the start until they keep their colour; medians of interleaved runs,
#      and beside them the toolkit alone showing a window of the same size
#      (bench/first-paint/BareWindow.cpp, orlavex-bare-window).
#
# Usage: bench/measure.sh [--runs N] [--tick-minutes M] [--display :N] [--zone Z] [--skip-live | --live-only]
#                         [BUILD_DIR ...]
#   BUILD_DIR  a configured and built tree (default: build); several are measured in one run
#   --runs     render pairs per size (default 5; 3 at 7680x4320)
#   --tick-minutes  length of the tick measurement (default 10); the builds run at the same time
#   --display  X display for the running program; an Xvfb of its own is started there
#              (default :99), and the tick runs each build on the displays after it;
#              the live figures are skipped when Xvfb is not installed
#   --zone     the [TimeZone] TimeZone the running programs are set to (default 19, Greenwich).
#              What a tick redraws depends on where the sun and the date line stand, so a
#              zone some hours off measures the tick at another time of day
#   --live-only  only the figures of the running program
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=5
tick_minutes=10
display=:99
live=1
render=1
zone=19
builds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --tick-minutes) tick_minutes=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    --skip-live) live=0; shift ;;
    --live-only) render=0; shift ;;
    --zone) zone=$2; shift 2 ;;
    -h|--help) sed -n '2,32p' "$0"; exit 0 ;;
    *) builds+=("$1"); shift ;;
  esac
done
[ ${#builds[@]} -gt 0 ] || builds=("$root/build")
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  for pid in $(cat "$work"/pids 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs a command once; prints "wall_seconds peak_MiB".
timed() {
  local out=$work/time.txt start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$out" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v ns=$((end - start)) '/Maximum resident set size/ { printf "%.4f %.1f\n", ns / 1e9, $NF / 1024 }' "$out"
}

echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors"

# 1. Render against xplanet, at one moment: the render's settings put the
# computer on Greenwich time, so its local 12:30 is xplanet's 12:30 GMT.
render_moment="2026-06-21 12:30:00"
xplanet_moment=20260621.123000
render_config=$work/render-config
mkdir -p "$render_config/orlavex"
printf '[TimeZone]\nTimeZone=19\nDayLight=0\n' >"$render_config/orlavex/OVEX.INI"
render_sizes=(1920x1080 3840x2160 7680x4320)
if [ "$render" = 0 ]; then
  :
elif command -v xplanet >/dev/null; then
  echo
  echo "## orlavex-render against xplanet (-projection rectangular -num_times 1 -starfreq 0 -date $xplanet_moment), default settings on Greenwich time"
  printf '%-40s %-10s %8s %8s %9s %9s %9s %9s\n' build size wall_s xpl_s wall/xpl peak_MiB xpl_MiB peak/xpl
  for size in "${render_sizes[@]}"; do
    n=$runs
    [ "$size" = 7680x4320 ] && [ "$n" -gt 3 ] && n=3
    for i in "${!builds[@]}"; do : >"$work/pairs.$i"; done
    # The builds take turns within each round, so a change of load on the
    # machine reaches them alike.
    for _ in $(seq "$n"); do
      for i in "${!builds[@]}"; do
        a=$(XDG_CONFIG_HOME=$render_config timed "${builds[$i]}/tools/render/orlavex-render" --at "$render_moment" \
              --size "$size" --output "$work/render.png")
        b=$(timed xplanet -projection rectangular -num_times 1 -starfreq 0 -date "$xplanet_moment" -geometry "$size" \
              -output "$work/xplanet.png")
        echo "$a $b" >>"$work/pairs.$i"
      done
    done
    for i in "${!builds[@]}"; do
      pairs=$work/pairs.$i
      line=$(printf '%s %s %s %s %s %s %s' \
        "$(awk '{print $1}' "$pairs" | median)" "$(awk '{print $3}' "$pairs" | median)" \
        "$(awk '{print $1 / $3}' "$pairs" | median)" \
        "$(awk '{print $2}' "$pairs" | median)" "$(awk '{print $4}' "$pairs" | median)" \
        "$(awk '{print $2 / $4}' "$pairs" | median)" "$(awk '{print $1 * 1000}' "$pairs" | median)")
      echo "$size $line" >>"$work/render-figures.$i"
      read -r wall xwall ratio peak xpeak peak_ratio _ <<<"$line"
      printf '%-40s %-10s %8.3f %8.3f %9.3f %9.1f %9.1f %9.2f\n' "${builds[$i]}" "$size" \
        "$wall" "$xwall" "$ratio" "$peak" "$xpeak" "$peak_ratio"
    done
  done
  # The same figures in one line per build and figure: peak memory at the
  # three sizes, and wall time at the smallest and largest as a share of xplanet's.
  echo
  for i in "${!builds[@]}"; do
    f=$work/render-figures.$i
    awk -v b="${builds[$i]}" '
      { size[NR] = $1; ratio[NR] = $4; peak[NR] = $5; xpeak[NR] = $6; pratio[NR] = $7; wall_ms[NR] = $8; xwall[NR] = $3 }
      END {
        printf "%s: render peak memory %s / %s / %s: %.0f / %.0f / %.0f MiB = %.2f / %.2f / %.2f x xplanet (%.0f / %.0f / %.0f MiB)\n",
          b, size[1], size[2], size[3], peak[1], peak[2], peak[3], pratio[1], pratio[2], pratio[3], xpeak[1], xpeak[2], xpeak[3]
        printf "%s: render wall %s / %s: %.0f / %.0f ms = %.3f / %.3f of xplanet (%.2f / %.2f s)\n",
          b, size[1], size[3], wall_ms[1], wall_ms[3], ratio[1], ratio[3], xwall[1], xwall[3]
      }' "$f"
  done
else
  echo "xplanet is not installed (Debian packages xplanet and xplanet-images): no render comparison"
fi

[ "$live" = 1 ] || exit 0
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: no figures of the running program"
  exit 0
fi
Xvfb "$display" -screen 0 4000x2400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 2
export DISPLAY=$display

# A settings directory with twelve clocks and the window at the given place and size.
settings() {
  local dir=$1 left=$2 width=$3 height=$4 i
  mkdir -p "$dir/orlavex"
  {
    printf '[Status]\nLeft=%s\nTop=0\nWidth=%s\nHeight=%s\nMaximized=0\n' "$left" "$width" "$height"
    printf '[Display]\nClocks=1\nDateline=1\nLat=1\nBorders=1\n[TimeZone]\nTimeZone=%s\nDayLight=0\n[Clocks]\n' "$zone"
    i=0
    awk -F'\t' '!/^#/ && NF > 3 { print $1 }' "$root/tools/generators/cities.tsv" | head -12 |
      while read -r city; do printf 'City%d=%s\n' "$i" "$city"; i=$((i + 1)); done
  } >"$dir/orlavex/OVEX.INI"
}

# Each copy of the program runs in a session of its own (a runtime folder
# and a session bus that no other copy shares): one copy a session is the
# rule, and two builds measured side by side would otherwise hand over to
# each other.
own_session() { # -> "XDG_RUNTIME_DIR=... DBUS_SESSION_BUS_ADDRESS=..."
  local runtime
  runtime=$(mktemp -d -p "$work")
  echo "XDG_RUNTIME_DIR=$runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/no-bus"
}

start_program() { # build left width height -> pid
  local config
  config=$(mktemp -d -p "$work")
  settings "$config" "$2" "$3" "$4"
  env $(own_session) XDG_CONFIG_HOME="$config" "$1/app/orlavex" >/dev/null 2>&1 &
  echo $! >>"$work/pids"
  echo $!
}

rss_mib() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1000 }' "/proc/$1/status"; }
# User + system time of the whole process in clock ticks (/proc/PID/stat), and
# the run time of all its threads in nanoseconds (schedstat), finer grained.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
run_ns() { cat "/proc/$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }

# 2. Resident memory, and the start-up: the CPU time of all the program's
# threads until then (schedstat), which is all start-up since the first
# 15-second tick comes later. Medians of --runs starts, builds in turn.
echo
echo "## the running program with twelve clocks: resident memory and CPU time used, 10 s after start (window size as set in OVEX.INI), medians of $runs starts"
printf '%-40s %-10s %8s %8s %12s\n' build window rss_MB rss_MiB startup_cpu_ms
for size in 1280x800 3840x2160; do
  for build in "${builds[@]}"; do
    : >"$work/start.txt"
    for _ in $(seq "$runs"); do
      pid=$(start_program "$build" 0 "${size%x*}" "${size#*x}")
      sleep 10
      echo "$(rss_mb "$pid") $(rss_mib "$pid") $(run_ns "$pid")" >>"$work/start.txt"
      kill "$pid"
      wait "$pid" 2>/dev/null || true
    done
    printf '%-40s %-10s %8s %8s %12.1f\n' "$build" "$size" "$(cut -d' ' -f1 "$work/start.txt" | median)" \
      "$(cut -d' ' -f2 "$work/start.txt" | median)" "$(cut -d' ' -f3 "$work/start.txt" | median | awk '{ print $1 / 1e6 }')"
  done
done

# 3. The live tick, all builds at once, each on an X server of its own, so
# that the server's share (the copy to the screen) is the build's own.
tick_run() { # width height
  local width=$1 height=$2 i n pids=() servers=() before=() before_ns=() before_x=() number=${display#:}
  echo
  echo "## the live 15-second tick at ${width}x${height} with twelve clocks, TimeZone=$zone at $(date -u +%H:%M) UTC: CPU over $tick_minutes minutes"
  printf '%-40s %7s %10s %12s %18s %22s\n' build ticks cpu_ms ms_per_tick schedstat_ms/tick xvfb_schedstat_ms/tick
  for i in "${!builds[@]}"; do
    n=$((number + 1 + i))
    Xvfb ":$n" -screen 0 4000x2400x24 -nolisten tcp >/dev/null 2>&1 &
    servers+=($!)
    echo $! >>"$work/pids"
  done
  sleep 2
  for i in "${!builds[@]}"; do
    pids+=("$(DISPLAY=":$((number + 1 + i))" start_program "${builds[$i]}" 0 "$width" "$height")")
  done
  sleep 20
  for i in "${!builds[@]}"; do
    before+=("$(cpu_ticks "${pids[$i]}")")
    before_ns+=("$(run_ns "${pids[$i]}")")
    before_x+=("$(run_ns "${servers[$i]}")")
  done
  sleep $((tick_minutes * 60))
  ticks=$((tick_minutes * 60 / 15))
  for i in "${!builds[@]}"; do
    used=$(($(cpu_ticks "${pids[$i]}") - before[i]))
    used_ns=$(($(run_ns "${pids[$i]}") - before_ns[i]))
    used_x=$(($(run_ns "${servers[$i]}") - before_x[i]))
    awk -v b="${builds[$i]}" -v t=$ticks -v u=$used -v hz="$hz" -v ns=$used_ns -v x=$used_x \
      'BEGIN { printf "%-40s %7d %10.0f %12.2f %18.2f %22.2f\n", b, t, u * 1000 / hz, u * 1000 / hz / t, ns / 1e6 / t, x / 1e6 / t }'
    kill "${pids[$i]}" "${servers[$i]}" 2>/dev/null || true
    wait "${pids[$i]}" "${servers[$i]}" 2>/dev/null || true
  done
}
hz=$(getconf CLK_TCK)
tick_run 1280 800
tick_run 3840 2160

# 4. Exec to the first painted map, the builds taking turns.
probe=
for build in "${builds[@]}"; do
  [ -x "$build/bench/orlavex-first-paint" ] && { probe=$build/bench/orlavex-first-paint; break; }
done
echo
if [ -z "$probe" ]; then
  echo "no build has bench/orlavex-first-paint (it needs the X client library): no start-up figures"
  exit 0
fi
# The toolkit alone showing a window of the same size takes its turn too: the
# yardstick of what this machine allows in this run.
bare=
for build in "${builds[@]}"; do
  [ -x "$build/bench/orlavex-bare-window" ] && { bare=$build/bench/orlavex-bare-window; break; }
done
echo "## exec to the first painted map, twelve clocks (median of $runs runs, $probe)"
printf '%-40s %-10s %10s\n' build window first_paint_ms
for size in 1280x800 3840x2160; do
  width=${size%x*} height=${size#*x}
  for i in "${!builds[@]}"; do : >"$work/first-$i-$size"; done
  : >"$work/first-bare-$size"
  # Three spots across the map, a third of the way down.
  spots=("$((width / 4)),$((height / 3))" "$((width / 2)),$((height / 3))" "$((width * 3 / 4)),$((height / 3))")
  for _ in $(seq "$runs"); do
    for i in "${!builds[@]}"; do
      build=${builds[$i]}
      config=$(mktemp -d -p "$work")
      settings "$config" 0 "$width" "$height"
      env $(own_session) XDG_CONFIG_HOME="$config" "$probe" --settle 2500 "${spots[@]}" -- "$build/app/orlavex" \
        >>"$work/first-$i-$size" 2>/dev/null || true
    done
    if [ -n "$bare" ]; then
      env $(own_session) "$probe" --settle 2500 "${spots[@]}" -- "$bare" "$width" "$height" \
        >>"$work/first-bare-$size" 2>/dev/null || true
    fi
  done
  for i in "${!builds[@]}"; do
    printf '%-40s %-10s %10s\n' "${builds[$i]}" "$size" "$(median <"$work/first-$i-$size")"
  done
  [ -n "$bare" ] && printf '%-40s %-10s %10s\n' "toolkit alone ($bare)" "$size" "$(median <"$work/first-bare-$size")"
done
