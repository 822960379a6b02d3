#!/usr/bin/env python3
"""What the table costs on the desktop, next to bare Qt programs built by the project.

Under a private Xvfb it measures, in one run so that the ratios hold on any machine:
  - start-up: from starting the program to its first window drawn on the screen, and to the
    table drawn for real (its first frame may be a picture kept from an earlier start; the
    programs print both moments when QUINTARO_REPORT_FIRST_FRAME is set) against an empty Qt
    window's first frame, interleaved runs of three starts: warm (the pictures drawn at an earlier start
    are in the cache), empty cache (as at the first start after an install: the first frames
    made when the game was built are in the game folder) and no frames (an empty cache and a
    game folder without those first frames: the table is drawn from the pictures made when
    the game was built);
  - idle CPU over --idle seconds from /proc: the table visible in the attract mode, the table
    minimised, the table started with "S"; against a bare Qt window of the table's size that
    repaints, 60 times a second, the areas the table repaints in the attract mode (as the
    table reports them with QUINTARO_REPORT_PAINTS set, in a run of its own before). Besides
    the CPU share it counts the program's context switches (its wake-ups) and the X server's
    CPU.

Usage: benchmarks/desktop_costs.py [--build build] [--game FOLDER] [--runs 7] [--idle 30]
(--idle 0 measures the start-ups alone)
Needs Xvfb and libX11 (to mark a window iconic, as a window manager would).
"""
import argparse
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def start_xvfb():
    for number in range(91, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(
            ["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return server, f":{number}"
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
    sys.exit("desktop_costs: no Xvfb display could be started")


class Program:
    """One started program: the game or the empty window, with a settings home of its own.

    The runtime folder is its own too: there the game keeps its one-copy lock, which a game
    the player has open (or another run of this script) would otherwise hold."""

    def __init__(self, command, display, home, cwd, cache=None, report_paints=False):
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(os.environ, DISPLAY=display, QUINTARO_REPORT_FIRST_FRAME="1",
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CACHE_HOME=cache or os.path.join(home, "cache"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        if report_paints:
            env["QUINTARO_REPORT_PAINTS"] = "1"
        self.started = time.monotonic_ns()
        self.process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def moments_ms(self, *names):
        """Wall time and the program's own CPU time to each of the moments it reports by
        name, in ms."""
        moments = {}
        for line in self.process.stdout:
            fields = line.split()
            if fields and fields[0] in names:
                moments[fields[0]] = ((int(fields[1]) - self.started) / 1e6,
                                      int(fields[2]) / 1e6)
                if len(moments) == len(names):
                    return [moments[name] for name in names]
        sys.exit(f"desktop_costs: {self.process.args[0]} ended before drawing its window")

    def first_frame_ms(self):
        """Wall time and the program's own CPU time to its first frame, in ms."""
        return self.moments_ms("first-frame")[0]

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime


def context_switches(pid):
    """Context switches of each of the program's threads, by thread id."""
    counts = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as status:
                counts[task] = sum(int(line.split()[1]) for line in status if line.startswith(
                    ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
        except FileNotFoundError:  # the thread has just ended
            pass
    return counts


def switches_since(pid, before):
    """The switches since `before` of the threads that run now (ended ones are not seen)."""
    now = context_switches(pid)
    return sum(count - before.get(task, 0) for task, count in now.items())


def minimise(display, pid):
    """Marks the program's shown windows iconic and unmaps them, as a window manager does."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           env=dict(os.environ, DISPLAY=display), capture_output=True, text=True)
    windows = [int(w) for w in found.stdout.split()]
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_void_p, ctypes.c_int]
    x11.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    wm_state = x11.XInternAtom(connection, b"WM_STATE", 0)
    iconic = (ctypes.c_long * 2)(3, 0)
    for window in windows:
        x11.XChangeProperty(connection, window, wm_state, wm_state, 32, 0, iconic, 2)
        x11.XUnmapWindow(connection, window)
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)
    return len(windows)


def idle(command, display, cwd, seconds, xvfb, minimised=False, drawn=True):
    with tempfile.TemporaryDirectory() as home:
        program = Program(command, display, home, cwd)
        if drawn:
            program.first_frame_ms()
        if minimised and minimise(display, program.process.pid) == 0:
            sys.exit("desktop_costs: no window to minimise")
        time.sleep(3)  # start-up work and the first animations settle
        pid = program.process.pid
        ticks, switches, server = cpu_ticks(pid), context_switches(pid), cpu_ticks(xvfb.pid)
        time.sleep(seconds)
        ticks = cpu_ticks(pid) - ticks
        switches = switches_since(pid, switches)
        server = cpu_ticks(xvfb.pid) - server
        program.stop()
    to_percent = 100.0 / CLOCK_TICKS / seconds
    return ticks * to_percent, switches / seconds, server * to_percent


def ratio(a, b):
    return f"{a / b:6.2f} x" if b > 0 else "   n/a (yardstick at 0)"


def frameless_game(game_dir, root):
    """A copy of the game folder without the first frames made at build time: the program
    itself copied (it finds its folder from its own path), the rest linked, its modules at
    ../lib as in the build."""
    folder = os.path.join(root, "game")
    os.makedirs(folder)
    for name in os.listdir(game_dir):
        if name == "first-frames":
            continue
        source = os.path.join(game_dir, name)
        if name == "quintaro":
            shutil.copy2(source, folder)
        else:
            os.symlink(source, os.path.join(folder, name))
    os.symlink(os.path.join(os.path.dirname(game_dir), "lib"), os.path.join(root, "lib"))
    return folder


STARTS = {"warm": "warm", "empty cache": "empty cache, first frames in the game folder",
          "no frames": "empty cache, no first frames in the game folder"}


def startups(kind, empty, display, game_dir, runs):
    """Start-up times of the table and the empty window, interleaved; a start with an empty
    cache has a picture cache of its own. Two moments of the table count: its first frame on
    the screen (which may be a picture kept from an earlier start) and the table drawn for
    real. The CPU time is the programs' own, which other work on the machine leaves alone: the
    steadier figure on a busy machine."""
    print(f"{STARTS[kind]}: start-up to the first drawn window, {runs} runs each, "
          "interleaved (ms)")
    times = {"first frame": [], "table drawn": [], "empty": []}
    with tempfile.TemporaryDirectory() as home:  # one player: later starts are warm
        if kind == "no frames":
            game_dir = frameless_game(game_dir, home)
        game = [os.path.join(game_dir, "quintaro")]
        for run in range(runs + 1):
            for name, command in (("table", game), ("empty", empty)):
                with tempfile.TemporaryDirectory() as cache:
                    program = Program(command, display, home, game_dir,
                                      None if kind == "warm" else cache)
                    if name == "table":
                        elapsed = program.moments_ms("first-frame", "table-drawn")
                    else:
                        elapsed = [program.first_frame_ms()]
                    # A player's session lasts beyond its first frame: what a start keeps for
                    # the next one (pictures, the first frame) is written by then.
                    time.sleep(1)
                    program.stop()
                if run > 0:  # the first start makes the settings (and the warm cache)
                    if name == "table":
                        times["first frame"].append(elapsed[0])
                        times["table drawn"].append(elapsed[1])
                    else:
                        times["empty"].append(elapsed[0])
    for measure, index in (("wall", 0), ("CPU", 1)):
        empty_ = [t[index] for t in times["empty"]]
        print(f"  {measure:4} empty window median {statistics.median(empty_):7.1f} "
              f"(min {min(empty_):.1f})")
        for moment in ("first frame", "table drawn"):
            table = [t[index] for t in times[moment]]
            pairs = statistics.median(a / b for a, b in zip(table, empty_))
            print(f"       {moment:11} median {statistics.median(table):7.1f} "
                  f"(min {min(table):.1f})   / empty: {pairs:.2f} x")


def attract_paints(game, display, cwd, seconds, areas_file):
    """The areas the table repaints in the attract mode over some seconds, written to
    areas_file as the table reports them; returns the paints a second and the pixels a
    second they cover."""
    with tempfile.TemporaryDirectory() as home:
        program = Program(game, display, home, cwd, report_paints=True)
        program.first_frame_ms()
        lines, collecting = [], threading.Event()

        def read():
            for line in program.process.stdout:
                if collecting.is_set() and line.startswith("paint "):
                    lines.append(line)

        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        time.sleep(3)  # start-up work and the first animations settle
        collecting.set()
        time.sleep(seconds)
        collecting.clear()
        program.stop()
        reader.join(5)
    if not lines:
        sys.exit("desktop_costs: the table repainted nothing in the attract mode")
    with open(areas_file, "w") as out:
        out.writelines(lines)
    pixels = sum(int(w) * int(h) for line in lines
                 for w, h in (rect.split(",")[2:] for rect in line.split()[1:]))
    return len(lines) / seconds, pixels / seconds


def startup_instructions(kind, empty, display, game_dir):
    """Instructions to the first frame and to the table drawn, counted by callgrind, which a
    busy machine does not change: one start of each program after a first one that makes the
    settings (and, warm, the cache)."""
    counts = {}
    with tempfile.TemporaryDirectory() as home:
        if kind == "no frames":
            game_dir = frameless_game(game_dir, home)
        game = [os.path.join(game_dir, "quintaro")]
        for run in range(2):
            for name, command, moments in (("table", game, ("first-frame", "table-drawn")),
                                           ("empty", empty, ("first-frame",))):
                with tempfile.TemporaryDirectory() as cache:
                    out = os.path.join(cache, "callgrind.out")
                    # The count is dumped as each moment is printed.
                    program = Program(["valgrind", "--tool=callgrind",
                                       f"--callgrind-out-file={out}",
                                       "--dump-after=*PrintMoment*"] + command, display, home,
                                      game_dir, None if kind == "warm" else cache)
                    program.moments_ms(*moments)
                    time.sleep(1)
                    program.stop()
                    dumps = sorted((f for f in os.listdir(cache) if f.startswith("callgrind.out.")),
                                   key=lambda f: int(f.rsplit(".", 1)[1]))
                    total = 0
                    for moment, dump in zip(moments, dumps):
                        with open(os.path.join(cache, dump)) as lines:
                            # Each dump counts from the one before.
                            total += next(int(line.split()[1]) for line in lines
                                          if line.startswith("totals:"))
                        counts[(name, moment)] = total
    empty_ = counts[("empty", "first-frame")]
    print(f"  instructions: empty window {empty_ / 1e6:7.1f} M; "
          f"table first frame {counts[('table', 'first-frame')] / 1e6:7.1f} M "
          f"({counts[('table', 'first-frame')] / empty_:.2f} x), "
          f"table drawn {counts[('table', 'table-drawn')] / 1e6:7.1f} M "
          f"({counts[('table', 'table-drawn')] / empty_:.2f} x)")


def instructions_per_frame(command, display, cwd, seconds):
    """Instructions the program runs a frame: counted by callgrind over some seconds once it
    has settled, divided by the repaints it reports over the same time."""
    with tempfile.TemporaryDirectory() as home:
        counts = os.path.join(home, "callgrind.out")
        program = Program(["valgrind", "--tool=callgrind", "--instr-atstart=no",
                           f"--callgrind-out-file={counts}"] + command, display, home, cwd,
                          report_paints=True)
        program.first_frame_ms()
        paints, collecting = [0], threading.Event()

        def read():
            for line in program.process.stdout:
                if collecting.is_set() and line.startswith("paint "):
                    paints[0] += 1

        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        time.sleep(5)  # start-up work and the first animations settle, slowly under valgrind
        pid = str(program.process.pid)
        subprocess.run(["callgrind_control", "-i", "on", pid], capture_output=True, check=True)
        collecting.set()
        time.sleep(seconds)
        subprocess.run(["callgrind_control", "-i", "off", pid], capture_output=True, check=True)
        collecting.clear()
        program.stop()
        reader.join(5)
        with open(counts) as out:
            total = next(int(line.split()[1]) for line in out if line.startswith("totals:"))
    if paints[0] == 0:
        sys.exit(f"desktop_costs: {command[0]} repainted nothing under callgrind")
    return total / paints[0], paints[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the CMake build folder")
    parser.add_argument("--game", help="the game folder to measure (default: BUILD/game)")
    parser.add_argument("--runs", type=int, default=7, help="start-ups of each program")
    parser.add_argument("--idle", type=float, default=30, help="seconds of each idle measure")
    parser.add_argument("--frames", type=float, default=20,
                        help="seconds of counting each program's instructions a frame under "
                             "callgrind; 0: no instructions are counted, at the starts either")
    args = parser.parse_args()
    game_dir = os.path.abspath(args.game or os.path.join(args.build, "game"))
    game = [os.path.join(game_dir, "quintaro")]
    bare = os.path.abspath(os.path.join(args.build, "benchmarks"))
    empty = [os.path.join(bare, "quintaro-empty-window")]
    repaint = os.path.join(bare, "quintaro-repaint-window")
    for program in (game[0], empty[0], repaint):
        if not os.access(program, os.X_OK):
            sys.exit(f"desktop_costs: build {program} first")

    xvfb, display = start_xvfb()
    try:
        for kind in STARTS:
            startups(kind, empty, display, game_dir, args.runs)
            if args.frames > 0:
                startup_instructions(kind, empty, display, game_dir)
        if args.idle <= 0:
            return

        with tempfile.TemporaryDirectory() as folder:
            areas = os.path.join(folder, "attract-paints")
            paints, pixels = attract_paints(game, display, game_dir, min(args.idle, 10), areas)
            print(f"\nthe attract mode repaints {paints:.1f} times a second, "
                  f"{pixels / 1e6:.2f} M pixels a second")
            print(f"idle over {args.idle:g} s: CPU % of one core, wake-ups/s, X server CPU %")
            cases = [
                ("table visible", game, False, True),
                ("table minimised", game, True, True),
                ('table started with "S"', game + ["S"], False, False),
                ("bare repaint at 60 fps", [repaint, areas], False, True),
            ]
            results = {}
            for name, command, minimised, drawn in cases:
                results[name] = idle(command, display, game_dir, args.idle, xvfb, minimised,
                                     drawn)
                cpu, wakeups, server = results[name]
                print(f"  {name:24} {cpu:6.2f} %  {wakeups:8.1f}/s  X {server:5.2f} %")
            print("\nagainst the bare repaint of the same areas at 60 fps (CPU, wake-ups, X CPU)")
            yardstick = results["bare repaint at 60 fps"]
            for name in ("table visible", "table minimised", 'table started with "S"'):
                print(f"  {name:24} " + "  ".join(ratio(results[name][i], yardstick[i])
                                                  for i in range(3)))
            if args.frames > 0:
                print(f"\ninstructions a frame under callgrind over {args.frames:g} s")
                table = instructions_per_frame(game, display, game_dir, args.frames)
                bare = instructions_per_frame([repaint, areas], display, game_dir, args.frames)
                for name, (count, frames) in (("attract mode", table), ("bare repaint", bare)):
                    print(f"  {name:24} {count / 1e6:7.3f} M  ({frames} frames)")
                print(f"  attract mode / bare repaint: {table[0] / bare[0]:.2f} x")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
