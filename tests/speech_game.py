#!/usr/bin/python3
"""A short game played by keyboard with a real screen reader listening.

Runs Orca itself beside the program, on a private X server with a window
manager, a private session bus and its accessibility bus, and reads what
Orca says from its debug log: each "SPEECH OUTPUT" line there is a sentence
it speaks.  Orca's speech goes to a server that makes no sound
(quiet_speech.py), so it needs no speech daemon or sound device.  The game:
Enter on the welcome dialog, Ctrl+N, an answer, a guess, a refused answer,
4 bulls 0 cows, and the last move, typed at a quick typist's pace.  After
each key the test waits for the sentence a player must hear at that point,
in its own words: a screen reader that kept an old name would say the old
words instead.  Each dialog that opens must be heard whole: its caption,
then every row a player needs, in order.

The log is written to a pseudo-terminal, which Orca's Python writes line by
line, so each line can be read as soon as it is said.

The program plays in the language given (--language CODE, any built-in
language; Russian unless given), and the test listens for its sentences in that language.

Orca runs once per user: where one already runs (a screen-reader user's
own), the test leaves it alone and is skipped (exit 77), except in CI
(CI set), where it fails.

Usage (the session bus must be private to the test):
    dbus-run-session -- /usr/bin/python3 speech_game.py [--language LANG] PATH/TO/verdolin
"""

import os
import pty
import re
import subprocess
import sys
import threading
import time

from desktop_session import Session, Stop, check, failures, poll, press_keys, private_home, require
from spoken_texts import language_of, texts

# What a player hears, in the language the test plays in (main sets it).
T = None

# "SPEECH OUTPUT: 'words'", then the voice's name and its settings (a
# dictionary, or None), as Orca 43 and 48 log it.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{'|None)")


