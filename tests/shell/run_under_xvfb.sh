#!/bin/sh
# Runs a command on a virtual X server of its own; without one, reports the test as skipped.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIPPED: xvfb-run is not installed (Debian package xvfb); the table was not started" >&2
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
