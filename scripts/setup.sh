#!/usr/bin/env bash
# Installs, from Debian's packages, whatever is missing: what the program
# needs to build and run, and with ZELVANO_PRUEBAS=1 also what the tests,
# benchmarks and checks need. Sourced by run.sh and test.sh.
set -euo pipefail

ZELVANO_PAQUETES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  fonts-liberation fontconfig
  qt6-translations-l10n  # Qt's own dialogs and buttons in the program's language
  qt6-l10n-tools         # lrelease builds the translations into the programs; lupdate checks them
  zlib1g-dev  # zelvano-web packs its frames
  libboost1.81-dev libssl-dev  # zelvano-web's network: Boost.Beast and Boost.Asio, OpenSSL for https
)
if [ "${ZELVANO_PRUEBAS:-0}" = 1 ]; then
  ZELVANO_PAQUETES+=(
    libgtest-dev libgmock-dev libbenchmark-dev locales
    qt6-websockets-dev  # the web tests' and benchmarks' WebSocket clients
    clang libclang-rt-14-dev  # libFuzzer, for the fuzz targets
    # The install and package checks: the desktop entry's and the metainfo's
    # validators, dpkg-shlibdeps for the package's Depends, and what reads
    # the icons and the manual pages.
    desktop-file-utils appstream dpkg-dev file man-db groff-base
    # ... and the lesson type's: the MIME database, and xdg-mime asking it
    # as a desktop does.
    shared-mime-info xdg-utils libglib2.0-bin
    # The browser tests of zelvano-web: Debian's chromium, headless, driven
    # by its own driver through selenium.
    chromium chromium-driver python3-selenium
    # zelvano-web's https test makes a throwaway self-signed certificate.
    openssl
    # A school's server: zelvano-web behind Debian's nginx, and its systemd
    # unit checked by systemd-analyze.
    nginx systemd
  )
fi

faltan=()
for p in "${ZELVANO_PAQUETES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltan+=("$p")
  fi
done

if [ ${#faltan[@]} -gt 0 ]; then
  echo "Installing: ${faltan[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
