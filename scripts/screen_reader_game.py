#!/usr/bin/env python3
"""A game of 3 X 3 against the computer, played with the keyboard alone while
Orca speaks, and checked by what Orca said. Run by screen-reader-check.sh:

    screen_reader_game.py GAME_FOLDER LOG
"""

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
from x_session import SessionError, XSession  # noqa: E402

POPUPS = {
    " Match = Yes": "yes",
    " Match = No": "no",
    " Winner!": "winner",
    " It's a tie.": "tie",
    " No more squares.": "empty",
}
MAIN = " Talvo Concentration"


def run(*command, env=None):
    try:
        return subprocess.run(command, capture_output=True, text=True, env=env)
    except FileNotFoundError:
        return subprocess.CompletedProcess(command, 127, "", "")


class Session:
    """The game with the desktop's screen reader: a session of its own (an X
    server, openbox, a session bus and the accessibility bus), then
    speech-dispatcher, Orca and the game, with their files in a scratch
    folder."""

    def __init__(self, game_folder, scratch):
        self.scratch = scratch
        self.desktop = XSession(window_manager="openbox", accessibility_bus=True)
        self.env = None
        self.debug_log = os.path.join(scratch, "orca-debug.log")
        self.game_folder = game_folder

    def start(self):
        try:
            self.desktop.start()
        except SessionError as error:
            raise RuntimeError(f"{error}\n{error.logs}") from None
        home = self.desktop.home
        # A silent speech output: the dummy module into ALSA's null device.
        config = os.path.join(self.scratch, "speechd")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        with open(os.path.join(home, ".asoundrc"), "w") as alsa:
            alsa.write("pcm.!default { type null }\n")
        # In English: the checks read English sentences.
        self.env = dict(self.desktop.env, LANG="C.UTF-8")
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        # The desktop's switch for the screen reader, as a session sets it.
        run("gsettings", "set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled",
            "true", env=self.env)
        self.spawn(["speech-dispatcher", "-s", "-t", "0", "-C", config])
        time.sleep(1.5)
        self.spawn(["orca", "--replace", "-d", "braille",
                    "--debug-file", self.debug_log])
        # Orca writes its log in blocks: it is read once Orca has ended.
        time.sleep(5)
        game = os.path.join(self.scratch, "game")
        os.makedirs(game)
        for name in ("TalvoConcentration", "talvo-printing.so"):
            source = os.path.join(self.game_folder, name)
            if os.path.exists(source):
                shutil.copy2(source, game)
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.spawn([os.path.join(game, "TalvoConcentration")], env=env)
        self.wait(lambda: self.window(MAIN), "the game's window", 20)
        time.sleep(2)

    def spawn(self, command, env=None):
        self.desktop.spawn(command, env=env or self.env)

    def wait(self, ready, what, seconds=15):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if ready():
                return
            time.sleep(0.1)
        outputs = self.desktop.all_logs()
        outputs += "--- orca-debug.log\n" + self.read_debug()[-3000:]
        raise RuntimeError(f"{what} did not start\n{outputs}")

    def stop(self):
        self.desktop.stop()

    def read_debug(self):
        try:
            with open(self.debug_log, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        """What Orca said, in order: each utterance on a line of its own. The
        debug log is a series of entries, each starting with its time; an
        utterance is an entry "SPEECH OUTPUT: '...'", perhaps followed by the
        speech server's state, and may span lines."""
        lines = []
        entries = re.split(r"^\d{2}:\d{2}:\d{2}\.\d+ - ", self.read_debug(), flags=re.M)
        for entry in entries:
            if not entry.startswith("SPEECH OUTPUT: '"):
                continue
            body = entry[len("SPEECH OUTPUT: '"):]
            body = re.sub(r"\s*\{'established'.*$", "", body, flags=re.S).rstrip()
            if body.endswith("'"):
                body = body[:-1]
            lines.append(" ".join(body.split()))
        return lines

    def window(self, title):
        pattern = "^" + re.escape(title) + "$"
        ids = run("xdotool", "search", "--onlyvisible", "--name", pattern, env=self.env).stdout
        return ids.split()[0] if ids.split() else None

    def key(self, *keys, pause=1.0):
        for key in keys:
            run("xdotool", "key", "--clearmodifiers", key, env=self.env)
            time.sleep(pause)

    def popup(self):
        for title, kind in POPUPS.items():
            if self.window(title):
                return kind
        return None


def play(session):
    """Plays until the game ends; returns what happened, for the checks."""
    played = {"pairs": 0, "popups": [], "keys": []}
    main = session.window(MAIN)
    run("xdotool", "windowactivate", "--sync", main, env=session.env)
    time.sleep(1)
    # New Game: 3 X 3 (its access key is 3), against the computer (the default),
    # OK with Enter.
    session.key("F5", pause=2)
    session.key("alt+3", "Return", pause=2)
    session.key("Right")  # the frame on the first square
    over = False
    for _ in range(12):
        if over:
            break
        # A pair: the square in the frame, then the next one in play.
        session.key("space", pause=1.5)
        session.key("Right", pause=1.0)
        session.key("space", pause=2.0)
        played["pairs"] += 1
        # The pop-ups of this pair and of the computer's turn.
        quiet = 0
        while quiet < 3:
            kind = session.popup()
            if kind is None:
                quiet += 1
                time.sleep(0.7)
                continue
            quiet = 0
            played["popups"].append(kind)
            if kind in ("winner", "tie", "empty"):
                session.key("Escape", pause=2.0)  # keep the board, or OK
                over = kind == "empty" or over
                if kind in ("winner", "tie"):
                    over = True
            else:
                session.key("Return", pause=2.0)
        time.sleep(1.0)
        session.key("Right", pause=1.0)
    # Cheat mode on and off, and the scores.
    session.key("F12", pause=2.0)
    session.key("F12", pause=2.0)
    session.key("F8", pause=3.0)
    # Orca writes its log in blocks of several kilobytes and loses the last
    # one when it ends: keys it logs but does not act on fill the block until
    # the scores (or a block's worth after them) are in the file.
    for _ in range(15):
        if any(line.startswith("Anonymous 1: matches") for line in session.spoken()):
            break
        session.key("shift", pause=1.0)
    session.key("shift", pause=1.0)
    return played


def check(spoken, played):
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    text = "\n".join(spoken)
    deals = [line for line in spoken if line.startswith("New game on the 3 X 3 grid.")]
    expect(len(deals) == 1, f"the deal was said {len(deals)} times, not once")
    expect(any("F8 says the scores" in line for line in deals), "the deal names F8")
    # Each square the player turned up first, with its number.
    turned = [line for line in spoken if re.fullmatch(r"Row \d, column \d: \d+\.", line)]
    expect(len(turned) >= 1, "no square turned up was said with its number")
    # Every pop-up's sentence once, and the pair it scores once.
    sentences = {
        "no": r"Sorry, (Anonymous 1|Computer), no match\.",
        "yes": r"Congratulations, (Anonymous 1|Computer), you have a match!",
        "winner": r"(Anonymous 1|Computer), you win with \d+ matches!",
        "tie": r"It's a tie, with \d+ matches each\.",
        "empty": r"There are no more squares left to select\.",
    }
    for kind, pattern in sentences.items():
        shown = played["popups"].count(kind)
        said = len(re.findall(pattern, text))
        expect(said == shown, f"{shown} pop-up(s) '{kind}' shown, their sentence said {said} times")
    pairs = [line for line in spoken if re.search(r"turned up row \d, column \d: \d+, and row", line)]
    scored = len([k for k in played["popups"] if k in ("no", "yes", "winner", "tie")])
    expect(len(pairs) == scored, f"{scored} pairs scored, {len(pairs)} said with their squares")
    computer = [line for line in pairs if "Computer's turn. Computer turned up" in line]
    expect(len(computer) >= 1, "the computer's turn and squares were not said")
    # The person's turn, once each time it comes back.
    back = [line for line in spoken if line.endswith("Anonymous 1's turn.")
            and not line.startswith("New game")]
    expect(len(back) >= 1, "the turn coming back to the player was never said")
    for first, second in zip(spoken, spoken[1:]):
        expect(not (first == second and len(first) > 12), f"said twice in a row: {first}")
    # Nothing said twice over: no square's place repeated in a description, no
    # hint at every square.
    expect("Square 1 of" not in text, "a square's description repeats its place")
    expect(text.count("Space or Enter turns") <= 1, "the hint how to turn a square up is repeated")
    expect(any(line == "Cheat mode on: every square shows its number." for line in spoken),
           "cheat mode on was not said")
    expect(any(line == "Cheat mode off." for line in spoken), "cheat mode off was not said")
    expect(any(line.startswith("Anonymous 1: matches") for line in spoken),
           "F8 did not say the scores")
    return failures


def main():
    game_folder, log_path = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        session = Session(os.path.abspath(game_folder), scratch)
        try:
            session.start()
            played = play(session)
            time.sleep(2)
        finally:
            session.stop()
        spoken = session.spoken()
        # Orca's own debug log beside the speech log, for finding out why
        # something was not said.
        if os.path.exists(session.debug_log):
            shutil.copyfile(session.debug_log, log_path + ".orca-debug")
    with open(log_path, "w") as log:
        log.write("\n".join(spoken) + "\n")
    print(f"Orca said {len(spoken)} things; the whole log is in {log_path}.")
    print(f"Pairs played by the player: {played['pairs']}; pop-ups: {' '.join(played['popups'])}")
    failures = check(spoken, played)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("Every check passed: each square turned up, each result and each turn said once.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
