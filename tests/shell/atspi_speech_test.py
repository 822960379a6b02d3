#!/usr/bin/env python3
"""What a screen reader says of a game: the table started on an AT-SPI bus in a language
pack, hands played with the table's keys, and what the reader gets collected. The table's
news names the dealt cards, the final hand and the payout in the pack's words; the first event
after a card is held or released carries its new state; the focus on a card that turns
insensitive goes on to another control with a focus event; the attract mode sends (almost)
nothing. Every step waits for what the reader is to get, up to a generous limit.

Usage (inside a D-Bus session): atspi_speech_test.py <quintaro executable> <language packs>
"""
import os
import re
import subprocess
import sys
import tempfile
import time

from virtual_display import start_x_server

try:
    import pyatspi
except ImportError:
    print("SKIPPED: python3-pyatspi is not installed; nothing was heard", file=sys.stderr)
    sys.exit(77)

from atspi_reader import (Game, application, children, find, focus_table, game_environment,
                          hear_pending, press, press_key, showing, state, tree, wait_for)

# The attract mode is measured this long; fewer events a second than this pass.
REST_S = 4
REST_EVENTS_PER_S = 5
LANGUAGES = ("English", "Italiano")

# What the reader got, in order: (time, event type, source name, detail1), and the news.
EVENTS = []
NEWS = []


def hear(event):
    try:
        name, role = event.source.name, event.source.getRoleName()
    except Exception:  # a source that went away before it was read
        name = role = None
    EVENTS.append((time.monotonic(), event.type, name, event.detail1))
    if event.type.startswith("object:text-changed:insert") and role == "notification":
        NEWS.append(str(event.any_data))


def read_pack(path):
    """The pack's texts by upper-case key, the first text of a key counting."""
    texts = {}
    with open(path, encoding="utf-8") as pack:
        for line in pack:
            line = line.rstrip("\r\n")
            if line.startswith("'") or ";" not in line:
                continue
            key, text = line.split(";", 1)
            texts.setdefault(key.upper(), text)
    return texts


def pattern(text, **parts):
    """A pack's text with %1, %2 standing for the regular expressions given as p1, p2."""
    out = re.escape(text)
    for mark, part in parts.items():
        out = out.replace(re.escape("%" + mark[1:]), part)
    return out


class Reader:
    """The table of one language as its reader meets it."""

    def __init__(self, frame, texts):
        self.frame = frame
        self.t = texts

    def item(self, prefix):
        for child in children(self.frame):
            if child.name.startswith(prefix):
                return child
        raise AssertionError("no child named %r" % prefix)

    def card_prefix(self, place):
        return self.t["ACCARD"].replace("%1", str(place)).split("%2")[0]

    def card(self, place):
        """The card's own name ("Ace of hearts"), without the held mark."""
        name = self.item(self.card_prefix(place)).name[len(self.card_prefix(place)):]
        return name.split(", " + self.t["ACHELD"])[0]

    def ready(self):
        return not state(self.frame, pyatspi.STATE_BUSY)

    def news_after(self, mark, regex):
        """The first news since mark that matches regex."""
        for said in NEWS[mark:]:
            found = re.search(regex, said)
            if found:
                return found
        return None


def main():
    game_path, packs = sys.argv[1], sys.argv[2]
    server, display = start_x_server()
    try:
        pyatspi.Registry.registerEventListener(
            hear, "object:text-changed:insert", "object:state-changed",
            "object:property-change:accessible-name",
            "object:property-change:accessible-description", "focus:",
        )
        for language in LANGUAGES:
            texts = read_pack(os.path.join(packs, language + ".res"))
            with tempfile.TemporaryDirectory(prefix="quintaro-speech-") as home:
                run(game_path, display, home, language, texts)
    finally:
        server.terminate()
        server.wait()


def run(game_path, display, home, language, texts):
    # The instant speed; the advisor and the trainer on, so that their words come too.
    env = game_environment(
        home, display, ["Speed=instant", "lingua=" + language, "Advisor=S", "Trainer=S"]
    )
    game = Game.process = subprocess.Popen([game_path], env=env)
    first_news = len(NEWS)
    try:
        play(game, display, texts)
    except AssertionError:
        app = application(game.pid)
        if app is not None:
            print("The game's windows as AT-SPI lists them:\n" + tree(app), file=sys.stderr)
        else:
            apps = []
            for other in children(pyatspi.Registry.getDesktop(0)):
                try:
                    apps.append("%s (%s)" % (other.name, other.get_process_id()))
                except Exception as error:
                    apps.append(repr(error))
            print("Game %d (%s) not among %r" % (game.pid, game.poll(), apps), file=sys.stderr)
        print("The news so far:\n  " + "\n  ".join(NEWS[first_news:]), file=sys.stderr)
        raise
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
        Game.process = None
    print("What the reader was told (%s):\n  %s" % (language, "\n  ".join(NEWS[first_news:])))


