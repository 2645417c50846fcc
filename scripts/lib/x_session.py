#!/usr/bin/env python3
"""A desktop session of its own for the game's tests and scripts: an X server
(Xvfb) on a display number the server picks itself, a window manager or a
Wayland compositor nested in the X server, a private D-Bus session bus, if
asked the desktop's accessibility bus, and a scratch home and runtime folder.

    x_session.py [--window-manager NAME | --compositor NAME [--xwayland] [--scale N]]
                 [--accessibility-bus] [--screen WxH] -- COMMAND [ARGUMENT...]

runs COMMAND in the session and ends with its exit status, after stopping
everything the session started. Python scripts import XSession instead.

Window managers: none (the default), openbox, xfwm4 (its compositor off),
xfwm4_compositing (its compositor on), kwin_x11, mutter, metacity; the session
waits until the window manager has taken the screen. Compositors: weston,
mutter, kwin_wayland, each in a window that fills the X server's screen, its
desktop the screen's size divided by --scale.

The command sees DISPLAY (the X server's, or with --xwayland the compositor's
XWayland), WAYLAND_DISPLAY under a compositor, DBUS_SESSION_BUS_ADDRESS, HOME,
XDG_RUNTIME_DIR, XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_SESSION_TYPE (x11 or
wayland); TALVO_X_SESSION holds the X server's own display. What the caller
had that points at another display, bus or platform is removed.
"""

import argparse
import ctypes
import glob
import os
import re
import select
import shlex
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

WINDOW_MANAGERS = {
    "none": [],
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "xfwm4_compositing": ["xfwm4", "--compositor=on", "--sm-client-disable"],
    "kwin_x11": ["kwin_x11", "--replace"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    "metacity": ["metacity", "--replace", "--sm-disable"],
}
COMPOSITORS = ("weston", "mutter", "kwin_wayland")
ACCESSIBILITY_BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher",
                               "/usr/lib/at-spi2-core/at-spi-bus-launcher")
# Set by the caller's desktop or test runner, they would send the session's
# programs to another display, bus or platform.
FOREIGN = ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
           "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER")
WAYLAND_SOCKET = "wayland-0"
PR_SET_PDEATHSIG = 1
# A window manager started the very moment the X server is ready may not reach
# it yet: it is given this many tries of this many seconds.
WINDOW_MANAGER_TRIES = 3
WINDOW_MANAGER_SECONDS = 15


class SessionError(RuntimeError):
    """A part of the session did not start; logs holds the end of what the
    session's programs wrote."""

    def __init__(self, what, logs=""):
        super().__init__(what)
        self.logs = logs


