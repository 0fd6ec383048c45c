#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds into build/: the targets named as arguments, or
# everything when none is. Run by run.sh (the program alone) and test.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The build and its run time (Qt's Wayland plugin runs the program natively on
# a Wayland desktop; the tests turn Qt's accessibility on, which the offscreen
# platform offers only through Qt's private headers), then what the install
# checks and the Debian package use: the desktop's validators, dpkg-shlibdeps,
# a private X server with the X11 utilities for the window-class check, and
# xdotool, with which the settings tests wait for the window on that server;
# libpng and zlib write the pictures, cctz reads the time-zone database
# (tzdata) for the clocks, time measures the benchmarks' peak memory, and
# lintian checks the Debian package; dbus-daemon gives the one-copy test a
# session bus of its own, libxcb reads the window manager's close requests,
# and libX11 builds the benchmarks' first-paint probe. The translations:
# lupdate and lrelease (qt6-l10n-tools), their CMake package (qt6-tools-dev)
# and Qt's own translations of its standard buttons (qt6-translations-l10n);
# python3 writes the translated desktop and AppStream entries. Fonts for
# every script the translations use (DejaVu for Latin, Greek and Cyrillic;
# WenQuanYi Micro Hei, 5 MB, for Chinese, Japanese kana and Korean Hangul),
# and iso-codes with its translations, from which the city list takes the
# countries' names in the user's language.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev qt6-wayland libgl-dev libgtest-dev libgmock-dev
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3
          libbenchmark-dev fonts-dejavu-core fonts-wqy-microhei iso-codes desktop-file-utils appstream dpkg-dev xvfb
          x11-utils xdotool libpng-dev zlib1g-dev libfontconfig-dev libcctz-dev tzdata time lintian dbus-daemon
          libxcb1-dev libx11-dev)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$root/build" -j"$(nproc)" "${targets[@]}"
