"""What a screen-reader user hears of the program, in each built-in language:
the sentences the board announces and the names of the controls that the
desktop tests read.  texts(language) gives one language's set.

Russian, the language the program's texts are written in, is pinned here
word for word.  Another language's texts are what its translation
(translations/verdolin_<code>.ts) makes of the same Russian texts, each
found by its context and its Russian source as the code has them, so that a
new language needs nothing here.  The forms of a count follow the
language's plural rule, read from its compiled translation in the folder
that VERDOLIN_QM_DIR names."""

import os
import struct
import unicodedata
import xml.etree.ElementTree as ElementTree
from types import SimpleNamespace
_RU = dict(
    WELCOME="Добро пожаловать!",
    START="Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\".",
    BRAIN_ASKS="Мозг выдал свой вариант числа. Сколько в нем быков и коров?",
    BRAIN_TURN="Ход Мозга. ",
    BRAIN_GUESS="Вариант Мозга: %s. ",            # before the Brain's question
    CONFIRM='Уверены?  Тогда нажмите "ОК".  Иначе нажмите "Отмена".',
    SUM_REFUSAL="Сумма быков и коров не может превышать 4-х!   Смотрите правила игры.",
    PLAYER_TURN="Ваш ход. ",
    PLAYER_GUESSES="Введите вариант числа. Мозг ответит вам сколько в нем быков и коров.",
    GUESS="Ваш вариант: %s.",
    BRAIN_ANSWERED="Ответ Мозга: %s: ",
    BRAIN_ANSWERED_END=".",
    BRAIN_FOUND="Мозг отгадал ваше число.",
    FOUND_CAPTION="Мозг отгадал число!",          # the caption of the dialog that follows
    # The captions and rows of the dialogs, each row as its label shows it.
    ENTER_NAME="Введите ваше имя",
    YOUR_NUMBER="Ваше число :",
    LAST_MOVE_ROWS=["У вас остался последний ход!", "Если сейчас вы не отгадаете", "число, то вы проиграете"],
    LOST_CAPTION="Проигрыш...",
    LOST="Вы проиграли",
    BRAIN_HAD="Число Мозга:",
    DRAW_CAPTION="Ничья!",
    PLAY_AGAIN="Хотите сыграть еще раз?",
    BRAIN_WINS="В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда...",
    PLAYER_WINS="Мозг проиграл - вы общипали его как цыпленка!",
    DRAW="Ничья - Победила Дружба!",
    CONTRADICTION="Вы где-то неправильно сообщили количество быков и коров.",
    SCORE_SAID="Счёт: у вас %d, у Мозга %d.",
    BULLS={0: "0 быков", 1: "1 бык", 2: "2 быка", 3: "3 быка", 4: "4 быка"},
    COWS={0: "0 коров", 1: "1 корова", 2: "2 коровы", 3: "3 коровы", 4: "4 коровы"},
    # The names and descriptions of controls.
    GUESS_NAME="Вариант Мозга: %s",
    GUESS_HINT="Вариант Мозга",
    SCORE_NAME="Счёт: у вас %d, у Мозга %d",
    BULLS_NAME="Число быков: %s",
    BULLS_HINT="Сюда вводите число быков в варианте Мозга",
    BRAIN_COLUMN="Ваши ответы на варианты Мозга. ",
    PLAYER_COLUMN="Ответы Мозга на ваши варианты. ",
    BRAIN_NUMBER="Число Мозга: %s",
    OK="OK",
    YES="Да",
    SLOT="Поле %d",
    MARK="Цифра %d, %s",
    BLUE="синяя",
    NUMBER_FIELD="Ваше число",
    PLAYER_MOVING="%s, ваш ход",                 # the player's name while it is the player's move
    BRAIN_MOVING="Мозг, ход Мозга",
    BRAIN="Мозг",
)

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "translations")


def _read_translation(language):
    """The language's translation source: {(context, source): translation},
    a count's translation as the list of its forms."""
    path = os.path.join(TRANSLATIONS, "verdolin_%s.ts" % language)
    translated = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if message.get("numerus") == "yes":
                value = [form.text or "" for form in translation.iter("numerusform")]
            else:
                value = translation.text or ""
            translated[(name, message.findtext("source"))] = value
    return translated


