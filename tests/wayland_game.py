#!/usr/bin/python3
"""A game played by keyboard on a Wayland desktop.

Runs the real program on Qt's Wayland platform under a real compositor:
weston with its X11 back end, inside a private X server, which passes the
keys that xdotool types on to the focused Wayland window.  The program's
side of the Wayland protocol (WAYLAND_DEBUG) shows what the compositor is
told: each window's title, its parent window, its fixed size and the size
of the window it draws, and which window has the keyboard.  The game goes
from the welcome dialog to the Brain's last-chance dialog, an outcome, the
contradiction dialog and the panel, and the test checks that every dialog
and the panel have the board as their parent window and that no window
changes its size.

Exits 0 when all checks pass, 1 when one fails, 77 (skipped) when weston,
Xvfb, xdotool or Qt's Wayland platform is missing, except in CI (CI set),
where a missing piece or a compositor that does not start fails the test.

Usage: wayland_game.py PATH/TO/verdolin
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from desktop_session import TIMEOUT, Session, Stop, check, failures, poll, press_keys, require


BOARD = "Verdolin"
WELCOME = "Добро пожаловать!"
FOUND = "Мозг отгадал число!"
LOST = "Проигрыш..."
DRAW = "Ничья!"
ERROR = "Вы где-то ошиблись!"
PANEL = "Панель"

# The client areas of the windows of fixed size, by caption.
CLIENT = {
    BOARD: (350, 289),
    WELCOME: (231, 105),
    FOUND: (216, 132),
    LOST: (196, 124),
    DRAW: (196, 101),
    ERROR: (215, 118),
    PANEL: (299, 134),
}

IN_CI = bool(os.environ.get("CI"))

class Skip(Exception):
    """Something the test needs is not there (outside CI only)."""


def missing(what):
    """A piece of the desktop is not installed: skipped, but failed in CI."""
    if IN_CI:
        require(False, "%s is installed (make test installs it)" % what)
    raise Skip("%s is not installed (make test installs it)" % what)


class Toplevel:
    """One xdg_toplevel the program made: a window from its show to its hide."""

    def __init__(self, surface):
        self.surface = surface  # the wl_surface it is drawn on
        self.title = None
        self.parent = None  # the Toplevel named by set_parent
        self.min_size = None
        self.max_size = None
        self.sizes = []  # every size given by set_window_geometry, in order
        self.alive = True

    def __repr__(self):
        return "%r on %s" % (self.title, self.surface)


# A line of the log: "[  1234.567]  -> wl_surface@3.commit()" for a request,
# the same without the arrow for an event.  From libwayland 1.23 on the line
# also names its event queue ("{Default Queue}") and objects are written
# wl_surface#3; OBJECT turns that back into wl_surface@3.  From 1.26 on the
# time is the time of day, "[21:39:16.170027]"; STAMP takes either.
STAMP = r"^\[\s*[\d.:]+\]\s+(?:\{[^}]*\}\s+)?"
REQUEST = re.compile(STAMP + r"-> (\w+[@#]\d+)\.(\w+)\((.*)\)$")
EVENT = re.compile(STAMP + r"(\w+[@#]\d+)\.(\w+)\((.*)\)$")
OBJECT = re.compile(r"\b([a-z][a-z0-9_]*)#(\d+)\b")


def objects(text):
    return OBJECT.sub(r"\1@\2", text)


class Protocol:
    """Reads the program's protocol log as it grows.

    Object names such as xdg_toplevel@34 are reused once an object is gone,
    so every name stands for the object made last under it."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.xdg_surfaces = {}  # xdg_surface@N -> wl_surface@M
        self.current = {}  # xdg_toplevel@N -> its Toplevel now
        self.toplevels = []  # every Toplevel, in the order they were made
        self.focus = None  # the wl_surface that has the keyboard

    def read(self):
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        self.offset += len(data)
        text = self.pending + data.decode("utf-8", "replace")
        lines = text.split("\n")
        self.pending = lines.pop()
        for line in lines:
            self.take(line)

    def take(self, line):
        request = REQUEST.match(line)
        if request:
            target, name, args = request.groups()
            target = objects(target)
            if name != "set_title":
                args = objects(args)
            if name == "get_xdg_surface":
                found = re.match(r"new id (xdg_surface@\d+), (wl_surface@\d+)", args)
                if found:
                    self.xdg_surfaces[found.group(1)] = found.group(2)
            elif name == "get_toplevel" and target.startswith("xdg_surface@"):
                found = re.match(r"new id (xdg_toplevel@\d+)", args)
                if found:
                    toplevel = Toplevel(self.xdg_surfaces.get(target))
                    self.current[found.group(1)] = toplevel
                    self.toplevels.append(toplevel)
            elif target.startswith("xdg_toplevel@") and target in self.current:
                toplevel = self.current[target]
                if name == "set_title":
                    toplevel.title = args[1:-1] if args.startswith('"') else args
                elif name == "set_parent":
                    toplevel.parent = self.current.get(args)
                elif name in ("set_min_size", "set_max_size"):
                    size = tuple(int(n) for n in args.split(", "))
                    setattr(toplevel, name[4:], size)
                elif name == "destroy":
                    toplevel.alive = False
                    del self.current[target]
            elif name == "set_window_geometry" and target in self.xdg_surfaces:
                surface = self.xdg_surfaces[target]
                size = tuple(int(n) for n in args.split(", ")[2:])
                for toplevel in self.current.values():
                    if toplevel.surface == surface and (not toplevel.sizes or toplevel.sizes[-1] != size):
                        toplevel.sizes.append(size)
            return
        event = EVENT.match(line)
        if event:
            target, name, args = event.groups()
            target, args = objects(target), objects(args)
            if target.startswith("wl_keyboard@"):
                if name == "enter":
                    self.focus = args.split(", ")[1]
                elif name == "leave":
                    self.focus = None

    def focused(self):
        """The title of the window that has the keyboard, if any."""
        for toplevel in self.current.values():
            if toplevel.surface == self.focus:
                return toplevel.title
        return None

    def shown(self, title):
        return [t for t in self.toplevels if t.title == title]


