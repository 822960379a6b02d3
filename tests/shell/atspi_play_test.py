#!/usr/bin/env python3
"""The game as a screen reader meets it: started on an AT-SPI bus, its windows read through
AT-SPI and a game played through the press actions of the table's controls alone (new game,
bet, deal, hold, draw until a hand wins, collect, the Set menu, save with its question, and
leave). Every step waits for what the reader is to hear, up to a generous limit.

Usage (inside a D-Bus session): atspi_play_test.py <quintaro executable>
The test runs its own virtual X server, on a display that the server picks itself: a number
chosen beforehand can be taken by another test starting at the same time.
"""
import subprocess
import sys
import tempfile

from virtual_display import start_x_server

try:
    import pyatspi
except ImportError:
    print("SKIPPED: python3-pyatspi is not installed; the table was not read", file=sys.stderr)
    sys.exit(77)

from atspi_reader import (Game, application, children, find, focus_table, game_environment,
                          press, press_key, showing, state, tree, wait_for)

# What the reader was told by the game, as (event type, name of its source).
HEARD = []


def hear(event):
    try:
        name = event.source.name
    except Exception:  # a source that changed or went away before it was read, on a busy bus
        name = None
    HEARD.append((event.type, name))


def told(kind, prefix):
    """Whether an event of kind came from a source named prefix..., or from one whose name
    could no longer be read when the event was heard."""
    return any(t.startswith(kind) and (n is None or n.startswith(prefix)) for t, n in HEARD)


class Table:
    """The table window's children, found by their names."""

    def __init__(self, frame):
        self.frame = frame

    def item(self, prefix):
        for child in children(self.frame):
            if child.name.startswith(prefix):
                return child
        raise AssertionError("no child named " + prefix)

    def usable(self, prefix):
        """The child when it is shown and takes a press, else None."""
        node = self.item(prefix)
        ok = showing(node) and state(node, pyatspi.STATE_ENABLED)
        return node if ok else None

    def ready(self):
        return not state(self.frame, pyatspi.STATE_BUSY)

    def press_when_ready(self, prefix):
        node = wait_for(prefix + " to take a press", lambda: self.ready() and self.usable(prefix))
        press(node)

    def listing(self):
        lines = []
        for child in children(self.frame):
            if showing(child):
                lines.append("  [%s] %s" % (child.getRoleName(), child.name))
        return "\n".join(lines)


def main():
    game_path = sys.argv[1]
    server, display = start_x_server()
    try:
        with tempfile.TemporaryDirectory(prefix="quintaro-atspi-") as home:
            run(game_path, display, home)
    finally:
        server.terminate()
        server.wait()


def run(game_path, display, home):
    # The player chose the instant speed: the hands follow one another without pauses.
    env = game_environment(home, display, ["Speed=instant"])
    # The reader listens before the game starts: the game asks at its start what is listened
    # to, and a listener added while it connects could be missed.
    pyatspi.Registry.registerEventListener(
        hear, "object:property-change:accessible-name", "object:state-changed:checked"
    )
    game = Game.process = subprocess.Popen([game_path], env=env)
    try:
        play(game, display)
    except AssertionError:
        app = application(game.pid)
        if app is not None:
            print("The game's windows as AT-SPI lists them:\n" + tree(app), file=sys.stderr)
        raise
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    print("PASSED: a game played through AT-SPI alone")


