"""What the desktop tests share: the checks and the failure that ends a game
early, the processes of a private desktop session, and its keyboard."""

import ctypes
import os
import signal
import subprocess
import tempfile
import time

TIMEOUT = 30.0  # seconds to wait for any one thing that should happen

START = time.monotonic()

failures = []  # every failed check, in order


class Stop(Exception):
    """A step the rest of the game depends on has failed."""


def check(condition, what):
    """Prints one check, with the seconds since the test began."""
    what = "%6.2f " % (time.monotonic() - START) + what
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def require(condition, what):
    """A check the rest of the game depends on."""
    check(condition, what)
    if not condition:
        raise Stop(what)


def stop_on_signal(signum, frame):
    raise Stop("signal %d" % signum)


def poll(predicate, timeout=TIMEOUT):
    """For what sends no event: asks again every 50 ms until it holds."""
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def private_home(prefix):
    """A new home folder for the test's desktop, with the configuration,
    data and runtime folders inside it; its path.  The caller removes it."""
    home = tempfile.mkdtemp(prefix=prefix)
    os.environ["HOME"] = home
    os.environ["XDG_CONFIG_HOME"] = os.path.join(home, "config")
    os.environ["XDG_DATA_HOME"] = os.path.join(home, "data")
    os.environ["XDG_RUNTIME_DIR"] = home
    return home


# The modifiers a key's name may carry ("ctrl+n"), as the keys that a
# keyboard holds down for them.
MODIFIER_KEYS = {"ctrl": "Control_L", "control": "Control_L", "shift": "Shift_L", "alt": "Alt_L",
                 "super": "Super_L"}


class Keyboard:
    """Presses keys on an X server as its keyboard does: each by its key
    code, found in the server's own keymap as the key whose first level
    (no modifier held) gives the wanted symbol; a modifier is a key held
    down around it.  Tools that pick a key code and modifiers for a symbol
    themselves may find it on a level that needs a modifier: with the F-keys'
    key type of xkb-data 2.48 that sends F2 as Alt+F2.  The keys go
    through the XTEST extension, as from the keyboard itself."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_int)]
        self.x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        self.x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                                 ctypes.POINTER(ctypes.c_int)]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        require(self.display, "the keyboard reaches the X server %s" % display)
        # The first level of every key code's first group: what the key
        # gives with no modifier held.
        low, high = ctypes.c_int(), ctypes.c_int()
        self.x11.XDisplayKeycodes(self.display, ctypes.byref(low), ctypes.byref(high))
        per_code = ctypes.c_int()
        count = high.value - low.value + 1
        symbols = self.x11.XGetKeyboardMapping(self.display, low.value, count, ctypes.byref(per_code))
        self.codes = {}
        for index in range(count):
            self.codes.setdefault(symbols[index * per_code.value], low.value + index)
        self.x11.XFree(symbols)

    def code(self, name):
        symbol = self.x11.XStringToKeysym(MODIFIER_KEYS.get(name.lower(), name).encode())
        code = self.codes.get(symbol) if symbol else None
        if code is None:
            raise ValueError("no key gives %r on the first level of this keymap" % name)
        return code

    def press(self, *names, delay=0.012):
        """Presses each key in turn, such as "Return", "4" or "ctrl+n",
        `delay` seconds apart."""
        for number, name in enumerate(names):
            if number:
                time.sleep(delay)
            *held, last = name.split("+")
            codes = [self.code(n) for n in held] + [self.code(last)]
            for code in codes:
                self.xtest.XTestFakeKeyEvent(self.display, code, True, 0)
            for code in reversed(codes):
                self.xtest.XTestFakeKeyEvent(self.display, code, False, 0)
            self.x11.XSync(self.display, False)


keyboards = {}  # the keyboard of each X server the test has pressed keys on


def press_keys(*names, display=None, delay=0.012):
    """Presses keys as a keyboard does on the X server `display` (the
    DISPLAY of the test unless given); see Keyboard."""
    display = display or os.environ["DISPLAY"]
    if display not in keyboards:
        keyboards[display] = Keyboard(display)
    keyboards[display].press(*names, delay=delay)


class Session:
    """The processes of the desktop, each in a process group of its own.

    Stopped from outside (a test's timeout), the test still ends what it
    started: the signal stops the game, and close() then ends the
    processes."""

    def __init__(self):
        self.processes = []
        signal.signal(signal.SIGTERM, stop_on_signal)
        signal.signal(signal.SIGINT, stop_on_signal)

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def x_server(self):
        """A private X server on a display it picks itself; its name, ":N".

        -noreset: the server would otherwise reset when its last client
        disconnects, such as a probe, and refuse the next one while it does."""
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                    "-noreset"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        require(display, "the X server starts")
        name = ":" + display
        require(poll(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=name),
                                            capture_output=True).returncode == 0),
                "the X server takes clients")
        return name

    def accessibility_bus(self):
        """Starts the accessibility bus that a screen reader listens on and
        waits until the session bus names it."""
        from gi.repository import Gio, GLib

        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def has_owner(name):
            reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                  Gio.DBusCallFlags.NONE, -1, None)
            return reply.unpack()[0]

        require(poll(lambda: has_owner("org.a11y.Bus")), "the accessibility bus starts")

    def window_manager(self):
        """Starts openbox and waits until it runs, which it shows by naming
        the desktops."""
        self.start(["openbox", "--sm-disable"], stderr=subprocess.DEVNULL)
        require(poll(lambda: subprocess.run(["xdotool", "get_num_desktops"], capture_output=True).returncode == 0),
                "the window manager starts")

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
