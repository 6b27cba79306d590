#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need. Safe to run again.
set -euo pipefail

packages=(
  cmake g++ clang ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  libbox2d-dev libssl-dev zlib1g-dev libcurl4-openssl-dev nlohmann-json3-dev libmuparser-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libpcre2-dev
  libclang-rt-14-dev openssl locales xvfb xauth
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_prefix=""
  [ "$(id -u)" -eq 0 ] || sudo_prefix="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_prefix apt-get update -qq
  $sudo_prefix apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale, so the tests can show that numbers are written the same whatever the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_prefix=""
  [ "$(id -u)" -eq 0 ] || sudo_prefix="sudo"
  if [ -f /etc/locale.gen ]; then
    $sudo_prefix sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo_prefix tee -a /etc/locale.gen >/dev/null
    $sudo_prefix locale-gen >/dev/null
  fi
fi