def play(game, display):
    app = wait_for("the game on the AT-SPI bus", lambda: application(game.pid))

    # The About window opens with the table: its button and its links are there to press.
    about = wait_for(
        "the About window",
        lambda: find(app, lambda n: n.getRoleName() == "link" and showing(n), depth=3),
    )
    window = about.parent
    roles = {child.getRoleName() for child in children(window) if showing(child)}
    assert "link" in roles and "push button" in roles, roles
    ok = find(window, lambda n: n.getRoleName() == "push button" and n.name == "OK", depth=1)
    press(ok)
    wait_for("the About window to close", lambda: not showing(window))

    frame = wait_for(
        "the table's cards",
        lambda: find(app, lambda n: n.name.startswith("Card 1:"), depth=2),
    ).parent
    table = Table(frame)
    print("The table as AT-SPI lists it:\n" + table.listing())
    found = {child.getRoleName() for child in children(frame)}
    for role in ("push button", "check box", "label", "image"):
        assert role in found, (role, found)

    # The Set menu, found among the table's children while it is open: the advisor ticked.
    table.press_when_ready("Menu")
    menu_item = wait_for(
        "the Set menu",
        lambda: find(frame, lambda n: n.name == "Advisor" and showing(n), depth=2),
    )
    press(menu_item)
    wait_for("the Set menu to close", lambda: not showing(menu_item))

    table.press_when_ready("New game")
    hands = 0
    while True:
        hands += 1
        assert hands <= 40, "forty hands without a win"
        table.press_when_ready("Credit pile of 1,")
        wait_for("the bet", lambda: table.item("Bet: ").name != "Bet: 0")
        table.press_when_ready("Deal")
        card = wait_for("the dealt first card", lambda: table.ready() and table.usable("Card 1:"))
        assert "face down" not in card.name, card.name
        # The name as heard may already say that the table held the card, or not yet.
        dealt = card.name.split(", ")[0]
        wait_for(
            "word of the dealt card",
            lambda: told("object:property-change:accessible-name", dealt),
        )
        advice = wait_for("the advisor's hold", lambda: table.item("HOLD"))
        assert showing(advice), advice.name
        # The table may have held the card already (part of a pair): a press releases it and
        # the next holds it again.
        held = lambda: state(table.item("Card 1:"), pyatspi.STATE_CHECKED)
        was_held = held()
        press(card)
        wait_for("the first card's hold to change", lambda: held() != was_held)
        wait_for(
            "word of the hold's change",
            lambda: told("object:state-changed:checked", "Card 1:"),
        )
        if was_held:
            table.press_when_ready("Card 1:")
            wait_for("the first card held", held)
        assert table.item("Card 1:").name.endswith(", held"), table.item("Card 1:").name
        table.press_when_ready("Deal")
        wait_for("the draw", lambda: table.ready() and not table.usable("Card 1:"))
        if table.usable("Collect"):
            break
    print("A win after %d hands:\n%s" % (hands, table.listing()))
    table.press_when_ready("Collect")
    # The win goes to the credit and the next hand waits for its deal.
    wait_for(
        "the win collected",
        lambda: table.ready()
        and not table.usable("Collect")
        and table.item("Card 1:").name.endswith("face down"),
    )

    # The keyboard as the reader follows it: Tab puts the focus on a control, F10 opens the
    # Set menu among the table's children and Escape closes it.
    focus_table(display, game.pid)
    wait_for("the table to be still", table.ready)
    press_key(display, "key", "Tab")
    focused = wait_for(
        "the focus on a control",
        lambda: [c for c in children(frame) if state(c, pyatspi.STATE_FOCUSED)],
    )
    assert len(focused) == 1 and showing(focused[0]), [c.name for c in focused]
    print("Tab puts the focus on: " + focused[0].name)
    press_key(display, "key", "F10")
    menu_item = wait_for(
        "the Set menu from F10",
        lambda: find(frame, lambda n: n.name == "Advisor" and showing(n), depth=2),
    )
    press_key(display, "key", "Escape")
    wait_for("the Set menu to close", lambda: not showing(menu_item))

    # Saving asks first; the question is read and answered through its buttons.
    table.press_when_ready("Save the game")
    question = wait_for(
        "the question before saving",
        lambda: find(app, lambda n: n.name.startswith("Save this game?") and showing(n), depth=4),
    )
    box = question.parent
    ok = wait_for(
        "the question's OK button",
        lambda: find(
            box, lambda n: n.getRoleName() == "push button" and n.name.replace("&", "") == "OK"
        ),
    )
    press(ok)
    wait_for("the game saved", lambda: table.item("Game saved."))

    # Leaving a saved game asks nothing and ends the program.
    table.press_when_ready("Exit")
    wait_for("the program to end", lambda: game.poll() is not None)
    assert game.returncode == 0, game.returncode


if __name__ == "__main__":
    main()
