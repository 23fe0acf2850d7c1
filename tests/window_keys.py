#!/usr/bin/python3
"""Keys pressed the moment a window opens or closes, as a quick typist who
knows the game presses them: each must do what it does once the window
has settled.

Runs the program on a private X server with a window manager and the
accessibility bus a screen reader listens on, so every key goes the way it
goes for a screen-reader user (through the accessibility registry before
the program handles it), and listens to the program's announcements.  The
test presses a key as soon as the window it is meant for is the active
one, and the keys that follow a dialog's Enter straight after it, QUICK
seconds apart; once with the window manager stopped while a dialog
closes, as a loaded desktop's manager is slow to move the focus.

Usage (the session bus must be private to the test):
    dbus-run-session -- /usr/bin/python3 window_keys.py PATH/TO/verdolin
"""

import os
import re
import signal
import subprocess
import sys

import a11y_game
from a11y_game import Listener, active_window_name, pump_until
from desktop_session import Session, Stop, check, failures, poll, press_keys, private_home, require
from spoken_texts import texts

# How far apart a quick typist's keys come, in seconds.
QUICK = 0.03

T = texts("ru")
# The captions of the windows the keys open, as the window manager names them.
WELCOME = T.WELCOME
BOARD = "Verdolin"
FOUND = T.FOUND_CAPTION
ENDED = (T.LOST_CAPTION, T.DRAW_CAPTION)
CONTRADICTION = "Вы где-то ошиблись!"
PANEL = "Панель"
RULES = "Правила игры"


def new_game_said(words):
    return re.fullmatch(re.escape(T.BRAIN_MOVES % "@").replace("@", r"\d \d \d \d"), words) is not None


class Game:
    def __init__(self, listener):
        self.listener = listener

    def active(self, *captions):
        """Waits until one of the windows is the active one; its caption."""
        found = []

        def is_active():
            name = active_window_name()
            if name in captions:
                found.append(name)
            return bool(found)

        require(pump_until(is_active), "%s becomes the active window" % " or ".join(captions))
        return found[0]

    def keys(self, *names):
        """Presses the keys one after another as quickly as a quick typist;
        returns how many announcements had been made before."""
        before = len(self.listener.announcements)
        press_keys(*names, delay=QUICK)
        return before

    def heard(self, before, last, what):
        """Waits until the last announcement since `before` is `last` (a
        sentence, or a function that knows one): what the last key of a
        quick burst said.  Each key's own sentence is not asked for: where
        the announcer is heard by its name (Qt before 6.8), a listener that
        asks for the name of an earlier announcement gets the later words."""
        def holds():
            said = self.listener.announcements[before:]
            return bool(said) and (last(said[-1]) if callable(last) else said[-1] == last)

        check(pump_until(holds), "%s: heard %r" % (what, self.listener.announcements[before:][-1:]))

    def focused(self, name, what):
        check(pump_until(lambda: any(n == name for _, n in self.listener.focused)), what)


def main():
    program = os.path.abspath(sys.argv[1])
    session = Session()
    home = private_home("verdolin-keys-")
    manager = None
    game = None
    try:
        os.environ["DISPLAY"] = session.x_server()
        session.accessibility_bus()
        import pyatspi
        a11y_game.pyatspi = pyatspi
        session.window_manager()
        manager = session.processes[-1]
        listener = Listener()
        play = Game(listener)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", LANGUAGE="ru")
        game = session.start([program], env=env)

        # Enter as soon as the welcome dialog is there takes the name.
        play.active(WELCOME)
        before = play.keys("Return")
        play.heard(before, T.START, what="Enter the moment the welcome dialog opens: the board speaks")
        # Ctrl+N as soon as the board has the keys.
        play.active(BOARD)
        before = play.keys("ctrl+n")
        play.heard(before, new_game_said, what="Ctrl+N the moment the board is active: a new game")

        # The Brain's number found; its dialog's Enter and the first digit
        # of the last move straight after it.
        play.keys("4", "0", "Return")
        play.active(FOUND)
        before = play.keys("Return", "1")
        play.heard(before, T.GUESS % "1",
                   what="Enter in the dialog of the number found, then 1: the last move begins with 1")

        # The last guess ends the game.  Its dialog's Enter, then the first
        # answer of the next game, while the window manager is stopped: the
        # program itself hands the keyboard back to the board.
        play.keys("2", "3", "4", "Return")
        play.active(*ENDED)
        os.kill(manager.pid, signal.SIGSTOP)
        try:
            before = play.keys("Return", "3")
            play.heard(before, T.BULLS[3] + ".",
                       what="Enter in the outcome's dialog, then 3, the window manager stopped: "
                            "a new game, and 3 bulls keyed")
        finally:
            os.kill(manager.pid, signal.SIGCONT)

        # An impossible answer; the contradiction's dialog, Enter, then F2
        # straight after it opens the panel.
        play.keys("1", "Return")
        play.active(CONTRADICTION)
        before = play.keys("Return", "F2")
        play.heard(before, new_game_said, what="Enter in the contradiction's dialog: a new game")
        play.focused(T.SLOT % 1, "F2 straight after the dialog: the panel opens, its first slot focused")
        # F1 as soon as the panel is active opens the rules, and Ctrl+Q as
        # soon as they are active ends the program.
        play.active(PANEL)
        play.keys("F1")
        play.active(RULES)
        play.keys("ctrl+q")
        try:
            game.wait(timeout=30)
            check(True, "Ctrl+Q the moment the rules are active: the program ends")
        except subprocess.TimeoutExpired:
            check(False, "Ctrl+Q the moment the rules are active: the program ends")
    except Stop:
        pass
    finally:
        if manager is not None and manager.poll() is None:
            os.kill(manager.pid, signal.SIGCONT)
        session.close()
        subprocess.run(["rm", "-rf", home])

    print("%d failures" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
