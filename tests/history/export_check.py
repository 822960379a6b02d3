#!/usr/bin/env python3
"""Plays a seeded session with quintaro-cli, then reads `quintaro-cli history --csv` back with
Python's csv module (strict RFC 4180 reading) and `--json` with its json module, and compares
both with the rows the sqlite3 module reads from the history file."""
import csv
import io
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

cli, game_folder = sys.argv[1], sys.argv[2]

with tempfile.TemporaryDirectory(prefix="quintaro-export-") as root:
    env = dict(os.environ, XDG_CONFIG_HOME=root + "/config", XDG_DATA_HOME=root + "/data")
    script = "close Info\npress ImgButNew\n"
    script += "press ImgButGioca\npress ImgButGioca\npress ImgButRaddNo\n" * 30
    subprocess.run([cli, "--folder", game_folder, "--seed", "11"], input=script, text=True,
                   env=env, check=True, stdout=subprocess.DEVNULL)

    def history(*args):
        return subprocess.run([cli, "history", *args], env=env, check=True,
                              capture_output=True).stdout.decode()

    db = sqlite3.connect(root + "/data/quintaro/history.sqlite3")
    db.row_factory = sqlite3.Row
    rows = [dict(r) for r in db.execute("SELECT * FROM hands ORDER BY id")]
    assert len(rows) == 30, len(rows)

    text = history("--csv")
    assert text.endswith("\r\n"), "lines end in CRLF"
    records = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    header, body = records[0], records[1:]
    # The database's columns, then the cards as a player reads them.
    assert header == list(rows[0].keys()) + ["dealt_cards", "final_cards"], header
    assert len(body) == len(rows), len(body)
    ranks = {1: "A", 11: "J", 12: "Q", 13: "K"}
    suits = {1: "\u2665", 2: "\u2666", 3: "\u2663", 4: "\u2660"}

    def names(codes):
        return " ".join(ranks.get(int(c) % 100, str(int(c) % 100)) + suits[int(c) // 100]
                        for c in codes.split(" "))

    for fields, row in zip(body, rows):
        for name, field in zip(header, fields):
            if name.endswith("_cards"):
                assert field == names(row[name[:-len("_cards")]]), (name, field)
                continue
            value = row[name]
            if isinstance(value, float):
                assert float(field) == value, (name, field, value)
            else:
                assert field == str(value), (name, field, value)

    newest = list(csv.reader(io.StringIO(history("--csv", "--limit", "5"), newline=""),
                             strict=True))[1:]
    assert [r[0] for r in newest] == [str(r["id"]) for r in rows[-5:]], newest

    objects = json.loads(history("--json"))
    assert objects == rows, "the JSON export differs from the database"

print("csv and json exports match the", len(rows), "rows of the database")
