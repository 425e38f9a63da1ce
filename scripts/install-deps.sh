#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and play.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libfreetype-dev libpng-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-wine fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
