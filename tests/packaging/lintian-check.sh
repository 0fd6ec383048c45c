#!/usr/bin/env bash
# Makes the Debian package from an already built tree, in a folder of its
# own, and runs lintian on it with every tag shown; any error or warning
# fails. Exits 77 (skipped) when lintian is not installed.
# Usage: lintian-check.sh CPACK_COMMAND BUILD_DIR
set -euo pipefail
cpack=$1
build=$2
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed"
  exit 77
fi
for program in app/orlavex tools/render/orlavex-render; do
  [ -x "$build/$program" ] || { echo "$build/$program is not built" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  exit 1
fi
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single .deb" >&2; ls -R "$out" >&2; exit 1; }
status=0
lintian -EvIL +pedantic --color never "${debs[0]}" >"$out/lintian.log" 2>&1 || status=$?
cat "$out/lintian.log"
if grep -q '^[EW]: ' "$out/lintian.log"; then
  echo "lintian reports errors or warnings" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "lintian failed ($status)" >&2
  exit 1
fi
