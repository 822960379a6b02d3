#!/bin/sh
# Runs a command on a D-Bus session bus of its own, where the accessibility bus starts on
# demand; without the tools, reports the test as skipped.
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "SKIPPED: dbus-run-session is not installed (Debian package dbus-bin)" >&2
  exit 77
fi
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: the AT-SPI bus is not installed (Debian package at-spi2-core)" >&2
  exit 77
fi
exec dbus-run-session -- "$@"
