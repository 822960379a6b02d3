#!/bin/sh
# Builds the Debian package from the build folder with cpack into a folder of its own, shows
# what it holds and depends on, and checks it: lintian finds no error, every program and module
# is hardened as the distribution builds its own, the metainfo rates the game's gambling, and
# the packaged game, installed under /usr and run by root, leaves its upgrades to the package
# manager.
#   package_test.sh BUILD_DIR
set -eu
build=$1
for tool in cpack dpkg-shlibdeps fakeroot lintian hardening-check unshare python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/setup installs it)" >&2
    exit 77
  fi
done
out=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server"; rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/quintaro_*.deb)
echo "== $(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends Recommends Installed-Size
dpkg-deb --contents "$deb" | awk '{print $6}'
echo "== lintian"
lintian --fail-on error "$deb"
echo "lintian: no errors"

tree=$out/tree
dpkg-deb -x "$deb" "$tree"
echo "== hardening"
# Control flow protection needs start files built with it, which Debian 12's are not: no
# program linked there has it. Fortification shows only where the compiler knew a buffer's
# size at a libc call, which the table program has; in the others every such call copies
# within a container, and the check finds "only unprotected functions" however it was built.
for binary in "$tree"/usr/games/* "$tree"/usr/lib/games/quintaro/*.so \
  "$tree"/usr/lib/games/quintaro/pollr; do
  hardening-check --nocfprotection --nofortify "$binary"
done
hardening-check --nocfprotection "$tree/usr/games/quintaro"

echo "== metainfo"
grep -q '<content_attribute id="money-gambling">mild</content_attribute>' \
  "$tree"/usr/share/metainfo/*.metainfo.xml
echo "rated money-gambling=mild"

echo "== a system install run by root"
# The maker's server: a newer version on offer.
site=$out/site
mkdir -p "$site/software/Quintaro" "$out/user/config/quintaro" "$out/user/run"
printf '[Quintaro]\nVer=quintaro_9_1_0.run\nMessage=More cards\nDim=1\n' \
  >"$site/software/Quintaro/upgrade.txt"
python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()' "$site" >"$out/port" 2>"$out/server.log" &
server=$!
while [ ! -s "$out/port" ]; do
  kill -0 "$server" || { cat "$out/server.log"; exit 1; }
  sleep 0.1
done
url=http://127.0.0.1:$(cat "$out/port")
printf '[Impostazioni]\nServer=%s\n' "$url" >"$out/user/config/quintaro/quintaro.ini"
echo "$url/" >"$tree/usr/lib/games/quintaro/pollr.url"
# The package's tree mounted as /usr/local, writable, in a mount namespace of the test's own,
# where the test is root (a mapped root when it is not root itself).
as_root=
[ "$(id -u)" -eq 0 ] || as_root=--map-root-user
printf 'menu mnuUpgrade\ndump\n' >"$out/script"
HOME=$out/user XDG_CONFIG_HOME=$out/user/config XDG_CACHE_HOME=$out/user/cache \
  XDG_DATA_HOME=$out/user/data XDG_RUNTIME_DIR=$out/user/run \
  unshare $as_root --mount sh -c '
    mount --bind "$1" /usr/local &&
    test -w /usr/local/games &&
    /usr/local/games/quintaro-cli --cmdline S "$2"' - "$tree/usr" "$out/script" >"$out/dump" ||
  { cat "$out/dump"; exit 1; }
grep -q 'Available version: 9.1.0' "$out/dump" || { cat "$out/dump"; exit 1; }
grep -q 'installed by the system' "$out/dump" || { cat "$out/dump"; exit 1; }
if grep -q 'quintaro_9_1_0.run' "$out/server.log"; then
  echo "the packaged game downloaded the upgrade" >&2
  exit 1
fi
echo "named the newer version and left it to the package manager"
