#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the programs need.
# Fast when everything is already there.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-qpa-plugins libfontconfig-dev
  libgtest-dev libgmock-dev
  libsodium-dev
  clang-14 libclang-rt-14-dev
  fonts-liberation fonts-liberation2 fonts-wqy-microhei qt6-translations-l10n
  locales
  dpkg-dev file                      # the Debian package: cpack -G DEB
  lintian desktop-file-utils man-db  # its checks: lintian, desktop-file-validate, man -l
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number tests check that a locale with a decimal comma changes nothing.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi
