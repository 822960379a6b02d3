#!/bin/sh
# Runs a command on a headless Wayland compositor of its own (weston), with Qt on its Wayland
# platform; without the compositor or Qt's Wayland plugin, reports the test as skipped.
if ! command -v weston >/dev/null 2>&1; then
  echo "SKIPPED: weston is not installed (Debian package weston)" >&2
  exit 77
fi
if [ -z "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null)" ]; then
  echo "SKIPPED: Qt's Wayland platform is not installed (Debian package qt6-wayland)" >&2
  exit 77
fi
runtime=$(mktemp -d) || exit 1
chmod 700 "$runtime"
socket=quintaro-test-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
  --width=1600 --height=1200 --idle-time=0 --log="$runtime/weston.log" &
compositor=$!
# The compositor takes clients once its socket is there.
tries=0
while [ ! -S "$runtime/$socket" ]; do
  if ! kill -0 "$compositor" 2>/dev/null || [ "$tries" -ge 600 ]; then
    echo "the compositor did not start:" >&2
    cat "$runtime/weston.log" >&2
    rm -rf "$runtime"
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
status=$?
kill "$compositor"
wait "$compositor"
rm -rf "$runtime"
exit $status
