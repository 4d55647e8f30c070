#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing, and
# the decimal-comma locale the tests run the number rules under. The windows draw their captions in
# IPAPGothic (fonts-ipafont) and their picture buttons from SVG files (libqt6svg6 brings the plugins).
# The window tests under a window manager run openbox on Xvfb (xprop of x11-utils sees it start).
# The fuzz targets (scripts/fuzz.sh) need clang and its runtime libraries: libFuzzer and the
# sanitizers come in libclang-rt-dev, which clang only recommends.
set -euo pipefail
pkgs=(build-essential cmake ccache qt6-base-dev libgl-dev libgtest-dev libgmock-dev googletest
      libbenchmark-dev libfontconfig-dev fonts-ipafont fonts-ipaexfont libqt6svg6 poppler-utils xvfb xauth x11-utils openbox
      qt6-translations-l10n locales python3-ezdxf python3-matplotlib clang libclang-rt-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -ne 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -Eqi '^de_DE\.utf-?8$'; then
  $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
