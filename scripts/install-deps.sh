#!/usr/bin/env bash
# Installs the Debian 12 packages Pimwick needs to build, run and test.
# Safe to run again: apt skips what is already installed.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
  qt6-l10n-tools qt6-translations-l10n libxcb1-dev libwayland-dev
  libxcb-xtest0-dev libxcb-damage0-dev  # scripts/key_to_pixels.cpp
  libfluidsynth-dev libpulse-dev libjack-jackd2-dev timgm6mb-soundfont
  fonts-liberation2 fonts-wqy-microhei fonts-dejavu-core
  libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils x11-apps imagemagick poppler-utils xclip
  clang libclang-rt-14-dev
  openbox desktop-file-utils appstream lintian man-db dpkg-dev file
  dbus-bin x11-xkb-utils pulseaudio pulseaudio-utils
  libspeechd2 speech-dispatcher  # "Speak the Keys" (opened at run time: optional)
  python3-pyatspi at-spi2-core dbus-x11  # scripts/measure_accessibility.sh
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && { echo "All packages are installed."; exit 0; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