class Orca:
    """Orca with its debug log on a pseudo-terminal, read as it comes."""

    def __init__(self, session, prefs):
        self.lines = []      # every line of the log
        self.spoken = []     # what was said, in order
        self.lock = threading.Lock()
        master, slave = pty.openpty()
        # Orca's speech goes to a server that makes no sound (quiet_speech.py
        # beside this test), named in the customizations Orca loads from its
        # preferences folder.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write("import orca.settings\norca.settings.speechServerFactory = 'quiet_speech'\n")
        here = os.path.dirname(os.path.abspath(__file__))
        env = dict(os.environ, PYTHONPATH=here)
        self.process = session.start(
            ["orca", "--user-prefs", prefs, "--debug-file", os.ttyname(slave)],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The test keeps its own end of the terminal open: with no one on
        # that side, as before Orca opens it, the log side reads as closed.
        self.slave = slave
        threading.Thread(target=self._read, args=(master,), daemon=True).start()

    def _read(self, fd):
        pending = b""
        while True:
            try:
                data = os.read(fd, 65536)
            except OSError:  # the other side closed
                return
            if not data:
                return
            pending += data
            *complete, pending = pending.split(b"\n")
            for raw in complete:
                line = raw.decode("utf-8", "replace").rstrip("\r")
                with self.lock:
                    self.lines.append(line)
                    said = SPOKEN.search(line)
                    if said:
                        self.spoken.append(said.group(1))
                        print("      said: " + said.group(1), flush=True)

    def count(self):
        with self.lock:
            return len(self.spoken)

    def since(self, start):
        with self.lock:
            return self.spoken[start:]

    def logged(self, pattern):
        with self.lock:
            return any(re.search(pattern, line) for line in self.lines)


def orca_already_runs():
    """Orca allows one instance per user, found by its process name; a
    second refuses to start, and one started with --replace kills the
    others, the user's own screen reader included."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0


def key(*names):
    press_keys(*names)


def active_window_name():
    found = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else ""


def digits(text):
    return " ".join(text)


# A sentence comes within a second of its key; one that is not there after
# SAY_TIMEOUT seconds has been lost.  After MISSED lost sentences the game
# stops: what follows would only repeat the fault.
SAY_TIMEOUT = 10.0
MISSED = 3


# How far apart a quick typist's keys come, in seconds.
QUICK_KEYS = 0.03


def type_quickly(keys):
    """Presses the keys one after another, QUICK_KEYS apart, as a quick
    typist does: the program and the screen reader get no time to settle
    between them."""
    due = time.monotonic()
    for name in keys:
        time.sleep(max(0.0, due - time.monotonic()))
        key(name)
        due += QUICK_KEYS


def squeezed(text):
    """The text without its white space: screen readers space and join the
    rows of a dialog each in their own way (Orca 51 says "Ваше число:" for
    the label "Ваше число :")."""
    return re.sub(r"\s+", "", text)


def dialog_heard(orca, start, caption, rows, what):
    """Checks that a dialog was read whole since `start`: its caption, and
    after it each of its rows in order (top to bottom, then left to right),
    one straight after the other.  A row is a label's text, or a pattern
    given as re.Pattern (a number).  A screen reader reads a dialog's label
    only where it has three words or more (a shorter one it takes for a
    control's label) and says more than the caption, so the other rows are
    not asked for: "Your number:" is not read, "Ваше число :" is, and in
    Chinese and Japanese, written without spaces, no row is."""
    rows = [row for row in rows if not isinstance(row, str)
            or (len(row.split()) >= 3 and squeezed(row) not in squeezed(caption))]
    parts = [re.escape(squeezed(row)) if isinstance(row, str) else row.pattern for row in rows]
    pattern = re.escape(squeezed(caption)) + ".*?" + "".join(parts)
    found = []

    def said():
        m = re.search(pattern, squeezed(" ".join(orca.since(start))))
        if m:
            found.append(m)
        return bool(m)

    poll(said, timeout=SAY_TIMEOUT)
    check(bool(found), "%s: heard %r" % (what, orca.since(start)))
    if len(failures) >= MISSED:
        raise Stop("%d sentences were not heard" % MISSED)


def heard(orca, start, pattern):
    """The first sentence said since `start` in which pattern is found (a
    match object), waiting for it; None if it is never said."""
    found = []

    def said():
        for sentence in orca.since(start):
            m = re.search(pattern, sentence)
            if m:
                found.append(m)
                return True
        return False

    poll(said, timeout=SAY_TIMEOUT)
    return found[0] if found else None


def expect(orca, keys, sentence, what):
    """Presses keys and checks that the sentence is said with its own words."""
    start = orca.count()
    key(*keys)
    return expect_since(orca, start, re.escape(sentence), what)


def answers():
    """Every answer the game can give as it is said ("1 bull, 2 cows.", its
    full stop the language's own), with its counts.  A count's form may hold
    no digit (Arabic's dual) or more than one word (Persian's), so the said
    answers are matched whole."""
    return {"%s, %s" % (T.BULLS[b], T.COWS[c]) + T.BRAIN_ANSWERED_END: (b, c) for b in range(5) for c in range(5 - b)}


def answer_pattern():
    """A pattern that matches any said answer as its group."""
    return "(" + "|".join(re.escape(a) for a in sorted(answers(), key=len, reverse=True)) + ")"


def expect_since(orca, start, pattern, what):
    m = heard(orca, start, pattern)
    said = orca.since(start)
    check(m is not None, "%s: heard %r" % (what, m.group(0) if m else said))
    if len(failures) >= MISSED:
        raise Stop("%d sentences were not heard" % MISSED)
    return m


def main():
    global T
    language = language_of(sys.argv)
    T = texts(language)
    program = os.path.abspath(sys.argv[1])
    session = Session()
    home = private_home("verdolin-speech-")
    orca = None
    skipped = False
    try:
        os.environ["DISPLAY"] = session.x_server()
        session.accessibility_bus()
        session.window_manager()

        if orca_already_runs():
            if os.environ.get("CI"):
                require(False, "no other Orca runs for this user")
            print("skipped: Orca already runs for this user, and only one may")
            skipped = True
            raise Stop("Orca already runs")
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs)
        orca = Orca(session, prefs)
        # Orca listens once its event manager runs; a window shown before
        # that would pass unheard.
        require(poll(lambda: orca.logged(r"EVENT MANAGER: Activated")), "Orca starts listening")

        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   LANGUAGE=language)
        start = orca.count()
        session.start([program], env=env)
        require(expect_since(orca, start, re.escape(T.WELCOME), "the welcome dialog is read"), "the program starts")
        dialog_heard(orca, start, T.WELCOME, [T.ENTER_NAME], "the welcome dialog is read whole")

        # Enter takes the suggested name; the board says how to begin.
        expect(orca, ["Return"], T.START, "the board's first message")
        require(poll(lambda: active_window_name() == "Verdolin"), "the board is active")

        # A new game: whose move it is, the Brain's guess and its question.
        start = orca.count()
        key("ctrl+n")
        m = expect_since(orca, start, re.escape(T.BRAIN_MOVES % "@").replace("@", r"(\d \d \d \d)"),
                         "new game: the Brain's move, its guess and its question")
        guess = m.group(1).replace(" ", "") if m else "????"

        # An answer keyed and confirmed: the prompt, then the player's move.
        expect(orca, ["0"], T.BULLS[0] + ".", "bulls keyed")
        expect(orca, ["0"], T.answer_so_far(0, 0), "the confirmation prompt")
        expect(orca, ["Return"], T.PLAYER_MOVES, "the player's move")

        # A guess, and the Brain's answer to it (then the Brain's next guess).
        for typed, so_far in (("1", "1"), ("2", "1 2"), ("3", "1 2 3")):
            expect(orca, [typed], T.GUESS % so_far, "guess keyed up to " + typed)
        start = orca.count()
        key("4")
        expect_since(orca, start, re.escape(T.GUESS % "1 2 3 4"), "the whole guess")
        start = orca.count()
        key("Return")
        m = expect_since(orca, start, re.escape(T.BRAIN_ANSWERED % "1 2 3 4") + answer_pattern(),
                         "the Brain's answer to the guess")
        if m and answers()[m.group(1)][0] == 4:
            # The guess hit the Brain's number (one game in 3024).
            expect_since(orca, start, re.escape(T.PLAYER_WINS), "a won game")
            raise Stop("the first guess won the game; nothing more to hear")
        m = expect_since(orca, start, re.escape(T.BRAIN_MOVES % "@").replace("@", r"(\d \d \d \d)"),
                         "the Brain's next guess")
        guess = m.group(1).replace(" ", "") if m else guess

        # An answer over 4 is refused; the refusal is heard.
        expect(orca, ["3"], T.BULLS[3] + ".", "bulls of a wrong answer")
        expect(orca, ["2"], T.answer_so_far(3, 2), "cows of a wrong answer")
        expect(orca, ["Return"], T.SUM_REFUSAL, "the refusal")

        # 4 bulls 0 cows: the Brain has found the number.
        expect(orca, ["4"], T.BULLS[4] + ".", "4 bulls keyed")
        expect(orca, ["0"], T.answer_so_far(4, 0), "4 bulls 0 cows keyed")
        start = orca.count()
        key("Return")
        expect_since(orca, start, re.escape(T.BRAIN_FOUND), "the Brain has found the number")
        # Its dialog is read as it takes the focus, the number digit by digit,
        # and the last move it leaves.  (Orca 43 says the news first; Orca 48
        # reads the dialog that the key opened as it handles the key, before
        # the news it has queued.)
        dialog_heard(orca, start, T.FOUND_CAPTION, [T.YOUR_NUMBER, digits(guess)] + T.LAST_MOVE_ROWS,
                     "the dialog reads the number found and the last move")
        require(poll(lambda: active_window_name() != "Verdolin"), "the dialog is active")
        # Then its OK, which has the focus; a player answers once it is heard.
        expect_since(orca, start, re.escape(T.OK) + r"\s+(push )?button", "the dialog's OK is read")
        expect(orca, ["Return"], T.PLAYER_MOVES, "the last move is the player's")

        # The last move, typed quickly: each digit's sentence may cut off the
        # one before, but what is heard is the guess so far, in order, up to
        # the whole guess.
        start = orca.count()
        type_quickly("5678")
        expect_since(orca, start, re.escape(T.GUESS % "5 6 7 8"), "the last guess, typed quickly")
        so_far = [m.group(1) for m in (re.search(re.escape(T.GUESS % "@").replace("@", "(.*)"), sentence)
                                       for sentence in orca.since(start)) if m]
        check(so_far and all(sentence == digits("5678"[:len(sentence.split())]) for sentence in so_far)
              and so_far == sorted(so_far, key=len), "the quick guess was heard digit by digit in order: %r" % so_far)

        # Its outcome: the Brain's answer, the outcome and the score, and the
        # outcome's dialog.
        start = orca.count()
        key("Return")
        m = expect_since(orca, start, re.escape(T.BRAIN_ANSWERED % "5 6 7 8") + answer_pattern(),
                         "the Brain's answer to the last guess")
        if m:
            b, c = answers()[m.group(1)]
            answer = T.BRAIN_ANSWERED % "5 6 7 8" + "%s, %s" % (T.BULLS[b], T.COWS[c]) + T.BRAIN_ANSWERED_END
            outcome = T.DRAW if b == 4 else T.BRAIN_WINS + " " + T.SCORE_SAID % (0, 1)
            expect_since(orca, start, re.escape(answer + " " + outcome), "the outcome and the score")
            if b == 4:
                dialog_heard(orca, start, T.DRAW_CAPTION, [T.DRAW_CAPTION, T.PLAY_AGAIN],
                             "the draw's dialog is read whole")
            else:
                # The number stands a little higher than its label, and is
                # read before it.
                number = re.compile(re.escape(squeezed(T.BRAIN_NUMBER % "@")).replace("@", r"\d{4}"))
                dialog_heard(orca, start, T.LOST_CAPTION, [T.LOST, number, T.BRAIN_HAD, T.PLAY_AGAIN],
                             "the lost game's dialog is read whole, the Brain's number digit by digit")

        # Every sentence the board said was heard once, with its own words:
        # the first message was never said again.
        check(sum(T.START in sentence for sentence in orca.spoken) == 1, "the first message was said once")
        foreign = [sentence for sentence in orca.spoken if T.foreign_letters(sentence)]
        check(not foreign, "nothing was said in another script: %r" % foreign)

    except Stop:
        pass
    finally:
        session.close()
        subprocess.run(["rm", "-rf", home])

    if skipped:
        sys.exit(77)
    said = orca.count() if orca else 0
    print("%d sentences said, %d failures" % (said, len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