def _plural_rules(language):
    """The plural rule of a compiled translation (.qm), as Qt's translator
    keeps it: a byte code that picks a count's form."""
    directory = os.environ.get("VERDOLIN_QM_DIR")
    if not directory:
        raise SystemExit("VERDOLIN_QM_DIR must name the folder of the compiled translations")
    with open(os.path.join(directory, "verdolin_%s.qm" % language), "rb") as qm:
        data = qm.read()
    at = 16                                      # after the magic number
    while at < len(data):
        tag, length = data[at], struct.unpack(">I", data[at + 1:at + 5])[0]
        if tag == 0x88:                          # the numerus rules' block
            return data[at + 5:at + 5 + length]
        at += 5 + length
    return b""


def _form(rules, n):
    """Which of a count's forms `n` takes under `rules`, evaluated as
    QTranslator does: rules separated by 0xff, each an or (0xfe) of ands
    (0xfd) of tests on n; the first rule that holds gives its form, and the
    form after the last rule is the rest."""
    EQ, LT, LEQ, BETWEEN, OP, NOT, MOD_10, MOD_100, LEAD_1000 = 1, 2, 3, 4, 7, 8, 0x10, 0x20, 0x40
    AND, OR = 0xfd, 0xfe
    form, i = 0, 0
    if not rules:
        return 0
    while True:
        any_true = False
        while True:
            all_true = True
            while True:
                opcode = rules[i]
                left = n
                if opcode & MOD_10:
                    left %= 10
                elif opcode & MOD_100:
                    left %= 100
                elif opcode & LEAD_1000:
                    while left >= 1000:
                        left //= 1000
                right = rules[i + 1]
                i += 2
                op = opcode & OP
                if op == EQ:
                    truth = left == right
                elif op == LT:
                    truth = left < right
                elif op == LEQ:
                    truth = left <= right
                elif op == BETWEEN:
                    truth = right <= left <= rules[i]
                    i += 1
                else:
                    truth = False
                if opcode & NOT:
                    truth = not truth
                all_true = all_true and truth
                if i == len(rules) or rules[i] != AND:
                    break
                i += 1
            any_true = any_true or all_true
            if i == len(rules) or rules[i] != OR:
                break
            i += 1
        if any_true:
            return form
        form += 1
        if i == len(rules):
            return form
        i += 1


