#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs
# each of them for a while (default 60 seconds each, at most six at a time),
# starting from the committed corpus. New inputs gather in
# build-fuzz/corpus/<target>/; findings go to build-fuzz/findings/<target>/
# and make the script exit non-zero. A finding that is fixed belongs in
# fuzz/corpus/<target>/, so that ctest replays it from then on.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
command -v clang++ >/dev/null || { echo "fuzz.sh needs clang (Debian: clang, libclang-rt-14-dev)" >&2; exit 1; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DORLAVEX_FUZZ=ON >/dev/null
targets=()
for dir in "$root"/fuzz/corpus/*/; do
  targets+=("$(basename "$dir")")
done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzz}"

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen
# Every sanitizer report, leaks included, is a finding (see the suppressions
# file for the one third-party exception).
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
run_one() {
  local target=$1
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  local dict=()
  [ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
  # Fork mode keeps going after a finding, so one run reports all it finds.
  "$build/fuzz/${target}_fuzz" "${dict[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$target/" \
    "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$build/findings/$target.log" 2>&1 || true
  local found execs
  found=$(find "$build/findings/$target" -type f | wc -l)
  execs=$(grep -oE 'exec/s:? [0-9]+' "$build/findings/$target.log" | tail -1 || true)
  local total
  total=$(grep -oE '^#[0-9]+' "$build/findings/$target.log" | tail -1 | tr -d '#' || true)
  echo "$target: ${total:-0} executions (${execs:-exec/s: ?}), $found findings"
}
export -f run_one
export build root seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
status=0
for target in "${targets[@]}"; do
  if [ -n "$(find "$build/findings/$target" -type f)" ]; then
    echo "findings of $target (log: build-fuzz/findings/$target.log):"
    find "$build/findings/$target" -type f | sed 's/^/  /'
    status=1
  fi
done
exit $status
