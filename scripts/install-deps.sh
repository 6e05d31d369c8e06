#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need; with --tests,
# also those of the tests and the benchmarks. As root it installs what is missing; as
# anyone else it names the missing packages and fails.
set -euo pipefail

# The program: a compiler, CMake and Ninja (the presets' generator), ncurses, CLI11 for the
# command line, libcsv and nlohmann-json for the race files.
run_packages=(g++ cmake ninja-build libncurses-dev libcli11-dev libcsv-dev nlohmann-json3-dev)
# The tests: GoogleTest; Google Benchmark for bench/; Python with pexpect and pyte for the
# pseudo-terminal tests; groff for the manual page check; dpkg-dev (dpkg-shlibdeps) and
# file, which cpack needs to make the .deb that the package test installs.
test_packages=(libgtest-dev libbenchmark-dev python3 python3-pexpect python3-pyte groff-base
               dpkg-dev file)
# The format and lint checks of .ci/run.
lint_packages=(clang-format clang-tidy)

packages=("${run_packages[@]}")
case "${1:-}" in
  "") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  --lint) packages+=("${lint_packages[@]}") ;;
  *)
    echo "usage: $0 [--tests | --lint]" >&2
    exit 2
    ;;
esac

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
