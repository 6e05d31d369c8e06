#!/usr/bin/env bash
# Makes the .deb from the build tree, checks its control fields, unpacks it into a
# throwaway root and runs the program's --version from there.
# Usage: test_deb_package.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1
build=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  echo "cpack failed:" >&2
  cat "$work/cpack.log" >&2
  exit 1
fi
packages=("$work"/out/brantwood_"$version"_*.deb)
if [ ! -f "${packages[0]}" ]; then
  echo "No brantwood_${version}_*.deb in the cpack output:" >&2
  ls -l "$work/out" >&2
  exit 1
fi
deb=${packages[0]}

fail() {
  echo "$1" >&2
  dpkg-deb --info "$deb" >&2
  exit 1
}

# The package must pull in what the program links (the C++ runtime only where it is not
# linked in); printing is only recommended.
depends=$(dpkg-deb --field "$deb" Depends)
libraries=(libncursesw6 libtinfo6 libc6)
if readelf -d "$build/brantwood" | grep -q 'NEEDED.*libstdc++'; then
  libraries+=(libstdc++6)
fi
for library in "${libraries[@]}"; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb --field "$deb" Recommends)" = "cups-client" ] || fail "Recommends is not cups-client"
[ "$(dpkg-deb --field "$deb" Package)" = "brantwood" ] || fail "the package is not named brantwood"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

dpkg -x "$deb" "$work/root"
[ -f "$work/root/usr/share/man/man1/brantwood.1" ] || fail "no manual page in usr/share/man/man1"
program="$work/root/usr/bin/brantwood"
[ -x "$program" ] || fail "no program in usr/bin"

mkdir "$work/empty"
shown=$(cd "$work/empty" && "$program" --version </dev/null)
[ "$shown" = "brantwood $version" ] || fail "the installed program says '$shown'"
[ -z "$(ls -A "$work/empty")" ] || fail "--version left a file behind"
echo "$(basename "$deb"): $(dpkg-deb --field "$deb" Depends); installed program says: $shown"
