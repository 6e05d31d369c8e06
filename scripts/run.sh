#!/usr/bin/env bash
# Builds the program alone (the release preset: no tests, no benchmarks) and starts it in
# the current directory, where cap.cfg is kept. Arguments go to the program, e.g.
# scripts/run.sh --help.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-release"
"$root/scripts/install-deps.sh"

build_program() {
  cd "$root"
  if [ ! -f "$build/build.ninja" ]; then
    cmake --preset release
  fi
  cmake --build --preset release --target brantwood
}

# Reads the build's output and says "Building..." once, when the build starts real work
# (more than Ninja's check that nothing changed).
announce_work() {
  local line
  while IFS= read -r line; do
    case "$line" in
      *"Re-checking globbed directories"* | *"no work to do"*) ;;
      *)
        echo "Building..." >&2
        cat >/dev/null
        return
        ;;
    esac
  done
}

# The build's output is kept back, and shown only when the build fails.
log="$(mktemp)"
if ! (build_program) 2>&1 | tee "$log" | announce_work; then
  cat "$log" >&2
  rm -f "$log"
  echo "The build failed (see above); the program was not started." >&2
  exit 1
fi
rm -f "$log"
exec "$build/brantwood" "$@"
