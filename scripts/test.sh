#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test. With --sanitize,
# builds and runs the unit and flow tests under AddressSanitizer and
# UndefinedBehaviorSanitizer instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset=default
if [ "${1:-}" = "--sanitize" ]; then
  preset=sanitize
fi
"$root/scripts/install-deps.sh" --tests
cd "$root"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
