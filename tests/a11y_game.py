#!/usr/bin/python3
"""A game played by keyboard as a blind player would play it, with the
screen-reader side of the desktop listening.

Runs the real program on a private X server with a window manager, on a
private session bus with its own accessibility bus, and listens to the
AT-SPI events a screen reader acts on.  The program's announcements reach
a screen reader as AT-SPI announcements (Qt 6.8 and later) or as an object
of the notification role becoming showing under a new name (before); the
test collects their words in order and checks what a player hears at
each step, and reads a few controls' names and states as a screen reader
would find them.

Usage (the session bus must be private to the test):
    dbus-run-session -- /usr/bin/python3 a11y_game.py [--language LANG] PATH/TO/verdolin

The program plays in the language given (--language CODE, any built-in
language; Russian unless given), and the test expects its words in that language.
"""

import os
import re
import subprocess
import sys
import time

from desktop_session import TIMEOUT, Session, Stop, check, failures, poll, press_keys, private_home, require
from spoken_texts import language_of, texts

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

# Imported once the accessibility bus runs: importing it connects to that
# bus, and would have the session bus start one of its own.
pyatspi = None


# What a player hears, in the language the test plays in (main sets it).
T = None


class Listener:
    """Collects what the program says and what takes the focus."""

    def __init__(self):
        self.announcements = []
        self.sources = []    # the role of each announcement's source
        self.focused = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.on_announced, "object:announcement")
        pyatspi.Registry.registerEventListener(self.on_focused, "object:state-changed:focused")

    def on_showing(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.heard(event.source.name)
        except Exception:  # a source gone before it could be asked
            pass

    def on_announced(self, event):
        """Qt 6.8 and later announce through AT-SPI's own announcement.
        A screen reader drops those that come close together from anything
        but a notification, so only theirs count as heard."""
        try:
            role = event.source.getRole()
            self.sources.append(role)
            if role == pyatspi.ROLE_NOTIFICATION:
                self.heard(str(event.any_data))
        except Exception:
            pass

    def heard(self, words):
        self.announcements.append(words)
        print("      heard: " + words, flush=True)

    def on_focused(self, event):
        try:
            if event.detail1:
                # The role itself, as a screen reader goes by it: its name
                # differs between releases ("push button" in Qt 6.4,
                # "button" in Qt 6.8).
                self.focused.append((event.source.getRole(), event.source.name))
        except Exception:
            pass


def pump_until(predicate, timeout=TIMEOUT):
    """Runs the event loop until predicate() holds; False on timeout."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            return False
        # Wakes at least every 50 ms to look at the clock.
        GLib.timeout_add(50, lambda: False)
        context.iteration(True)
    return True


def active_window_name():
    found = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else ""


def key(*names):
    press_keys(*names)


def next_announcement(listener, what):
    """Waits for the next announcement and returns it."""
    expected = len(listener.announcements) + 1
    require(pump_until(lambda: len(listener.announcements) >= expected), what + ": something is announced")
    return listener.announcements[expected - 1]


def press(listener, keys, expected, what):
    """Presses keys and checks the one announcement that follows."""
    before = len(listener.announcements)
    key(*keys)
    heard = next_announcement(listener, what)
    check(heard == expected, "%s: %r" % (what, heard) + ("" if heard == expected else " != %r" % expected))
    # Nothing more has come from the same key.  One that came later would
    # be taken for the next step's announcement and fail there.
    check(len(listener.announcements) == before + 1, what + ": announced once")
    return heard


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def focused_role(name):
    """The role of the program's control that has the focus, if any."""
    app = find_app(name)
    if app is None:
        return None
    for node in descendants(app):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node.getRole()
        except Exception:  # a control gone while it was asked
            pass
    return None


_last_asked = [0.0]


def now_and_then(predicate, every=0.5):
    """predicate(), asked at most every `every` seconds (False in between)."""
    if time.monotonic() - _last_asked[0] < every:
        return False
    _last_asked[0] = time.monotonic()
    return predicate()


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def named(app, pattern):
    """The first control of the program whose name matches pattern."""
    for node in descendants(app):
        if re.fullmatch(pattern, node.name or ""):
            return node
    return None


def digits(text):
    return " ".join(text)



def main():
    global T
    language = language_of(sys.argv)
    T = texts(language)
    program = os.path.abspath(sys.argv[1])
    session = Session()
    listener = None
    home = private_home("verdolin-a11y-")
    try:
        os.environ["DISPLAY"] = session.x_server()

        # The accessibility bus, then the window manager.
        session.accessibility_bus()
        global pyatspi
        import pyatspi as atspi
        pyatspi = atspi
        session.window_manager()

        listener = Listener()
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", LANGUAGE=language)
        game = session.start([program], env=env)

        # The welcome dialog: its name field takes the focus.
        # The focus event may come before the program has learnt that anyone
        # listens; the focused field is then found by asking the program.
        require(pump_until(lambda: any(role == pyatspi.ROLE_TEXT for role, _ in listener.focused)
                           or now_and_then(lambda: focused_role("Verdolin") == pyatspi.ROLE_TEXT)),
                "the welcome dialog's name field takes the focus")
        key("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "20", "Tester"], check=True)
        before = len(listener.announcements)
        key("Return")

        # The main window appears saying how to begin.
        require(pump_until(lambda: len(listener.announcements) > before), "the main window: something is announced")
        check(listener.announcements[before] == T.START,
              "the main window: %r" % listener.announcements[before])
        require(poll(lambda: find_app("Verdolin") is not None), "the program is on the accessibility bus")
        app = find_app("Verdolin")
        # Keys reach the main window only once the window manager has made it
        # the active one.
        require(poll(lambda: active_window_name() == "Verdolin"), "the main window is active")

        # A new game: the Brain's turn, its guess and the request to score it.
        key("ctrl+n")
        heard = next_announcement(listener, "new game")
        match = re.fullmatch(re.escape(T.BRAIN_MOVES % "@").replace("@", r"(\d) (\d) (\d) (\d)"), heard)
        check(match is not None, "new game: %r says whose move it is, the guess and the request" % heard)
        guess = "".join(match.groups()) if match else "????"
        check(len(set(guess)) == 4 and "0" not in guess, "the guess is four different digits 1 to 9")
        asks = T.BRAIN_GUESS % digits(guess) + T.BRAIN_ASKS

        guess_label = named(app, re.escape(T.GUESS_NAME % "@").replace("@", ".*"))
        check(guess_label is not None and guess_label.name == T.GUESS_NAME % digits(guess),
              "the Brain's guess is read with what it is")
        check(guess_label is not None and guess_label.description == T.GUESS_HINT,
              "the Brain's guess keeps its hint as description")
        # The names say whose move it is: told again whenever it changes,
        # since a screen reader keeps a name until told.
        check(named(app, re.escape(T.BRAIN_MOVING)) is not None and named(app, "Tester") is not None,
              "the names say it is the Brain's move")
        score = named(app, re.escape(T.SCORE_NAME % (0, 0)).replace("0", r"\d+"))
        check(score is not None and score.name == T.SCORE_NAME % (0, 0), "the score is read with what it is")

        # The answer keyed, refused, cancelled and keyed again.
        press(listener, ["3"], T.BULLS[3] + ".", "bulls keyed")
        # The announcer, found by its words whatever its role, asked for its
        # role and name as a screen reader asks them.
        announcer = [node for node in descendants(app) if node.name == T.BULLS[3] + "."]
        check(len(announcer) == 1 and announcer[0].getRole() == pyatspi.ROLE_NOTIFICATION,
              "the announcer is a notification named with its words: %r"
              % [(node.getRoleName(), node.name) for node in announcer])
        bulls = named(app, re.escape(T.BULLS_NAME % "@").replace("@", ".*"))
        check(bulls is not None and bulls.name == T.BULLS_NAME % "3", "the bulls field reads its digit")
        check(bulls is not None and bulls.description == T.BULLS_HINT,
              "the bulls field keeps its hint as description")
        press(listener, ["2"], T.answer_so_far(3, 2), "cows keyed")
        press(listener, ["Return"], T.SUM_REFUSAL, "an answer over 4 is refused")
        press(listener, ["4"], T.BULLS[4] + ".", "bulls keyed anew after the refusal")
        press(listener, ["1"], T.answer_so_far(4, 1), "cows keyed anew")
        press(listener, ["Return"], T.SUM_REFUSAL, "refused again, heard again")
        press(listener, ["1"], T.BULLS[1] + ".", "bulls keyed after the refusal")
        press(listener, ["Escape"], asks, "Cancel repeats the guess and the request")
        # Keys the Brain's turn does not take say nothing.
        before = len(listener.announcements)
        key("7")
        press(listener, ["4"], T.BULLS[4] + ".", "a key 5 to 9 does nothing, 4 does")
        check(len(listener.announcements) == before + 1, "the key 7 said nothing")
        press(listener, ["0"], T.answer_so_far(4, 0), "4 bulls 0 cows keyed")

        # The Brain has found the number; its dialog, then the last move.
        press(listener, ["Return"], T.BRAIN_FOUND, "the Brain has found the number")
        check(pump_until(lambda: listener.focused and listener.focused[-1][0] == pyatspi.ROLE_PUSH_BUTTON
                         and listener.focused[-1][1].startswith(T.OK)),
              "the dialog's OK takes the focus")
        found = named(app, re.escape(digits(guess)))
        check(found is not None and found.getRole() == pyatspi.ROLE_LABEL,
              "the number the Brain found is read digit by digit in its dialog")
        press(listener, ["Return"], T.PLAYER_MOVES, "the player's last move: whose move it is")
        check(named(app, re.escape(T.PLAYER_MOVING % "Tester")) is not None and named(app, re.escape(T.BRAIN)) is not None,
              "the names say it is the player's move")
        history = named(app, re.escape(T.BRAIN_COLUMN) + ".*")
        check(history is not None
              and history.name == T.BRAIN_COLUMN + "%s: %s, %s." % (digits(guess), T.BULLS[4], T.COWS[0]),
              "the Brain's column is read entry by entry")

        press(listener, ["1"], T.GUESS % "1", "first digit of the guess")
        before = len(listener.announcements)
        key("1")
        press(listener, ["2"], T.GUESS % "1 2", "a used digit does nothing")
        check(len(listener.announcements) == before + 1, "the used digit said nothing")
        press(listener, ["BackSpace"], T.PLAYER_GUESSES, "Backspace clears the guess")
        for typed, so_far in (("5", "5"), ("6", "5 6"), ("7", "5 6 7"), ("8", "5 6 7 8")):
            press(listener, [typed], T.GUESS % so_far, "guess keyed up to " + typed)

        # The last guess decides: a loss, or a draw if it hits.
        key("Return")
        heard = next_announcement(listener, "the outcome")
        # The answer is found among those the game can give: a count's form
        # may hold no digit (Arabic's dual) or more than one word (Persian's).
        answers = [(b, c) for b in range(5) for c in range(5 - b)
                   if heard.startswith(T.BRAIN_ANSWERED % "5 6 7 8" + "%s, %s" % (T.BULLS[b], T.COWS[c]) + T.BRAIN_ANSWERED_END + " ")]
        check(len(answers) == 1, "the outcome: %r starts with the Brain's answer" % heard)
        if len(answers) == 1:
            b, c = answers[0]
            said = T.BRAIN_ANSWERED % "5 6 7 8" + "%s, %s" % (T.BULLS[b], T.COWS[c]) + T.BRAIN_ANSWERED_END + " "
            if b == 4:
                expected = said + T.DRAW
            else:
                expected = said + T.BRAIN_WINS + " " + T.SCORE_SAID % (0, 1)
            check(heard == expected, "the outcome: %r" % heard + ("" if heard == expected else " != %r" % expected))
            player = named(app, re.escape(T.PLAYER_COLUMN) + ".*")
            check(player is not None
                  and player.name == T.PLAYER_COLUMN + "5 6 7 8: %s, %s." % (T.BULLS[b], T.COWS[c]),
                  "the player's column is read entry by entry")
            if b != 4:
                check(score.name == T.SCORE_NAME % (0, 1), "the score's name follows the score")
                check(named(app, re.escape(T.BRAIN_NUMBER % "@").replace("@", r"\d \d \d \d")) is not None,
                      "the lost game's dialog reads the Brain's number digit by digit")

        # Yes: a new game, announced as the first one was.
        check(pump_until(lambda: listener.focused and listener.focused[-1][1].startswith(T.YES)),
              "the outcome dialog's Yes takes the focus")
        key("Return")
        heard = next_announcement(listener, "the next game")
        check(re.fullmatch(re.escape(T.BRAIN_MOVES % "@").replace("@", r"\d \d \d \d"), heard)
              is not None, "the next game: %r" % heard)

        # An impossible answer ends the game at once.
        press(listener, ["3"], T.BULLS[3] + ".", "bulls of an impossible answer")
        press(listener, ["1"], T.answer_so_far(3, 1), "cows of an impossible answer")
        press(listener, ["Return"], T.CONTRADICTION, "contradictory answers")

        # The announcer is heard only: never showing, never focusable, and
        # nothing it said ever took the focus.
        notes = [n for n in descendants(app) if n.getRole() == pyatspi.ROLE_NOTIFICATION]
        check(len(notes) == 1, "one announcer")
        if notes:
            states = notes[0].getState()
            check(not states.contains(pyatspi.STATE_SHOWING) and not states.contains(pyatspi.STATE_VISIBLE),
                  "the announcer is never shown")
            check(not states.contains(pyatspi.STATE_FOCUSABLE), "the announcer cannot take the focus")
        check(all(role != pyatspi.ROLE_NOTIFICATION for role, _ in listener.focused),
              "no announcement took the focus")
        check(all(role == pyatspi.ROLE_NOTIFICATION for role in listener.sources),
              "every announcement came from the notification")

        # The panel's controls say what they are.  First Yes in the
        # contradiction dialog, once the dialog has the keys.
        check(pump_until(lambda: listener.focused and listener.focused[-1][1].startswith(T.YES)),
              "the contradiction dialog's Yes takes the focus")
        key("Return")
        next_announcement(listener, "the game after the contradiction")
        key("F2")
        check(pump_until(lambda: listener.focused and listener.focused[-1][1] == T.SLOT % 1),
              "the panel's first slot takes the focus by its name")
        marks = [named(app, re.escape(T.MARK % (d, "@")).replace("@", ".*")) for d in range(1, 10)]
        check(all(m is not None and m.name == T.MARK % (d, T.BLUE) for d, m in zip(range(1, 10), marks)),
              "the panel's marks are read with their colour")
        check(named(app, re.escape(T.NUMBER_FIELD)) is not None, "the panel's number field is named")

        key("ctrl+q")
        try:
            game.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            check(False, "the program ends on Ctrl+Q")
    except Stop:
        pass
    finally:
        session.close()
        subprocess.run(["rm", "-rf", home])

    heard = len(listener.announcements) if listener else 0
    print("%d announcements heard, %d failures" % (heard, len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
