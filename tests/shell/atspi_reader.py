"""What the AT-SPI tests read the game with: waits for what a reader is to get, and the
game's accessible tree as a reader walks it."""
import os
import shutil
import subprocess
import time

import pyatspi
from gi.repository import GLib

# A step that takes longer than this, even on a busy machine, has failed.
LIMIT_S = 90
POLL_S = 0.05


class Game:
    """The program under test once started: a wait ends as soon as it has ended."""

    process = None


def hear_pending():
    """The events that came in the meantime are heard."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, check, limit=LIMIT_S):
    """Asks check() again and again until it returns something true; fails after limit, or
    at once should the program end before."""
    deadline = time.monotonic() + limit
    last_error = None
    while True:
        game = Game.process
        if game is not None and game.poll() is not None and what != "the program to end":
            raise AssertionError("the game ended (%s) waiting for %s" % (game.returncode, what))
        try:
            result = check()
            if result:
                return result
        except Exception as error:  # read while the table changed: read again
            last_error = error
        hear_pending()
        if time.monotonic() > deadline:
            raise AssertionError("never came: %s (%r)" % (what, last_error))
        time.sleep(POLL_S)


def fresh(node):
    """The node as the application describes it now, not as the reader's cache remembers."""
    try:
        node.clear_cache()
    except AttributeError:
        pass
    return node


def children(node):
    fresh(node)
    return [child for child in node if child is not None]


def state(node, which):
    return fresh(node).getState().contains(which)


def showing(node):
    return state(node, pyatspi.STATE_SHOWING) and state(node, pyatspi.STATE_VISIBLE)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "toggle", "click"):
            action.doAction(i)
            return
    raise AssertionError("no press action on " + node.name)


def find(root, test, depth=4):
    """The first node under root (breadth first) for which test holds."""
    level = [root]
    for _ in range(depth):
        following = []
        for node in level:
            for child in children(node):
                try:
                    if test(child):
                        return child
                except Exception:  # a node that went away while it was read
                    continue
                following.append(child)
        level = following
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def tree(node, depth=4, indent=""):
    """The nodes under node as a reader lists them: what a failure shows."""
    lines = []
    for child in children(node):
        try:
            lines.append("%s[%s] %s%s" % (indent, child.getRoleName(), child.name,
                                          "" if showing(child) else " (hidden)"))
            if depth > 1:
                lines.append(tree(child, depth - 1, indent + "  "))
        except Exception:
            continue
    return "\n".join(line for line in lines if line)


def press_key(display, *arguments):
    """Keys as the X server delivers them to the window with the keyboard's focus."""
    if shutil.which("xdotool") is None:
        raise AssertionError("xdotool is not installed (Debian package xdotool)")
    subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display), check=True)


def focus_table(display, pid):
    """The keyboard's focus goes to the table window."""
    press_key(display, "search", "--sync", "--onlyvisible", "--pid", str(pid),
              "--name", "^Quintaro", "windowfocus", "--sync")


def game_environment(home, display, settings):
    """The environment of a game with its own folders under home and settings (the lines of
    its settings file's section), on display, with assistive technology on."""
    os.makedirs(os.path.join(home, "config", "quintaro"))
    with open(os.path.join(home, "config", "quintaro", "quintaro.ini"), "w") as out:
        out.write("[Impostazioni]\n" + "".join(line + "\n" for line in settings))
    env = dict(os.environ)
    env.update(
        XDG_CONFIG_HOME=os.path.join(home, "config"),
        XDG_CACHE_HOME=os.path.join(home, "cache"),
        XDG_DATA_HOME=os.path.join(home, "data"),
        LANG="C.UTF-8",
        DISPLAY=display,
        QT_QPA_PLATFORM="xcb",
        QT_ACCESSIBILITY="1",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
    )
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    return env