def play(game, display, t):
    app = wait_for("the game on the AT-SPI bus", lambda: application(game.pid))
    ok = wait_for(
        "the About window's OK",
        lambda: find(app, lambda n: n.getRoleName() == "push button" and n.name == "OK"
                     and showing(n), depth=3),
    )
    about = ok.parent
    press(ok)
    wait_for("the About window to close", lambda: not showing(about))
    reader = Reader(None, t)
    frame = wait_for(
        "the table's cards",
        lambda: find(app, lambda n: n.name.startswith(reader.card_prefix(1)), depth=2),
    ).parent
    reader.frame = frame
    wait_for("the table to be still", reader.ready)

    # At rest in the attract mode, the table tells (almost) nothing.
    start = time.monotonic()
    while time.monotonic() - start < REST_S:
        hear_pending()
        time.sleep(0.05)
    span = time.monotonic() - start
    at_rest = [e for e in EVENTS if start <= e[0]]
    rate = len(at_rest) / span
    assert rate < REST_EVENTS_PER_S, "%.1f events a second at rest: %r" % (rate, at_rest[:20])
    print("At rest: %d events in %.1f s" % (len(at_rest), span))

    focus_table(display, game.pid)
    mark = len(NEWS)
    press_key(display, "key", "n")
    wait_for("word of the new game", lambda: reader.news_after(mark, re.escape(t["NEWGA"])))

    hands = [
        pattern(t["HIGHC"]), pattern(t["PAIR"]), pattern(t["JACKS"]), pattern(t["TWOPA"]),
        pattern(t["THREE"]), pattern(t["STRAI"]), pattern(t["FULLH"]), pattern(t["FLUSH"]),
        pattern(t["FOURK"]), pattern(t["ROYAL"]),
    ]
    won = pattern(t["ACNWIN"], p1="(?:%s)" % "|".join(hands), p2=r"(?P<win>\d+)")
    lost = pattern(t["ACNLOST"], p1="(?:%s)" % "|".join(hands))
    for played in range(1, 41):
        mark = len(NEWS)
        press_key(display, "key", "Return")
        dealt = wait_for(
            "word of the deal",
            lambda: reader.ready() and reader.news_after(mark, pattern(t["ACNDEAL"], p1=".*")),
        ).group(0)
        for place in range(1, 6):
            assert reader.card(place) in dealt, (reader.card(place), dealt)

        # A card held or released: the first word of it carries its new state.
        card = reader.item(reader.card_prefix(1))
        was_held = state(card, pyatspi.STATE_CHECKED)
        heard = len(EVENTS)
        press_key(display, "key", "1")
        wait_for("the first card's hold to change",
                 lambda: state(card, pyatspi.STATE_CHECKED) != was_held)
        first = wait_for(
            "word of the first card's change",
            lambda: next((e for e in EVENTS[heard:]
                          if e[2] and e[2].startswith(reader.card_prefix(1))), None),
        )
        assert first[1] == "object:state-changed:checked" and first[3] == (not was_held), first

        mark = len(NEWS)
        press_key(display, "key", "Return")
        final = wait_for(
            "word of the final hand",
            lambda: reader.ready() and reader.news_after(mark, "%s|%s" % (won, lost)),
        )
        if final.group("win"):
            break
    else:
        raise AssertionError("forty hands without a win")
    win = final.group("win")
    # The win stands on the WIN meter; the BET meter keeps the hand's bet.
    meter = reader.item(t["FELTW"] + " ").name
    assert meter == t["FELTW"] + " " + win, (meter, final.group(0))
    print("A win of %s after %d hands" % (win, played))
    mark = len(NEWS)
    press_key(display, "key", "c")
    wait_for("word of the payout",
             lambda: reader.news_after(mark, pattern(t["ACNPAID"], p1=re.escape(win))))

    # The focus on a card that turns insensitive in the draw goes on to another control.
    mark = len(NEWS)
    press_key(display, "key", "Return")
    wait_for("the next deal", lambda: reader.ready()
             and reader.news_after(mark, pattern(t["ACNDEAL"], p1=".*")))
    press_key(display, "key", "Tab")
    focused = lambda: [c for c in children(frame) if state(c, pyatspi.STATE_FOCUSED)]
    card = wait_for("the focus on a card", focused)[0]
    assert card.name.startswith(reader.card_prefix(1)), card.name
    heard = len(EVENTS)
    press(reader.item(t["TIPPL"]))
    moved = wait_for(
        "the focus on another control",
        lambda: reader.ready() and [c for c in focused() if c.name != card.name],
    )
    assert len(moved) == 1 and showing(moved[0]) and state(moved[0], pyatspi.STATE_ENABLED)
    wait_for("word of the focus", lambda: any(
        e[1] in ("focus:", "object:state-changed:focused") and e[3] == 1 and e[2] == moved[0].name
        for e in EVENTS[heard:]))
    print("The focus went on from %s to %s" % (card.name, moved[0].name))


if __name__ == "__main__":
    main()