class XSession:
    """Start with start() or a with block; stop() ends every process the
    session started, by its process group, and removes the scratch folder."""

    def __init__(self, window_manager="none", compositor=None, xwayland=False, scale=1,
                 accessibility_bus=False, screen=(1280, 1024)):
        if window_manager not in WINDOW_MANAGERS:
            raise SessionError(f"unknown window manager {window_manager}")
        if compositor is not None and compositor not in COMPOSITORS:
            raise SessionError(f"unknown compositor {compositor}")
        if compositor is not None and window_manager != "none":
            raise SessionError("a compositor stands where a window manager stands: not both")
        if xwayland and compositor is None:
            raise SessionError("XWayland comes with a compositor")
        self.window_manager = window_manager
        self.compositor = compositor
        self.xwayland = xwayland
        self.scale = scale
        self.accessibility_bus = accessibility_bus
        self.screen = screen
        self.processes = []
        self.scratch = self.home = self.runtime = self.logs = None
        self.x_display = None
        self.env = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exception):
        self.stop()

    def start(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        self.scratch = tempfile.mkdtemp(prefix="talvo-session-")
        self.home = os.path.join(self.scratch, "home")
        self.runtime = os.path.join(self.scratch, "runtime")
        self.logs = os.path.join(self.scratch, "logs")
        os.makedirs(os.path.join(self.home, ".config"))
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.logs)
        self.env = {name: value for name, value in os.environ.items() if name not in FOREIGN}
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        self._start_x_server()
        self._start_bus()
        if self.compositor:
            self._start_compositor()
        else:
            self.env["XDG_SESSION_TYPE"] = "x11"
            self._start_window_manager()
        if self.accessibility_bus:
            self._start_accessibility_bus()

    def stop(self):
        """Ends the processes, last started first: each with its process
        group, which holds what it started itself (the bus's services, the
        accessibility bus's own bus)."""
        for process in reversed(self.processes):
            end(process)
        self.processes = []
        if self.scratch:
            shutil.rmtree(self.scratch, ignore_errors=True)
            self.scratch = None

    def spawn(self, command, env=None, name=None, **popen):
        """Starts a program that ends with the session, in a process group of
        its own, its output in the session's log NAME (the program's name by
        default)."""
        name = name or os.path.basename(command[0])
        output = open(os.path.join(self.logs, name + ".log"), "a")
        popen.setdefault("stdout", output)
        popen.setdefault("stderr", subprocess.STDOUT)
        try:
            process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL,
                                       start_new_session=True, preexec_fn=end_with_parent,
                                       **popen)
        except FileNotFoundError:
            raise SessionError(f"{command[0]} is not installed") from None
        finally:
            output.close()
        self.processes.append(process)
        return process

    def log(self, name, tail=None):
        """What a program wrote, its end only when tail gives its length."""
        try:
            with open(os.path.join(self.logs, name + ".log"), errors="replace") as log:
                text = log.read()
                return text[-tail:] if tail else text
        except FileNotFoundError:
            return ""

    def all_logs(self, tail=2000):
        """The end of every log, for saying why something did not start."""
        if not self.scratch:
            return ""
        text = ""
        for file in sorted(os.listdir(self.logs)):
            text += f"--- {file}\n{self.log(file[:-len('.log')], tail)}\n"
        return text

    def fail(self, what):
        raise SessionError(what, self.all_logs())

    def _start_x_server(self):
        """Xvfb picks a free display number itself and writes it to a pipe
        once it takes connections: no guess that another server can take. It
        does not reset when its last program leaves (as a probe before the
        window manager does), which would drop a program that is connecting
        at that moment."""
        numbers, announce = os.pipe()
        try:
            self.spawn(["Xvfb", "-displayfd", str(announce), "-screen", "0",
                        f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp", "-noreset"],
                       pass_fds=(announce,))
            os.close(announce)
            announce = None
            number = read_line(numbers, 20)
        finally:
            os.close(numbers)
            if announce is not None:
                os.close(announce)
        if not number:
            self.fail("the X server did not start")
        self.x_display = f":{number}"
        self.env.update(DISPLAY=self.x_display, TALVO_X_SESSION=self.x_display)

    def _start_bus(self):
        """A session bus of its own, where the window managers keep their
        settings services and the accessibility bus is looked for."""
        addresses, announce = os.pipe()
        try:
            self.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                        f"--address=unix:path={self.runtime}/bus", f"--print-address={announce}"],
                       pass_fds=(announce,))
            os.close(announce)
            announce = None
            address = read_line(addresses, 20)
        finally:
            os.close(addresses)
            if announce is not None:
                os.close(announce)
        if not address:
            self.fail("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_window_manager(self):
        command = WINDOW_MANAGERS[self.window_manager]
        if not command:
            return
        for _ in range(WINDOW_MANAGER_TRIES):
            manager = self.spawn(command)
            if wait_for(lambda: self._screen_taken() or manager.poll() is not None,
                        WINDOW_MANAGER_SECONDS) and manager.poll() is None:
                return
            self.processes.remove(manager)
            end(manager)
            time.sleep(0.5)
        self.fail(f"the window manager {self.window_manager} did not take the screen")

    def _screen_taken(self):
        """The window manager names a window of its own on the root window,
        and that window names itself: not one a window manager that has ended
        left behind."""
        named = re.search(r"window id # (0x[0-9a-f]+)",
                          run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env).stdout)
        return bool(named) and named.group(1) in run(
            ["xprop", "-id", named.group(1), "_NET_SUPPORTING_WM_CHECK"], self.env).stdout

    def _start_compositor(self):
        """A Wayland compositor in a window on the X server, with XWayland
        when asked for."""
        width, height = self.screen
        scale = self.scale
        if self.compositor == "weston":
            command = ["weston", "--backend=x11-backend.so", f"--width={width // scale}",
                       f"--height={height // scale}", f"--scale={scale}",
                       f"--socket={WAYLAND_SOCKET}", "--idle-time=0"]
            if self.xwayland:
                command.append("--xwayland")
            compositor = self.spawn(command)
        elif self.compositor == "mutter":
            command = ["mutter", "--nested", "--wayland", f"--wayland-display={WAYLAND_SOCKET}",
                       "--sm-disable"]
            if not self.xwayland:
                command.append("--no-x11")
            env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{width}x{height}",
                       MUTTER_DEBUG_DUMMY_MONITOR_SCALES=str(scale))
            compositor = self.spawn(command, env=env)
        else:
            compositor = self._spawn_kwin(width // scale, height // scale)
        socket_path = os.path.join(self.runtime, WAYLAND_SOCKET)
        if not wait_for(lambda: accepts(socket_path) or compositor.poll() is not None, 30) \
                or not accepts(socket_path):
            self.fail(f"the compositor {self.compositor} did not open {WAYLAND_SOCKET}")
        self.env.update(WAYLAND_DISPLAY=WAYLAND_SOCKET, XDG_SESSION_TYPE="wayland")
        del self.env["DISPLAY"]
        if self.xwayland:
            self._find_xwayland(compositor)

    def _spawn_kwin(self, width, height):
        """kwin_wayland, or a copy of it where the file capability it is
        installed with may not be given (in a container): the copy has none,
        and must keep the name kwin_wayland, which KWin looks for."""
        command = ["--x11-display", self.x_display, "--socket", WAYLAND_SOCKET,
                   f"--width={width}", f"--height={height}", f"--scale={self.scale}"]
        if self.xwayland:
            # The programs KWin starts get its XWayland display: one of them
            # writes it down.
            announce = os.path.join(self.scratch, "xwayland-display")
            command += ["--xwayland", "sh -c " + shlex.quote(f'echo "$DISPLAY" > {announce}')]
        installed = shutil.which("kwin_wayland") or "kwin_wayland"
        try:
            return self.spawn([installed] + command)
        except PermissionError:
            copy = os.path.join(self.scratch, "kwin", "kwin_wayland")
            os.makedirs(os.path.dirname(copy))
            shutil.copy(installed, copy)
            return self.spawn([copy] + command)

    def _find_xwayland(self, compositor):
        """The compositor's XWayland display, as each compositor tells it."""
        def announced():
            if self.compositor == "weston":
                found = re.search(r"xserver listening on display (:\d+)", self.log("weston"))
                return found and found.group(1)
            if self.compositor == "mutter":
                found = re.search(r"Using public X11 display (:\d+)", self.log("mutter"))
                return found and found.group(1)
            try:
                with open(os.path.join(self.scratch, "xwayland-display")) as file:
                    return file.read().strip()
            except FileNotFoundError:
                return None

        wait_for(lambda: announced() or compositor.poll() is not None, 30)
        display = announced()
        if not display:
            self.fail(f"the compositor {self.compositor} started no XWayland")
        self.env["DISPLAY"] = display
        # Mutter's XWayland lets in only who holds its key.
        keys = glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))
        if self.compositor == "mutter" and keys:
            self.env["XAUTHORITY"] = keys[0]
        # Weston's starts on the first connection.
        if not wait_for(lambda: run(["xdpyinfo"], self.env).returncode == 0, 30):
            self.fail(f"XWayland of {self.compositor} on {display} takes no connection")

    def _start_accessibility_bus(self):
        """The desktop's accessibility bus, as a session with a screen reader
        has it, found through the session bus."""
        path = next((path for path in ACCESSIBILITY_BUS_LAUNCHERS if os.access(path, os.X_OK)),
                    None)
        if path is None:
            raise SessionError("at-spi-bus-launcher is not installed")
        launcher = self.spawn([path, "--launch-immediately"])
        # Asked for its address before the launcher holds its name, the
        # session bus would start a second launcher: first the name, without
        # asking it.
        holds_name = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                      "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                      "string:org.a11y.Bus"]
        wait_for(lambda: "true" in run(holds_name, self.env).stdout or launcher.poll() is not None,
                 20)
        address = run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                       "/org/a11y/bus", "org.a11y.Bus.GetAddress"], self.env)
        if launcher.poll() is not None or address.returncode != 0:
            self.fail("the accessibility bus did not start")


