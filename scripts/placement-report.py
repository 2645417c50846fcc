#!/usr/bin/env python3
"""Where the game's windows first appear under real window managers, as the
window managers' own events tell it.

    scripts/placement-report.py [--starts N] [--game PATH] [WINDOW_MANAGER...]

For each window manager (openbox, xfwm4 with its compositor on, kwin_x11,
mutter, metacity by default; each must be installed; any that
scripts/lib/x_session.py starts, by its name there) and each of N starts (10 by
default), the game runs on a 1280 x 1024 X server of its own (Xvfb, in a
session of its own with a session bus) from a fresh folder; F5,
Ctrl+O and Help > About open New Game, Options and About, and Esc closes them.
Meanwhile `xev -root -event substructure` records what the window manager does
with the frames it puts round the game's windows. A window passes when its
frame is mapped once, where it belongs (the main window centred on the screen,
+-2 pixels; each dialog centred on the main window, its top the designed offset
below the main window's top, plus what the main window's title bar has above
the designed 23 pixels), and never moved afterwards. Then F5 and Enter deal a
4 X 4 game and two squares are clicked: the first result pop-up must appear
once, where it belongs, and below the board (its top at or below the bottom of
the last row of squares). Needs xvfb, xdotool,
x11-utils and dbus-daemon; the game is build/app/TalvoConcentration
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

# The session harness beside this script, imported without leaving compiled
# files in the source folder.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from x_session import WINDOW_MANAGERS, XSession  # noqa: E402

MANAGERS = ["openbox", "xfwm4_compositing", "kwin_x11", "mutter", "metacity"]
SCREEN = (1280, 1024)
MAIN = " Talvo Concentration"


def design_places():
    """The design's places of the windows and the board, as the game has
    them: core/design_places.conf, NAME=VALUE a line."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "core",
                        "design_places.conf")
    places = {}
    with open(path, encoding="utf-8") as conf:
        for line in conf:
            name, equals, value = line.strip().partition("=")
            if equals and not name.startswith("#"):
                places[name] = int(value)
    return places


