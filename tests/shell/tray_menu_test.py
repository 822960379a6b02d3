#!/usr/bin/env python3
"""The tray icon as a desktop's panel meets it over D-Bus: the test is the panel's status
notifier watcher on a session bus of its own. The game's item must come with a menu that the
panel can draw itself (the table's menu, submenus included), a choice in it must be carried
out while the About window is up, and Activate must bring back a table that the desktop
minimised into the tray.

Usage (inside a D-Bus session): tray_menu_test.py <quintaro executable>
"""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

from virtual_display import start_x_server

try:
    import dbus
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib
except ImportError:
    print("SKIPPED: python3-dbus or python3-gi is not installed", file=sys.stderr)
    sys.exit(77)

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
WATCHER_INTROSPECTION = """<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get">
      <arg name="interface" type="s" direction="in"/><arg name="name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="GetAll">
      <arg name="interface" type="s" direction="in"/><arg name="values" type="a{sv}" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect"><arg name="xml" type="s" direction="out"/></method>
  </interface>
</node>"""
# A step that takes longer than this, even on a busy machine, has failed.
LIMIT_S = 90
POLL_S = 0.05
GAME = None  # the program under test, once started


class Watcher(dbus.service.Object):
    """The panel's side: the items that registered, and a host that is there to show them."""

    def __init__(self, bus):
        self.name = dbus.service.BusName(WATCHER, bus)
        super().__init__(bus, "/StatusNotifierWatcher")
        self.items = []

    # Told in full: Qt reads the watcher's properties only when they are introspected.
    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, in_signature="", out_signature="s")
    def Introspect(self):
        return WATCHER_INTROSPECTION

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # A bus name, or an object path on the sender's connection.
        self.items.append(sender if service.startswith("/") else service)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {
            "IsStatusNotifierHostRegistered": True,
            "ProtocolVersion": dbus.Int32(0),
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
        }


def wait_for(what, check, limit=LIMIT_S):
    """Asks check() until it returns something true, serving the bus meanwhile; fails after
    limit, or at once should the game end before."""
    deadline = time.monotonic() + limit
    last_error = None
    while True:
        if GAME is not None and GAME.poll() is not None:
            raise AssertionError("the game ended (%s) waiting for %s" % (GAME.returncode, what))
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        try:
            result = check()
            if result:
                return result
        except dbus.DBusException as error:  # the game is busy starting: ask again
            last_error = error
        if time.monotonic() > deadline:
            raise AssertionError("never came: %s (%r)" % (what, last_error))
        time.sleep(POLL_S)


class MenuItem:
    def __init__(self, layout):
        self.id = int(layout[0])
        self.properties = {str(k): v for k, v in layout[1].items()}
        # Qt writes a mnemonic's ampersand as an underscore.
        self.label = str(self.properties.get("label", "")).replace("_", "")
        self.children = [MenuItem(child) for child in layout[2]]

    def find(self, label):
        for child in self.children:
            if child.label == label:
                return child
        raise AssertionError("no menu item %r among %r" % (label, self.labels()))

    def labels(self):
        return [child.label for child in self.children]

    def ticked(self):
        return int(self.properties.get("toggle-state", 0)) == 1


def read_menu(menu):
    """The whole menu as the panel reads it when it opens it."""
    menu.AboutToShow(0, dbus_interface=MENU)
    _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"), dbus_interface=MENU)
    return MenuItem(layout)


class Display:
    """What a window manager does to the game's windows, and what the test sees of them."""

    def __init__(self, name):
        self.name = name
        self.xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XInternAtom.restype = ctypes.c_ulong
        self.xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.xlib.XChangeProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
            ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int,
        ]
        self.xlib.XFlush.argtypes = [ctypes.c_void_p]
        self.xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.connection = self.xlib.XOpenDisplay(name.encode())
        if not self.connection:
            raise AssertionError("cannot open the display " + name)

    def close(self):
        self.xlib.XCloseDisplay(self.connection)

    def shown_windows(self, pid):
        """The ids of the shown windows of the process."""
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
            env=dict(os.environ, DISPLAY=self.name), capture_output=True, text=True,
        )
        return set(found.stdout.split())

    def table(self, pid):
        found = subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "^Quintaro"],
            env=dict(os.environ, DISPLAY=self.name), capture_output=True, text=True,
        )
        windows = found.stdout.split()
        return windows[0] if len(windows) == 1 else None

    def iconify(self, window):
        """The window manager's word that the window is minimised (its state becomes Iconic)."""
        wm_state = self.xlib.XInternAtom(self.connection, b"WM_STATE", 0)
        iconic_state = (ctypes.c_long * 2)(3, 0)
        self.xlib.XChangeProperty(self.connection, int(window), wm_state, wm_state, 32, 0,
                                  iconic_state, 2)
        self.xlib.XFlush(self.connection)


def main():
    if shutil.which("xdotool") is None:
        print("SKIPPED: xdotool is not installed (Debian package xdotool)", file=sys.stderr)
        sys.exit(77)
    game_path = sys.argv[1]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus)
    server, display_name = start_x_server()
    try:
        with tempfile.TemporaryDirectory(prefix="quintaro-tray-") as home:
            display = Display(display_name)
            try:
                run(game_path, display, home, bus, watcher)
            finally:
                display.close()
    finally:
        server.terminate()
        server.wait()


def run(game_path, display, home, bus, watcher):
    env = dict(os.environ)
    env.update(
        XDG_CONFIG_HOME=os.path.join(home, "config"),
        XDG_CACHE_HOME=os.path.join(home, "cache"),
        XDG_DATA_HOME=os.path.join(home, "data"),
        LANG="C.UTF-8",
        DISPLAY=display.name,
        QT_QPA_PLATFORM="xcb",
    )
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    global GAME
    game = GAME = subprocess.Popen([game_path], env=env)
    try:
        check_tray(game, display, bus, watcher)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    print("PASSED: the tray's menu drawn by the panel, and Activate after minimising")


def check_tray(game, display, bus, watcher):
    service = wait_for("the game's item to register", lambda: watcher.items and watcher.items[0])
    item = bus.get_object(service, "/StatusNotifierItem")
    properties = item.GetAll(ITEM, dbus_interface=dbus.PROPERTIES_IFACE)
    menu_path = str(properties["Menu"])
    assert menu_path != "/NO_DBUSMENU", "the item offers no menu of its own"
    menu = bus.get_object(service, menu_path)

    # The About window opens with the table at the first start.
    table = wait_for("the table", lambda: display.table(game.pid))
    wait_for("the About window beside the table", lambda: len(display.shown_windows(game.pid)) > 1)

    top = read_menu(menu)
    for label in ("Advisor", "Restart", "Statistics", "Exit"):
        top.find(label)
    speeds = top.find("Speed of play")
    assert speeds.labels() == ["Relaxed", "Normal", "Fast", "Instant"], speeds.labels()
    assert not top.find("Advisor").ticked()

    # Chosen while the About window is up: the window gives way and the choice is made.
    advisor = top.find("Advisor").id
    menu.Event(advisor, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
               dbus_interface=MENU)
    wait_for("the advisor ticked in the menu", lambda: read_menu(menu).find("Advisor").ticked())
    wait_for("the About window closed", lambda: display.shown_windows(game.pid) == {table})

    # Minimised by the desktop, the table goes into the tray; Activate brings it back.
    display.iconify(table)
    wait_for("the table hidden in the tray", lambda: not display.shown_windows(game.pid))
    item.Activate(0, 0, dbus_interface=ITEM)
    wait_for("the table shown again", lambda: display.table(game.pid))


if __name__ == "__main__":
    main()
