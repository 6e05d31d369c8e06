#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. As root it installs what is
# missing; as anyone else it names the missing packages and fails.
set -euo pipefail

packages=(g++ cmake ninja-build libncurses-dev libcsv-dev nlohmann-json3-dev libgtest-dev
          libgmock-dev libbenchmark-dev python3 python3-pexpect python3-pyte tmux)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