PLACES = design_places()
# Title, the keys that open it from the main window, its offset below the main
# window's top in twips.
DIALOGS = [
    (" New Game", ["F5"], PLACES["DIALOG_BELOW_MAIN_TOP_TWIPS"]),
    (" Options", ["ctrl+o"], PLACES["DIALOG_BELOW_MAIN_TOP_TWIPS"]),
    (" About Talvo Concentration", ["alt+h", "a"], PLACES["ABOUT_BELOW_MAIN_TOP_TWIPS"]),
]
POPUP = (" Match = Yes", " Match = No")
POPUP_OFFSET = PLACES["POPUP_BELOW_MAIN_TOP_TWIPS"]
# The 4 X 4 board in the client area below the menu bar: squares 1 and 2, and
# the bottom of the last row.
CLIENT_HEIGHT = PLACES["MAIN_CLIENT_HEIGHT_PIXELS"]
SQUARE = (PLACES["BOARD_SIDE_PIXELS"] - 3 * PLACES["SQUARE_GAP_PIXELS"]) // 4
SQUARES = [(PLACES["BOARD_LEFT_PIXELS"] + column * (SQUARE + PLACES["SQUARE_GAP_PIXELS"])
            + SQUARE // 2, PLACES["BOARD_TOP_PIXELS"] + SQUARE // 2) for column in (0, 1)]
BOARD_BOTTOM = PLACES["BOARD_TOP_PIXELS"] + 4 * SQUARE + 3 * PLACES["SQUARE_GAP_PIXELS"]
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


def top_level_of(window, display):
    """The window's ancestor that is a child of the root: its frame."""
    while True:
        tree = run("xwininfo", "-tree", "-id", str(window), env=display).stdout
        root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
        if not root or not parent or parent.group(1) == root.group(1):
            return window
        window = int(parent.group(1), 16)


def client_place(window, display):
    """The client's absolute place on the screen and its size."""
    info = run("xwininfo", "-id", str(window), env=display).stdout
    values = [re.search(pattern, info) for pattern in
              (r"Absolute upper-left X:\s+(-?\d+)", r"Absolute upper-left Y:\s+(-?\d+)",
               r"\n\s+Width:\s+(\d+)", r"\n\s+Height:\s+(\d+)")]
    return tuple(int(v.group(1)) for v in values) if all(values) else None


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


def frame_history(events, client, frame):
    """The client's size, and its frame's rectangles in order: the one it was
    mapped with first, then every later change of place or size while mapped;
    None when the frame was never mapped."""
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
        elif kind == "UnmapNotify" and mapped:
            break  # closed
    return history if mapped else None


def client_places(size, history, extents):
    """Where the client stood inside each of its frame's rectangles. A frame
    window may be larger than the frame the window manager publishes (room
    for shadows and resize handles, alike on either side), and a compositing
    window manager may map it at the client's size before decorating it."""
    left, right, top, bottom = extents
    places = []
    for x, y, w, h in history:
        if w < size[0] or h < size[1]:
            continue  # a frame mapped before it is sized, not yet drawn
        if (w, h) == tuple(size):
            places.append((x, y))
        else:
            spare_x = (w - size[0] - left - right) // 2
            spare_y = (h - size[1] - top - bottom) // 2
            places.append((x + spare_x + left, y + spare_y + top))
    return places


def one_start(manager, game, scratch):
    results = {}
    with XSession(manager, screen=SCREEN) as session:
        display = session.env
        time.sleep(1.0)  # until the window manager has settled
        with open(os.path.join(scratch, "xev.log"), "w") as log:
            session.spawn(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                          stdout=log, stderr=subprocess.DEVNULL)
        time.sleep(0.3)
        folder = os.path.join(scratch, "game")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for file in ("TalvoConcentration", "talvo-printing.so"):
            source = os.path.join(os.path.dirname(game), file)
            if os.path.exists(source):
                shutil.copy2(source, folder)
        session.spawn([os.path.join(folder, "TalvoConcentration")],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        main = wait_for(lambda: window_named(MAIN, display))
        if main is None:
            raise RuntimeError("the main window did not open")
        time.sleep(1.0)
        clients = {MAIN: main}
        framed = {MAIN: top_level_of(main, display)}
        results[MAIN + " place"] = client_place(main, display)
        for title, keys, _ in DIALOGS:
            run("xdotool", "windowactivate", "--sync", str(main), env=display)
            time.sleep(0.3)
            run("xdotool", "key", "--clearmodifiers", *keys, env=display)
            dialog = wait_for(lambda: window_named(title, display))
            if dialog is None:
                raise RuntimeError(f'"{title}" did not open')
            time.sleep(0.8)
            clients[title] = dialog
            framed[title] = top_level_of(dialog, display)
            results[title + " frame"] = frame_extents(dialog, display)
            results[title + " place"] = client_place(dialog, display)
            run("xdotool", "key", "Escape", env=display)
            wait_for(lambda: window_named(title, display) is None)
            time.sleep(0.3)
        # A deal, two squares, the first pop-up.
        run("xdotool", "windowactivate", "--sync", str(main), env=display)
        time.sleep(0.3)
        run("xdotool", "key", "--clearmodifiers", "F5", env=display)
        if wait_for(lambda: window_named(DIALOGS[0][0], display)):
            time.sleep(0.5)
            run("xdotool", "key", "Return", env=display)
            wait_for(lambda: window_named(DIALOGS[0][0], display) is None)
            time.sleep(0.5)
            x, y, w, h = client_place(main, display)
            results["board top"] = y + h - CLIENT_HEIGHT
            for dx, dy in SQUARES:
                run("xdotool", "mousemove", "--sync", str(x + dx), str(y + h - CLIENT_HEIGHT + dy), "click", "1",
                    env=display)
                time.sleep(0.3)
            found = wait_for(lambda: next(((t, i) for t in POPUP
                                            if (i := window_named(t, display))), None))
            if found:
                title, popup = found
                time.sleep(0.8)
                clients["pop-up"] = popup
                framed["pop-up"] = top_level_of(popup, display)
                results["pop-up frame"] = frame_extents(popup, display)
                results["pop-up place"] = client_place(popup, display)
            # The pop-ups of the player's and the computer's pairs.
            for _ in range(2):
                for t in POPUP:
                    if window_named(t, display):
                        run("xdotool", "key", "Return", env=display)
                        time.sleep(0.8)
        results[MAIN + " frame"] = frame_extents(main, display)
        time.sleep(0.3)
    if os.environ.get("TALVO_PLACEMENT_LOGS"):
        shutil.copy(os.path.join(scratch, "xev.log"),
                    os.path.join(os.environ["TALVO_PLACEMENT_LOGS"], f"{manager}-{time.time():.0f}.log"))
    events = parse_events(open(os.path.join(scratch, "xev.log")).read())
    return ({title: frame_history(events, client, framed[title]) for title, client in clients.items()},
            results)


def judge(histories, frames):
    """Per window: (passed, what was seen)."""
    verdicts = {}
    outers = {}
    for title, history in histories.items():
        if not history or not frames.get(title + " place"):
            continue
        x, y, *size = frames[title + " place"]
        extents = frames[title + " frame"]
        places = client_places(size, history, extents)
        outers[title] = (x - extents[0], y - extents[2], size[0] + extents[0] + extents[1],
                         size[1] + extents[2] + extents[3], len(set(places)) == 1, places)
    if MAIN not in outers:
        return {MAIN: (False, "never framed")}
    mx, my, mw, mh, still, places = outers[MAIN]
    centred = (abs(mx - (SCREEN[0] - mw) // 2) <= 2 and abs(my - (SCREEN[1] - mh) // 2) <= 2)
    verdicts[MAIN] = (centred and still, f"outer {mx},{my} {mw}x{mh}; client at {places}")
    taller = max(0, frames[MAIN + " frame"][2] - DESIGNED_TOP)
    for title, _, offset in DIALOGS:
        if title not in outers:
            verdicts[title] = (False, "never framed")
            continue
        x, y, w, h, still, places = outers[title]
        want_x = mx + (mw - w) // 2
        want_y = my + round(offset * PIXELS_PER_TWIP) + taller
        placed = abs(x - want_x) <= 1 and abs(y - want_y) <= 1
        verdicts[title] = (placed and still,
                           f"outer {x},{y} (wanted {want_x},{want_y}); client at {places}")
    if "pop-up" not in outers:
        verdicts["pop-up"] = (False, "no pop-up")
    else:
        x, y, w, h, still, places = outers["pop-up"]
        want_x = mx + (mw - w) // 2
        want_y = my + round(POPUP_OFFSET * PIXELS_PER_TWIP) + taller
        placed = abs(x - want_x) <= 1 and abs(y - want_y) <= 1
        below = y >= frames["board top"] + BOARD_BOTTOM
        verdicts["pop-up"] = (placed and still and below,
                              f"outer {x},{y} (wanted {want_x},{want_y}), "
                              f"{y - frames['board top'] - BOARD_BOTTOM} px below the board; "
                              f"client at {places}")
    return verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--starts", type=int, default=10)
    parser.add_argument("--game", default="build/app/TalvoConcentration")
    parser.add_argument("managers", nargs="*", default=MANAGERS)
    arguments = parser.parse_args()
    known = [name for name in WINDOW_MANAGERS if name != "none"]
    for manager in arguments.managers:
        if manager not in known:
            parser.error(f"unknown window manager {manager}: one of {', '.join(known)}")
    game = os.path.abspath(arguments.game)
    failures = 0
    for manager in arguments.managers:
        tally = {}
        for start in range(arguments.starts):
            with tempfile.TemporaryDirectory() as scratch:
                try:
                    histories, frames = one_start(manager, game, scratch)
                    verdicts = judge(histories, frames)
                except RuntimeError as error:
                    verdicts = {"start": (False, str(error))}
                    frames = {}
            if os.environ.get("TALVO_PLACEMENT_VERBOSE"):
                for title, (passed, seen) in verdicts.items():
                    print(f"    start {start + 1}: {title.strip()}: {seen}")
            for title, (passed, seen) in verdicts.items():
                tally.setdefault(title, [0, []])
                if passed:
                    tally[title][0] += 1
                else:
                    tally[title][1].append(f"start {start + 1}: {seen}")
                    failures += 1
            if start == 0 and frames:
                print(f"{manager}: frames (left, right, top, bottom): " +
                      ", ".join(f"{t.strip()[:-6]} {f}" for t, f in sorted(frames.items())
                                if t.endswith(" frame")))
        for title, (passed, misses) in tally.items():
            what = ("appeared once, where it belongs, below the board" if title == "pop-up"
                    else "appeared once, where it belongs")
            print(f"  {title.strip():30} {what}: {passed}/{arguments.starts}")
            for miss in misses:
                print(f"      {miss}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
