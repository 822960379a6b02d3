#!/usr/bin/env python3
"""The history's exports next to the sqlite3 shell writing the same rows as CSV.

For histories of 10^3 and 10^6 made-up hands it runs, interleaved and in one run so that the
ratios hold on any machine:
  - quintaro-cli history --csv
  - quintaro-cli history --json
  - sqlite3 -csv -header HISTORY "SELECT * FROM hands ORDER BY id" (the yardstick)
each writing to /dev/null, and prints the medians of each program's CPU time (user and
system, its own: what other work on the machine leaves alone) and wall time, and the ratios
of the exports to the yardstick.

The histories are made once by quintaro-history-maker and kept in $TMPDIR/quintaro-export-bench.

Usage: benchmarks/export_costs.py [--build build] [--runs 5] [--sizes 1000,1000000] [--cli PATH]
Needs the sqlite3 shell (Debian's package sqlite3).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def history_of(maker, count):
    folder = os.path.join(tempfile.gettempdir(), "quintaro-export-bench")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"{count}.sqlite3")
    made = path + ".made"
    if not os.path.exists(made):
        if os.path.exists(path):
            os.remove(path)
        print(f"making a history of {count} hands in {path}", flush=True)
        subprocess.run([maker, str(count), path], check=True)
        open(made, "w").close()
    return path


def timed(command, env):
    """CPU seconds (user and system) and wall seconds of one run writing to /dev/null."""
    started = time.monotonic()
    with open(os.devnull, "wb") as sink:
        process = subprocess.Popen(command, env=env, stdout=sink, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - started
        errors = process.stderr.read().decode()
        process.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"export_costs: {' '.join(command)} failed: {errors}")
    return usage.ru_utime + usage.ru_stime, wall


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the CMake build folder")
    parser.add_argument("--runs", type=int, default=5, help="runs of each program")
    parser.add_argument("--sizes", default="1000,1000000", help="hands in each history")
    parser.add_argument("--cli", help="the quintaro-cli to measure (default: BUILD/game's)")
    args = parser.parse_args()
    cli = os.path.abspath(args.cli or os.path.join(args.build, "game", "quintaro-cli"))
    maker = os.path.abspath(os.path.join(args.build, "benchmarks", "quintaro-history-maker"))
    for program in (cli, maker):
        if not os.access(program, os.X_OK):
            sys.exit(f"export_costs: build {program} first")
    sqlite3 = shutil.which("sqlite3")
    if sqlite3 is None:
        sys.exit("export_costs: needs the sqlite3 shell (apt-get install sqlite3)")

    for count in (int(size) for size in args.sizes.split(",")):
        path = history_of(maker, count)
        with tempfile.TemporaryDirectory(prefix="quintaro-export-") as home:
            os.makedirs(os.path.join(home, "data", "quintaro"))
            os.symlink(path, os.path.join(home, "data", "quintaro", "history.sqlite3"))
            env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"))
            programs = {
                "sqlite3 -csv": [sqlite3, "-csv", "-header", path,
                                 "SELECT * FROM hands ORDER BY id"],
                "history --csv": [cli, "history", "--csv"],
                "history --json": [cli, "history", "--json"],
            }
            times = {name: [] for name in programs}
            for run in range(args.runs + 1):
                for name, command in programs.items():
                    measured = timed(command, env)
                    if run > 0:  # the first run brings the file into the page cache
                        times[name].append(measured)
        print(f"{count} hands, {args.runs} runs each, interleaved (ms)")
        yardstick = times["sqlite3 -csv"]
        for name, measured in times.items():
            line = f"  {name:15}"
            for measure, index in (("CPU", 0), ("wall", 1)):
                median = statistics.median(m[index] for m in measured)
                ratio = statistics.median(m[index] / y[index] for m, y in zip(measured, yardstick))
                line += f"   {measure} {median * 1e3:8.1f} ({ratio:.2f} x)"
            print(line)


if __name__ == "__main__":
    main()
