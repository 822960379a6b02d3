#!/bin/sh
# Runs a command with a sound server of its own (PulseAudio with a sink that plays to
# nowhere, on a socket in a folder of its own); without the server, reports the test as
# skipped.
if ! command -v pulseaudio >/dev/null 2>&1; then
  echo "SKIPPED: no sound server is installed (Debian package pulseaudio)" >&2
  exit 77
fi
folder=$(mktemp -d) || exit 1
# Run by root, the server runs as a system server, as its own user: the folder is that user's.
as_root=
if [ "$(id -u)" -eq 0 ]; then
  as_root=--system
  chown pulse "$folder" || exit 1
fi
pulseaudio $as_root --daemonize=no --use-pid-file=no -n --exit-idle-time=-1 \
  --disallow-exit --log-target=file:"$folder/server.log" \
  --load="module-null-sink sink_name=speakers" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$folder/native" &
server=$!
tries=0
while [ ! -S "$folder/native" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 600 ]; then
    echo "the sound server did not start:" >&2
    cat "$folder/server.log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$folder"
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
PULSE_SERVER=unix:$folder/native "$@"
status=$?
kill "$server"
wait "$server"
rm -rf "$folder"
exit $status
