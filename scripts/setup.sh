#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the game, its tests and its tools need, when missing.
set -euo pipefail

# llvm brings llvm-symbolizer, which names the functions in sanitizer and fuzzer reports. The
# package check needs lintian, desktop-file-validate, appstreamcli, rsvg-convert and man. The
# tests read the game's SVG pictures back with Qt's SVG renderer (qt6-svg-dev). The translations
# need lupdate and lrelease (qt6-l10n-tools), their CMake functions (qt6-tools-dev) and Qt's own
# translations of its dialogs (qt6-translations-l10n).
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  xvfb xdotool x11-utils imagemagick
  libbenchmark-dev clang libclang-rt-14-dev llvm
  lintian desktop-file-utils appstream librsvg2-bin man-db
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    # libclang-rt-14-dev only exists where clang 14 is the packaged clang.
    if [ "$pkg" = libclang-rt-14-dev ] && ! apt-cache show "$pkg" >/dev/null 2>&1; then
      continue
    fi
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