def run(command, env):
    try:
        return subprocess.run(command, env=env, capture_output=True, text=True, timeout=30)
    except (FileNotFoundError, subprocess.TimeoutExpired):
        return subprocess.CompletedProcess(command, 127, "", "")


def wait_for(predicate, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return None


def read_line(descriptor, seconds):
    """The first line written to a pipe within the time, or None."""
    text = b""
    deadline = time.monotonic() + seconds
    while not text.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([descriptor], [], [], left)[0]:
            return None
        chunk = os.read(descriptor, 256)
        if not chunk:
            return None
        text += chunk
    return text.decode().strip()


def accepts(path):
    with socket.socket(socket.AF_UNIX) as connection:
        try:
            connection.connect(path)
            return True
        except OSError:
            return False


def end_with_parent():
    """In a started program: it gets SIGTERM should the session's own process
    die without stopping it (killed by a test runner's time limit)."""
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def end(process, seconds=5):
    """Ends a program the session started: the program first, so that it ends
    its own helpers in its own way (mutter its XWayland, removing its lock
    files), then what is left of its process group (the bus's services)."""
    process.terminate()
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    if group_running(process.pid):
        signal_group(process.pid, signal.SIGTERM)
        if not wait_for(lambda: not group_running(process.pid), seconds):
            signal_group(process.pid, signal.SIGKILL)


def signal_group(group, signum):
    try:
        os.killpg(group, signum)
    except ProcessLookupError:
        pass


def group_running(group):
    """Whether a process of this process group still runs (not only waits to
    be reaped)."""
    for stat in glob.glob("/proc/[0-9]*/stat"):
        try:
            with open(stat) as file:
                fields = file.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == group and fields[0] != "Z":
            return True
    return False


class Stopped(Exception):
    def __init__(self, signum):
        super().__init__(signum)
        self.signum = signum


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--window-manager", default="none", choices=list(WINDOW_MANAGERS))
    parser.add_argument("--compositor", choices=COMPOSITORS)
    parser.add_argument("--xwayland", action="store_true")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--accessibility-bus", action="store_true")
    parser.add_argument("--screen", default="1280x1024",
                        type=lambda text: tuple(int(n) for n in text.split("x", 1)))
    parser.add_argument("command", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    command = arguments.command[1:] if arguments.command[:1] == ["--"] else arguments.command
    if not command:
        parser.error("no command to run in the session")

    def stop(signum, frame):
        raise Stopped(signum)

    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, stop)
    try:
        session = XSession(arguments.window_manager, arguments.compositor, arguments.xwayland,
                           arguments.scale, arguments.accessibility_bus, arguments.screen)
    except SessionError as error:
        parser.error(str(error))
    status = 1
    program = None
    try:
        session.start()
        program = subprocess.Popen(command, env=session.env)
        status = program.wait()
    except SessionError as error:
        print(f"x_session: {error}\n{error.logs}", file=sys.stderr)
    except FileNotFoundError as error:
        print(f"x_session: {error}", file=sys.stderr)
        status = 127
    except Stopped as stopped:
        status = 128 + stopped.signum
        if program is not None and program.poll() is None:
            program.send_signal(stopped.signum)
            try:
                program.wait(5)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()
    finally:
        for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(signum, signal.SIG_IGN)
        session.stop()
    return status


if __name__ == "__main__":
    sys.exit(main())
