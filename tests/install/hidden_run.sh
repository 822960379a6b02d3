#!/bin/sh
# Runs a command in a mount namespace of its own where the source and build folders are
# empty and the install prefix is read-only: whatever the command still reads from the
# build, or writes into the prefix, fails.
#   hidden_run.sh SOURCE_DIR BUILD_DIR PREFIX COMMAND [ARGUMENT...]
set -e
source_dir=$1 build_dir=$2 prefix=$3
shift 3
# The build folder first: it may lie inside the source folder.
mount -t tmpfs -o size=1m,mode=0755 none "$build_dir"
mount -t tmpfs -o size=1m,mode=0755 none "$source_dir"
mount --bind "$prefix" "$prefix"
mount -o remount,bind,ro "$prefix"
exec "$@"
