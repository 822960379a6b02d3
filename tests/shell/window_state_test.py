#!/usr/bin/env python3
"""The table's window on a desktop with a window manager: the size a first start opens at on
screens of two sizes, and the maximised and full-screen states kept across a restart and
across F11. Each case has a virtual X server of its own with openbox on it, and the game its
own empty folders. Every step waits for what the window manager shows, never a fixed time.

Usage: window_state_test.py <quintaro executable>
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from virtual_display import start_x_server

HERE = os.path.dirname(os.path.abspath(__file__))
# A step that takes longer than this, even on a busy machine, has failed.
LIMIT_S = 60
POLL_S = 0.05
MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
FULL_SCREEN = "_NET_WM_STATE_FULLSCREEN"
FAILURES = []


def wait_for(what, test, limit=LIMIT_S):
    """Polls test until it gives a true value, which it returns; fails after limit."""
    deadline = time.monotonic() + limit
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(what + ": not seen within %d s" % limit)
        time.sleep(POLL_S)


class Desktop:
    """A virtual screen of a given size with openbox managing its windows."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.server, self.display = start_x_server("%dx%d" % (width, height))
        self.env = dict(os.environ, DISPLAY=self.display)
        self.wm = subprocess.Popen(
            ["openbox", "--config-file", os.path.join(HERE, "openbox_rc.xml")],
            env=self.env,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        wait_for("openbox", lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))

    def run(self, *command):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=LIMIT_S)
        return done.stdout.strip()

    def windows(self, title):
        found = self.run("xdotool", "search", "--onlyvisible", "--name", title)
        return found.split("\n") if found else []

    def geometry(self, window):
        values = {}
        for line in self.run("xdotool", "getwindowgeometry", "--shell", window).split("\n"):
            if "=" in line:
                name, value = line.split("=", 1)
                values[name] = int(value)
        return values.get("WIDTH", 0), values.get("HEIGHT", 0)

    def state(self, window):
        line = self.run("xprop", "-id", window, "_NET_WM_STATE")
        return {atom.strip() for atom in line.partition("=")[2].split(",") if atom.strip()}

    def key(self, window, *keys):
        """Keys pressed as a player presses them: on the window that has the focus."""
        self.run("xdotool", "windowactivate", "--sync", window)
        self.run("xdotool", "key", *keys)

    def close(self):
        for process in (self.wm, self.server):
            process.terminate()
            process.wait()


class Game:
    """The program under test, with folders of its own that outlive a restart."""

    def __init__(self, program, desktop, home):
        self.desktop = desktop
        env = dict(desktop.env)
        env.update(
            XDG_CONFIG_HOME=os.path.join(home, "config"),
            XDG_CACHE_HOME=os.path.join(home, "cache"),
            XDG_DATA_HOME=os.path.join(home, "data"),
            XDG_RUNTIME_DIR=home,
            QT_QPA_PLATFORM="xcb",
            LANG="C.UTF-8",
            DBUS_SESSION_BUS_ADDRESS="disabled:",
        )
        for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "QT_SCALE_FACTOR"):
            env.pop(name, None)
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        try:
            # The table's title is the program's name and version.
            self.table = wait_for("the table", lambda: self.first("^Quintaro [0-9]"))
            # The About window of a start closes with Esc, which gives the table the keys.
            desktop.key(wait_for("the About window", lambda: self.first("^About Quintaro$")), "Escape")
            wait_for("the About window closed by Esc", lambda: not self.first("^About Quintaro$"))
        except Exception:
            self.kill()
            raise

    def first(self, title):
        found = self.desktop.windows(title)
        return found[0] if found else None

    def key(self, *keys):
        self.desktop.key(self.table, *keys)

    def state_becomes(self, what, test):
        return wait_for(what, lambda: test(self.desktop.state(self.table)))

    def leave(self):
        # Between games Q ends the program without a question.
        self.key("q")
        wait_for("the program ended", lambda: self.process.poll() is not None)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def case(function, program):
    """Runs one case, and counts it failed on any error."""
    try:
        function(program)
        print("ok: " + function.__name__)
    except Exception as error:  # one failed case does not stop the others
        FAILURES.append(function.__name__)
        print("FAILED: %s: %s" % (function.__name__, error))


def first_start_fills_two_thirds_of_the_screen(program):
    for width, height in ((1920, 1080), (1280, 800)):
        desktop = Desktop(width, height)
        home = tempfile.mkdtemp()
        try:
            game = Game(program, desktop, home)
            table_width, table_height = desktop.geometry(game.table)
            share = table_height / height
            print("first start on %dx%d: %dx%d (%.0f %% of the height)"
                  % (width, height, table_width, table_height, share * 100))
            assert 0.6 <= share <= 0.7, "the table takes %.2f of the screen's height" % share
            assert abs(table_width / table_height - 4 / 3) < 0.02, "not 4:3"
            game.leave()
        finally:
            desktop.close()
            shutil.rmtree(home)


def maximised_and_full_screen_are_kept(program):
    desktop = Desktop(1280, 800)
    home = tempfile.mkdtemp()
    game = None
    try:
        game = Game(program, desktop, home)
        normal = desktop.geometry(game.table)
        game.key("ctrl+alt+m")  # the window manager's maximise
        game.state_becomes("maximised", lambda state: MAXIMISED <= state)
        game.leave()

        game = Game(program, desktop, home)
        game.state_becomes("maximised after a restart", lambda state: MAXIMISED <= state)
        game.key("F11")
        game.state_becomes("full screen", lambda state: FULL_SCREEN in state)
        assert desktop.geometry(game.table) == (1280, 800), "full screen is not the screen"
        game.key("F11")
        game.state_becomes("maximised again after F11",
                           lambda state: MAXIMISED <= state and FULL_SCREEN not in state)

        # Full screen is kept too, and leaving it after a restart still goes back to maximised.
        game.key("F11")
        game.state_becomes("full screen", lambda state: FULL_SCREEN in state)
        game.leave()
        game = Game(program, desktop, home)
        game.state_becomes("full screen after a restart", lambda state: FULL_SCREEN in state)
        game.key("F11")
        game.state_becomes("maximised after leaving full screen",
                           lambda state: MAXIMISED <= state and FULL_SCREEN not in state)

        # As a window again, the table has its size from before it was maximised.
        game.key("ctrl+alt+m")
        game.state_becomes("a window", lambda state: not MAXIMISED & state)
        wait_for("the size before maximising", lambda: desktop.geometry(game.table) == normal)
        game.key("F11")
        game.state_becomes("full screen", lambda state: FULL_SCREEN in state)
        game.key("F11")
        game.state_becomes("a window after F11", lambda state: not state & (MAXIMISED | {FULL_SCREEN}))
        wait_for("the window's size after F11", lambda: desktop.geometry(game.table) == normal)
        game.leave()
    finally:
        if game:
            game.kill()
        desktop.close()
        shutil.rmtree(home)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for tool in ("openbox", "xdotool", "xprop"):
        if shutil.which(tool) is None:
            print("SKIPPED: %s is not installed (scripts/setup installs it)" % tool, file=sys.stderr)
            sys.exit(77)
    program = sys.argv[1]
    case(first_start_fills_two_thirds_of_the_screen, program)
    case(maximised_and_full_screen_are_kept, program)
    print("%d passed, %d failed" % (2 - len(FAILURES), len(FAILURES)))
    sys.exit(1 if FAILURES else 0)


if __name__ == "__main__":
    main()