def main():
    program = os.path.abspath(sys.argv[1])
    home = tempfile.mkdtemp(prefix="verdolin-wayland-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    log_path = os.path.join(home, "protocol.log")
    weston_log = os.path.join(home, "weston.log")
    session = Session()
    protocol = None
    status = 0
    try:
        for tool in ("Xvfb", "weston", "xdotool"):
            if not shutil.which(tool):
                missing(tool)
        plugins = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True, text=True)
        # The platform's plugin is libqwayland-generic.so up to Qt 6.9 and
        # libqwayland.so from Qt 6.10 on.
        if plugins.returncode == 0 and not any(
                os.path.exists(os.path.join(plugins.stdout.strip(), "platforms", name))
                for name in ("libqwayland.so", "libqwayland-generic.so")):
            missing("Qt's Wayland platform (qt6-wayland)")

        x11 = dict(os.environ, DISPLAY=session.x_server(), HOME=home)

        # The compositor in a window of that X server, drawing in software.
        socket = "verdolin-test"
        env = dict(x11, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, "config"))
        env.pop("WAYLAND_DISPLAY", None)
        with open(weston_log, "w") as out:
            weston = session.start(["weston", "--backend=x11-backend.so", "--use-pixman", "--width=1024",
                                    "--height=768", "--socket=" + socket, "--idle-time=0"],
                                   env=env, stdout=out, stderr=subprocess.STDOUT)
        started = poll(lambda: os.path.exists(os.path.join(runtime, socket)) or weston.poll() is not None)
        if not started or weston.poll() is not None:
            with open(weston_log) as out:
                sys.stdout.write(out.read()[-3000:])
            require(False, "the compositor starts")
        check(True, "the compositor starts")

        def key(*names):
            press_keys(*names, display=x11["DISPLAY"])

        # The pointer rests on the compositor's window, which takes the keys.
        subprocess.run(["xdotool", "mousemove", "512", "384"], env=x11, check=True)

        # The program on the Wayland platform only: it has no X display.
        program_env = dict(env, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1")
        program_env.pop("DISPLAY", None)
        with open(log_path, "w") as out:
            game = session.start([program], env=program_env, stdout=subprocess.DEVNULL, stderr=out)
        protocol = Protocol(log_path)

        def focus_on(*titles):
            """Waits until one of the windows has the keyboard; its title."""
            def arrived():
                protocol.read()
                return protocol.focused() in titles or game.poll() is not None
            require(poll(arrived) and game.poll() is None,
                    "%s takes the keyboard" % " or ".join(titles))
            # The window also has the focus inside the program by now.
            time.sleep(0.2)
            return protocol.focused()

        focus_on(WELCOME)
        key("Return")
        # A new game; the Brain's first guess is answered with 4 bulls, so
        # the Brain has found the number at once.
        focus_on(BOARD)
        key("ctrl+n")
        key("4")
        key("0")
        key("Return")
        focus_on(FOUND)
        key("Return")
        # The player's last move decides: a loss, or a draw if it hits.
        focus_on(BOARD)
        for digit in "5678":
            key(digit)
        key("Return")
        outcome = focus_on(LOST, DRAW)
        key("Return")
        # The next game: an impossible answer ends it at once.
        focus_on(BOARD)
        key("3")
        key("1")
        key("Return")
        focus_on(ERROR)
        key("Return")
        focus_on(BOARD)
        key("F2")
        require(poll(lambda: (protocol.read(), protocol.shown(PANEL) and protocol.shown(PANEL)[0].sizes)[1]),
                "the panel opens")
        key("ctrl+q")
        try:
            check(game.wait(timeout=TIMEOUT) == 0, "the program ends on Ctrl+Q with status 0")
        except subprocess.TimeoutExpired:
            check(False, "the program ends on Ctrl+Q")
        protocol.read()

        # What the compositor was told.
        boards = protocol.shown(BOARD)
        require(len(boards) == 1, "one board window")
        board = boards[0]
        welcome = protocol.shown(WELCOME)
        check(len(welcome) == 1 and welcome[0].parent is None,
              "the welcome dialog opens before the board, with no parent window")
        for title in (FOUND, outcome, ERROR, PANEL):
            windows = protocol.shown(title)
            check(len(windows) == 1, "%s opened once" % title)
            for window in windows:
                check(window.parent is board, "%s has the board as its parent window (%r)" % (title, window.parent))

        # Fixed sizes: every window keeps the size it first drew, each is
        # drawn with the same frame around its client area, and the
        # compositor is told one size as both the least and the largest.
        # Qt 6.4 gives that as the client area; Qt 6.8 gives the whole
        # window it draws, frame included, as xdg-shell defines the sizes.
        frames = {}
        for window in protocol.toplevels:
            if window.title not in CLIENT:
                continue
            client = CLIENT[window.title]
            check(len(window.sizes) == 1, "%s keeps its size: %s" % (window.title, window.sizes))
            drawn = window.sizes[0] if window.sizes else None
            check(window.min_size == window.max_size and window.min_size in (client, drawn),
                  "%s: fixed at its client area %s or its whole window %s (least %s, largest %s)"
                  % (window.title, client, drawn, window.min_size, window.max_size))
            if drawn:
                frames[window.title] = (drawn[0] - client[0], drawn[1] - client[1])
        check(len(set(frames.values())) == 1, "every window has the same frame: %s" % frames)
    except Skip as skipped:
        print("SKIP: %s" % skipped, flush=True)
        status = 77
    except Stop:
        pass
    finally:
        session.close()
        if failures and protocol is not None:
            print("The windows the program made: %s" % protocol.toplevels)
        shutil.rmtree(home, ignore_errors=True)

    if status == 77:
        sys.exit(77)
    print("%d failures" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
