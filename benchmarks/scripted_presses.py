#!/usr/bin/env python3
"""Presses per CPU second of a scripted game through quintaro-cli, with the hand history
written and with a history that cannot be opened (so nothing is judged or written).

The script deals, draws and collects hand after hand (three presses a hand, no holds), with a
restart every 20 hands so that the credit never runs out; the restart's question whether to
save the game first is answered no, as the saved game is not what is measured. The CPU time is
the child's user and system time from the kernel, so the figure holds on a loaded machine; runs
of the two kinds are interleaved and the median is printed.

Usage: benchmarks/scripted_presses.py [--build build] [--hands 20000] [--runs 3]
"""
import argparse
import os
import statistics
import subprocess
import tempfile


def session_script(hands):
    lines = ["close Info", "press ImgButNew"]
    for hand in range(hands):
        lines += ["press ImgButGioca", "press ImgButGioca", "press ImgButRaddNo"]
        if hand % 20 == 19:
            lines += ["answer no", "menu mnurestart"]
    return "\n".join(lines) + "\n"


def cpu_seconds(cli, game, script, data_home, config_home):
    env = dict(os.environ, XDG_CONFIG_HOME=config_home, XDG_DATA_HOME=data_home)
    process = subprocess.Popen([cli, "--folder", game, "--seed", "7", script], env=env,
                               stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"scripted_presses: quintaro-cli failed with status {status}")
    return usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--hands", type=int, default=20000)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    cli = os.path.join(args.build, "game", "quintaro-cli")
    game = os.path.join(args.build, "game")

    with tempfile.TemporaryDirectory(prefix="quintaro-presses-") as root:
        script = os.path.join(root, "session.txt")
        text = session_script(args.hands)
        with open(script, "w") as file:
            file.write(text)
        presses = text.count("\npress ")
        times = {"history written": [], "no history": []}
        for run in range(args.runs):
            for kind in times:
                home = os.path.join(root, f"{kind}-{run}")
                # A data folder below a plain file cannot be made: the history stays closed.
                if kind == "no history":
                    open(home, "w").close()
                data_home = os.path.join(home, "data")
                times[kind].append(cpu_seconds(cli, game, script, data_home, root + "/config"))
        for kind, seconds in times.items():
            median = statistics.median(seconds)
            print(f"{kind}: {presses} presses, {median:.3f} s CPU (median of {args.runs}), "
                  f"{presses / median:,.0f} presses per CPU second")


if __name__ == "__main__":
    main()
