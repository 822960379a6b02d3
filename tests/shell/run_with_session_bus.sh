#!/bin/sh
# Runs a command on a D-Bus session bus of its own, where the accessibility bus starts on
# demand; without the tools, reports the test as skipped. The session has a runtime folder of
# its own too: the accessibility bus puts its socket there, and two tests at once would
# otherwise take each other's.
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "SKIPPED: dbus-run-session is not installed (Debian package dbus-bin)" >&2
  exit 77
fi
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: the AT-SPI bus is not installed (Debian package at-spi2-core)" >&2
  exit 77
fi
runtime=$(mktemp -d "${TMPDIR:-/tmp}/quintaro-session.XXXXXX") || exit 1
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@"
status=$?
rm -rf "$runtime"
exit $status
