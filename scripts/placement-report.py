#!/usr/bin/env python3
"""Where the game's windows first appear under real window managers, as the
window managers' own events tell it.

    scripts/placement-report.py [--starts N] [--game PATH] [WINDOW_MANAGER...]

For each window manager (openbox, xfwm4, kwin_x11, mutter, metacity by
default; each must be installed) and each of N starts (10 by default), the
game runs on a 1280 x 1024 X server of its own (Xvfb) from a fresh folder; F5,
Ctrl+O and Help > About open New Game, Options and About, and Esc closes them.
Meanwhile `xev -root -event substructure` records what the window manager does
with the frames it puts round the game's windows. A window passes when its
frame is mapped once, where it belongs (the main window centred on the screen,
+-2 pixels; each dialog centred on the main window, its top the designed offset
below the main window's top, plus what the main window's title bar has above
the designed 23 pixels), and never moved afterwards. Needs xvfb, xdotool,
x11-utils and dbus (dbus-run-session); the game is build/app/TalvoConcentration
unless --game names another.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "kwin_x11": ["kwin_x11", "--replace"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    "metacity": ["metacity", "--replace", "--sm-disable"],
}
SCREEN = (1280, 1024)
MAIN = " Talvo Concentration"
# Title, the keys that open it from the main window, its offset below the main
# window's top in twips.
DIALOGS = [
    (" New Game", ["F5"], 800),
    (" Options", ["ctrl+o"], 800),
    (" About Talvo Concentration", ["alt+h", "a"], 1360),
]
DESIGNED_TOP = 23
PIXELS_PER_TWIP = 1 / 15


def run(*command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def wait_for(predicate, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    return None


def window_named(title, display):
    pattern = "^" + re.escape(title) + "$"
    result = run("xdotool", "search", "--onlyvisible", "--name", pattern, env=display)
    ids = result.stdout.split()
    return int(ids[0]) if ids else None


def frame_extents(window, display):
    result = run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS", env=display)
    match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", result.stdout)
    return tuple(int(n) for n in match.groups()) if match else (0, 0, 0, 0)


def parse_events(text):
    """The root's substructure events as (kind, fields) in order."""
    events = []
    for block in text.split("\n\n"):
        block = " ".join(block.split())
        match = re.match(r"(\w+) event,", block)
        if not match:
            continue
        fields = dict(re.findall(r"(\w+) (0x[0-9a-f]+)", block))
        geometry = re.search(r"\((-?\d+),(-?\d+)\), width (\d+), height (\d+)", block)
        if geometry:
            fields["rect"] = tuple(int(n) for n in geometry.groups())
        events.append((match.group(1), fields))
    return events


def frame_history(events, client):
    """The frame's rectangles in order: the one it was mapped with first, then
    every later change of place or size while mapped; None when the client was
    never framed and mapped."""
    frame = None
    for kind, fields in events:
        if kind == "ReparentNotify" and int(fields.get("window", "0"), 16) == client:
            frame = int(fields["parent"], 16)
    if frame is None:
        # A window manager that does not reparent maps the client itself.
        frame = client
    rect = None
    history = []
    mapped = False
    for kind, fields in events:
        if int(fields.get("window", "0"), 16) != frame:
            continue
        if kind in ("CreateNotify", "ConfigureNotify") and "rect" in fields:
            if mapped and fields["rect"] != rect:
                history.append(fields["rect"])
            rect = fields["rect"]
        elif kind == "MapNotify" and not mapped:
            mapped = True
            history.append(rect)
    return history if mapped else None


