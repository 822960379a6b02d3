"""A virtual X server for the window tests that start the game themselves."""
import os
import shutil
import subprocess
import sys


def start_x_server(size="1600x1200"):
    """A virtual X server with a screen of size on a free display, and that display's name.
    The server picks the display itself: a number chosen beforehand can be taken by another
    test starting at the same time."""
    if shutil.which("Xvfb") is None:
        print("SKIPPED: Xvfb is not installed (Debian package xvfb)", file=sys.stderr)
        sys.exit(77)
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
        pass_fds=(write_end,),
    )
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise AssertionError("the X server did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()
