#!/bin/sh
# Makes the table's first frame of a first start, one for each language the game speaks, by
# starting the built game offscreen with empty folders of its own and taking the frame it keeps
# for its next start; the pictures that start drew (the felt, the card backs, the buttons...)
# are kept beside, for a first start without a matching frame.
# Usage: make_first_frames.sh GAME_FOLDER FRAMES_FOLDER PICTURES_FOLDER STAMP
# A frame that cannot be made is told and left out: a start without it only draws its table.
set -u
game=$1
out=$2
pictures=$3
stamp=$4
rm -rf "$out" "$pictures"
mkdir -p "$out" "$pictures"
for locale in C.UTF-8 it_IT.UTF-8; do
    home=$(mktemp -d)
    mkdir -m 700 "$home/runtime"
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
        XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
        LC_ALL="$locale" LANG="$locale" DBUS_SESSION_BUS_ADDRESS=disabled: \
        "$game/quintaro" >/dev/null 2>&1 &
    pid=$!
    frame=
    tries=0
    while [ -z "$frame" ] && [ $tries -lt 600 ] && kill -0 $pid 2>/dev/null; do
        frame=$(find "$home/cache/quintaro" -name 'frame-*.qpic' 2>/dev/null | head -n 1)
        [ -z "$frame" ] && sleep 0.1
        tries=$((tries + 1))
    done
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    if [ -n "$frame" ]; then
        version=$(basename "$(dirname "$frame")")
        mkdir -p "$out/$version" "$pictures/$version"
        cp "$frame" "$out/$version/"
        find "$(dirname "$frame")" -name '*.qpic' ! -name 'frame-*' \
            -exec cp {} "$pictures/$version/" \;
    else
        echo "make_first_frames: no first frame was made for $locale" >&2
    fi
    rm -rf "$home"
done
touch "$stamp"
