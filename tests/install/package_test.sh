#!/bin/sh
# Builds the Debian package from the build folder with cpack into a folder of its own, shows
# what it holds and depends on, and has lintian check it: any error fails.
#   package_test.sh BUILD_DIR
set -eu
build=$1
for tool in cpack dpkg-shlibdeps fakeroot lintian; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/setup installs it)" >&2
    exit 77
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/quintaro_*.deb)
echo "== $(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends Recommends Installed-Size
dpkg-deb --contents "$deb" | awk '{print $6}'
echo "== lintian"
lintian --fail-on error "$deb"
echo "lintian: no errors"
