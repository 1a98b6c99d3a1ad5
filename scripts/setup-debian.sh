#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when they are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libcups2-dev libhpdf-dev libmupdf-dev libmujs2 libgumbo1 libopenjp2-7 libjbig2dec0
  libjpeg-dev libfreetype-dev libfontconfig-dev zlib1g-dev libpugixml-dev libsodium-dev fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils qpdf locales
  qt6-translations-l10n  # Qt's own dialogs (file dialogs, print dialog) in Hungarian
  xvfb xauth xdotool x11-utils openbox  # the tests of modal windows on an X display of their own, with and
                                        # without a window manager
  cups-daemon cups-client cups-ipp-utils cups-filters  # the printing tests' print system of their own
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The tests check that numbers are formatted the same under a Hungarian locale.
ensure_hungarian_locale() {
  locale -a 2>/dev/null | grep -qi '^hu_HU\.utf-\?8$' && return 0
  $sudo sed -i 's/^# *hu_HU.UTF-8 UTF-8/hu_HU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^hu_HU.UTF-8 UTF-8' /etc/locale.gen || echo 'hu_HU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
ensure_hungarian_locale
