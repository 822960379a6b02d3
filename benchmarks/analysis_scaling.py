#!/usr/bin/env python3
"""How `quintaro-cli analyze` scales with the processors it may run on.

Runs the whole-paytable analysis under taskset on 1, 2 and 4 of the processors this script
may use (and on all of them), interleaved and in one run so that the ratios hold on any
machine, and prints for each the median wall time, the median CPU time (user and system) and
the speed-up: the wall time on one processor over the wall time on n, of the medians and of
the best runs (on a busy machine the best run is the one the others disturbed least). The analysis starts one
thread per processor it may run on, so each run shares its work out over exactly n.

Usage: benchmarks/analysis_scaling.py [--build build] [--runs 9]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def timed(command):
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - started
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"analysis_scaling: {' '.join(command)} failed")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the CMake build folder")
    parser.add_argument("--runs", type=int, default=9, help="runs on each number of processors")
    args = parser.parse_args()
    cli = os.path.abspath(os.path.join(args.build, "game", "quintaro-cli"))
    if not os.access(cli, os.X_OK):
        sys.exit(f"analysis_scaling: build {cli} first")
    allowed = sorted(os.sched_getaffinity(0))
    counts = [n for n in (1, 2, 4) if n <= len(allowed)]
    if len(allowed) not in counts:
        counts.append(len(allowed))
    times = {n: [] for n in counts}
    for run in range(args.runs + 1):
        for n in counts:
            cpus = ",".join(str(cpu) for cpu in allowed[:n])
            measured = timed(["taskset", "-c", cpus, cli, "analyze"])
            if run > 0:  # the first run brings the program into the page cache
                times[n].append(measured)
    print(f"quintaro-cli analyze, {args.runs} runs on each number of processors, "
          "interleaved (ms)")
    one = statistics.median(wall for wall, _ in times[1])
    best_one = min(wall for wall, _ in times[1])
    for n in counts:
        wall = statistics.median(w for w, _ in times[n])
        best = min(w for w, _ in times[n])
        cpu = statistics.median(c for _, c in times[n])
        print(f"  {n:3} processors   wall {wall * 1e3:7.1f} (best {best * 1e3:6.1f})"
              f"   CPU {cpu * 1e3:7.1f}   speed-up {one / wall:.2f} x (best runs {best_one / best:.2f} x)")

if __name__ == "__main__":
    main()