def _translated(language):
    """The texts of a language other than Russian, from its translation."""
    translation = _read_translation(language)
    rules = _plural_rules(language)

    def tr(context, source):
        text = translation.get((context, source))
        if not text:
            raise SystemExit("translations/verdolin_%s.ts lacks %s \"%s\"" % (language, context, source))
        return text

    def counted(source):
        forms = tr("Spoken", source)
        return {n: forms[min(_form(rules, n), len(forms) - 1)].replace("%n", str(n)) for n in range(5)}

    def fill(text, *values):
        for i, value in enumerate(values, 1):
            text = text.replace("%%%d" % i, value)
        return text

    score = fill(tr("Spoken", "у вас %1, у Мозга %2"), "%d", "%d")
    return dict(
        WELCOME=tr("Welcome", "Добро пожаловать!"),
        START=tr("Message", "Чтобы начать игру выберете пункт \"Новая Игра\" в меню \"Игра\"."),
        BRAIN_ASKS=tr("Message", "Мозг выдал свой вариант числа. Сколько в нем быков и коров?"),
        BRAIN_TURN=tr("Spoken", "Ход Мозга.") + " ",
        # The guess goes before the Brain's question (%2).
        BRAIN_GUESS=fill(tr("Spoken", "Вариант Мозга: %1. %2"), "%s", ""),
        CONFIRM=tr("Message", "Уверены?  Тогда нажмите \"ОК\".  Иначе нажмите \"Отмена\"."),
        SUM_REFUSAL=tr("Message", "Сумма быков и коров не может превышать 4-х!   Смотрите правила игры."),
        PLAYER_TURN=tr("Spoken", "Ваш ход.") + " ",
        PLAYER_GUESSES=tr("Message", "Введите вариант числа. Мозг ответит вам сколько в нем быков и коров."),
        GUESS=fill(tr("Spoken", "Ваш вариант: %1."), "%s"),
        # What comes before the answer's counts: the guess and its colon.
        BRAIN_ANSWERED=tr("Spoken", "Ответ Мозга: %1.").split("%1")[0] + "%s: ",
        # What ends it: a full stop, the language's own (。 in Chinese and Japanese).
        BRAIN_ANSWERED_END=tr("Spoken", "Ответ Мозга: %1.").split("%1")[1],
        BRAIN_FOUND=tr("Message", "Мозг отгадал ваше число."),
        FOUND_CAPTION=tr("YourNumber", "Мозг отгадал число!"),
        ENTER_NAME=tr("Welcome", "Введите ваше имя"),
        YOUR_NUMBER=tr("YourNumber", "Ваше число :  ").strip(),
        # The three rows of the last move's warning, read one after the other.
        LAST_MOVE_ROWS=[tr("YourNumber", row).strip() for row in (
            "У вас остался последний ход!", "Если сейчас вы не отгадаете", "число, то вы проиграете")],
        LOST_CAPTION=tr("Over", "Проигрыш..."),
        LOST=tr("Over", "Вы проиграли"),
        BRAIN_HAD=tr("Over", "Число Мозга:"),
        DRAW_CAPTION=tr("Compromis", "Ничья!"),
        PLAY_AGAIN=tr("Outcome", "Хотите сыграть еще раз?"),
        BRAIN_WINS=tr("Message", "В этот раз Мозгу повезло, и он выиграл. Но так будет не всегда..."),
        PLAYER_WINS=tr("Message", "Мозг проиграл - вы общипали его как цыпленка!"),
        DRAW=tr("Message", "Ничья - Победила Дружба!"),
        CONTRADICTION=tr("Message", "Вы где-то неправильно сообщили количество быков и коров."),
        SCORE_SAID=fill(tr("Spoken", "Счёт: %1."), score),
        BULLS=counted("%n быков"),
        COWS=counted("%n коров"),
        GUESS_NAME=fill(tr("Spoken", "Вариант Мозга: %1"), "%s"),
        GUESS_HINT=tr("Board", "Вариант Мозга"),
        SCORE_NAME=fill(tr("Spoken", "Счёт: %1"), score),
        BULLS_NAME=fill(tr("Spoken", "Число быков: %1"), "%s"),
        BULLS_HINT=tr("Board", "Сюда вводите число быков в варианте Мозга"),
        BRAIN_COLUMN=tr("Board", "Ваши ответы на варианты Мозга") + ". ",
        PLAYER_COLUMN=tr("Board", "Ответы Мозга на ваши варианты") + ". ",
        BRAIN_NUMBER=fill(tr("Spoken", "Число Мозга: %1"), "%s"),
        OK=tr("Welcome", "OK   ").strip(),
        YES=tr("Outcome", "Да   ").strip(),
        SLOT=fill(tr("Panel", "Поле %1"), "%d"),
        MARK=fill(tr("Spoken", "Цифра %1, %2"), "%d", "%s"),
        BLUE=tr("Spoken", "синяя"),
        NUMBER_FIELD=tr("Panel", "Ваше число"),
        PLAYER_MOVING=fill(tr("Spoken", "%1, ваш ход"), "%s"),
        BRAIN_MOVING=tr("Spoken", "Мозг, ход Мозга"),
        BRAIN=tr("Spoken", "Мозг"),
    )


def _script(text):
    """The script of a letter, as Unicode names it: LATIN, CYRILLIC, ..."""
    return unicodedata.name(text, "").split(" ")[0]


def _script_of(words):
    """The script most of the letters of `words` are written in."""
    counts = {}
    for text in words:
        for c in text:
            if c.isalpha():
                counts[_script(c)] = counts.get(_script(c), 0) + 1
    return max(counts, key=counts.get)


def texts(language):
    """One language's texts, as attributes (T.START), with the sentences
    the tests put together from them."""
    t = SimpleNamespace(**(_RU if language == "ru" else _translated(language)))
    # The language's script, and the letters of a sentence foreign to it:
    # Latin ones are the names every language shows (Verdolin, OK).
    # Japanese writes its Chinese characters and its two kana together.
    words = [value for value in vars(t).values() if isinstance(value, str)]
    own = {_script_of(words)}
    if language.split("_")[0] == "ja":
        own = {"CJK", "HIRAGANA", "KATAKANA", "KATAKANA-HIRAGANA"}
    t.foreign_letters = lambda sentence: "".join(
        c for c in sentence if c.isalpha() and _script(c) not in own | {"LATIN"})
    t.BRAIN_MOVES = t.BRAIN_TURN + t.BRAIN_GUESS + t.BRAIN_ASKS      # % the guess, spaced
    t.PLAYER_MOVES = t.PLAYER_TURN + t.PLAYER_GUESSES
    # An answer keyed in full, with the request to confirm it.
    t.answer_so_far = lambda bulls, cows: "%s, %s. %s" % (t.BULLS[bulls], t.COWS[cows], t.CONFIRM)
    return t


def language_of(argv):
    """The language asked for with --language LANG (Russian unless asked)."""
    if "--language" in argv:
        i = argv.index("--language")
        language = argv[i + 1]
        del argv[i:i + 2]
        return language
    return "ru"