def one_start(manager, game, scratch, display_number):
    display = dict(os.environ, DISPLAY=f":{display_number}")
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"):
        display.pop(name, None)
    processes = []
    results = {}
    try:
        processes.append(subprocess.Popen(
            ["Xvfb", f":{display_number}", "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not wait_for(lambda: run("xdotool", "getdisplaygeometry", env=display).returncode == 0):
            raise RuntimeError("Xvfb did not start")
        home = os.path.join(scratch, "home")
        os.makedirs(home, exist_ok=True)
        wm_env = dict(display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        processes.append(subprocess.Popen(WINDOW_MANAGERS[manager], env=wm_env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not wait_for(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                     env=display).stdout, 20):
            raise RuntimeError(f"{manager} did not take the screen")
        time.sleep(1.0)  # until the window manager has settled
        log = open(os.path.join(scratch, "xev.log"), "w")
        processes.append(subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                          env=display, stdout=log, stderr=subprocess.DEVNULL))
        time.sleep(0.3)
        folder = os.path.join(scratch, "game")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for file in ("TalvoConcentration", "talvo-printing.so"):
            source = os.path.join(os.path.dirname(game), file)
            if os.path.exists(source):
                shutil.copy2(source, folder)
        processes.append(subprocess.Popen([os.path.join(folder, "TalvoConcentration")], env=display,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        main = wait_for(lambda: window_named(MAIN, display))
        if main is None:
            raise RuntimeError("the main window did not open")
        time.sleep(1.0)
        clients = {MAIN: main}
        for title, keys, _ in DIALOGS:
            run("xdotool", "windowactivate", "--sync", str(main), env=display)
            time.sleep(0.3)
            run("xdotool", "key", "--clearmodifiers", *keys, env=display)
            dialog = wait_for(lambda: window_named(title, display))
            if dialog is None:
                raise RuntimeError(f'"{title}" did not open')
            time.sleep(0.8)
            clients[title] = dialog
            results[title + " frame"] = frame_extents(dialog, display)
            run("xdotool", "key", "Escape", env=display)
            wait_for(lambda: window_named(title, display) is None)
            time.sleep(0.3)
        results[MAIN + " frame"] = frame_extents(main, display)
        time.sleep(0.3)
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in reversed(processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
    events = parse_events(open(os.path.join(scratch, "xev.log")).read())
    return {title: frame_history(events, client) for title, client in clients.items()}, results


def judge(histories, frames):
    """Per window: (passed, what was seen)."""
    verdicts = {}
    main = histories.get(MAIN)
    if not main:
        return {MAIN: (False, "never framed")}
    mx, my, mw, mh = main[0]
    centred = (abs(mx - (SCREEN[0] - mw) // 2) <= 2 and abs(my - (SCREEN[1] - mh) // 2) <= 2)
    verdicts[MAIN] = (centred and len(main) == 1, f"{main}")
    main_top_frame = frames[MAIN + " frame"][2]
    taller = max(0, main_top_frame - DESIGNED_TOP)
    for title, _, offset in DIALOGS:
        history = histories.get(title)
        if not history:
            verdicts[title] = (False, "never framed")
            continue
        x, y, w, h = history[0]
        want_x = mx + (mw - w) // 2
        want_y = my + round(offset * PIXELS_PER_TWIP) + taller
        placed = abs(x - want_x) <= 1 and abs(y - want_y) <= 1
        verdicts[title] = (placed and len(history) == 1, f"{history} (wanted {want_x},{want_y})")
    return verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--starts", type=int, default=10)
    parser.add_argument("--game", default="build/app/TalvoConcentration")
    parser.add_argument("managers", nargs="*", default=list(WINDOW_MANAGERS))
    arguments = parser.parse_args()
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)
    game = os.path.abspath(arguments.game)
    failures = 0
    for manager in arguments.managers:
        tally = {}
        for start in range(arguments.starts):
            with tempfile.TemporaryDirectory() as scratch:
                try:
                    histories, frames = one_start(manager, game, scratch, 300 + os.getpid() % 300)
                    verdicts = judge(histories, frames)
                except RuntimeError as error:
                    verdicts = {"start": (False, str(error))}
                    frames = {}
            for title, (passed, seen) in verdicts.items():
                tally.setdefault(title, [0, []])
                if passed:
                    tally[title][0] += 1
                else:
                    tally[title][1].append(f"start {start + 1}: {seen}")
                    failures += 1
            if start == 0:
                print(f"{manager}: frames (left, right, top, bottom): " +
                      ", ".join(f"{t.strip()} {f}" for t, f in sorted(frames.items())))
        for title, (passed, misses) in tally.items():
            print(f"  {title.strip():30} appeared once, where it belongs: {passed}/{arguments.starts}")
            for miss in misses:
                print(f"      {miss}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
