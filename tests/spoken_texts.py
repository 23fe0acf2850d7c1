"""What a screen-reader user hears of the program, in each language it
speaks: the sentences the board announces and the names of the controls
that the desktop tests read.  texts(language) gives one language's set."""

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
    BRAIN_FOUND="Мозг отгадал ваше число.",
    FOUND_CAPTION="Мозг отгадал число!",          # the caption of the dialog that follows
    # The captions and rows of the dialogs, each row as its label shows it.
    ENTER_NAME="Введите ваше имя",
    YOUR_NUMBER="Ваше число :",
    LAST_MOVE="У вас остался последний ход! Если сейчас вы не отгадаете число, то вы проиграете",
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

_EN = dict(
    WELCOME="Welcome!",
    START="To start a game, choose \"New Game\" in the \"Game\" menu.",
    BRAIN_ASKS="The Brain has made its guess. How many bulls and cows are in it?",
    BRAIN_TURN="The Brain's move. ",
    BRAIN_GUESS="The Brain's guess: %s. ",
    CONFIRM='Sure?  Then press "OK".  If not, press "Cancel".',
    SUM_REFUSAL="Bulls and cows can't add up to more than 4!   See the rules.",
    PLAYER_TURN="Your move. ",
    PLAYER_GUESSES="Enter your guess. The Brain will tell you how many bulls and cows are in it.",
    GUESS="Your guess: %s.",
    BRAIN_ANSWERED="The Brain's answer: %s: ",
    BRAIN_FOUND="The Brain has guessed your number.",
    FOUND_CAPTION="The Brain guessed it!",
    ENTER_NAME="Enter your name",
    YOUR_NUMBER="Your number:",
    LAST_MOVE="You have one last move left! If you miss the Brain's number this time, you lose the game",
    LOST_CAPTION="Defeat...",
    LOST="You have lost",
    BRAIN_HAD="The Brain had:",
    DRAW_CAPTION="A draw!",
    PLAY_AGAIN="Do you want to play again?",
    BRAIN_WINS="The Brain got lucky and won this time. But it won't always be so...",
    PLAYER_WINS="The Brain has lost - you plucked it like a chicken!",
    DRAW="A draw - friendship wins!",
    CONTRADICTION="Somewhere you gave the wrong number of bulls and cows.",
    SCORE_SAID="Score: you %d, the Brain %d.",
    BULLS={0: "0 bulls", 1: "1 bull", 2: "2 bulls", 3: "3 bulls", 4: "4 bulls"},
    COWS={0: "0 cows", 1: "1 cow", 2: "2 cows", 3: "3 cows", 4: "4 cows"},
    GUESS_NAME="The Brain's guess: %s",
    GUESS_HINT="The Brain's guess",
    SCORE_NAME="Score: you %d, the Brain %d",
    BULLS_NAME="Bulls: %s",
    BULLS_HINT="Type the number of bulls in the Brain's guess here",
    BRAIN_COLUMN="Your answers to the Brain's guesses. ",
    PLAYER_COLUMN="The Brain's answers to your guesses. ",
    BRAIN_NUMBER="The Brain's number: %s",
    OK="OK",
    YES="Yes",
    SLOT="Slot %d",
    MARK="Digit %d, %s",
    BLUE="blue",
    NUMBER_FIELD="Your number",
    PLAYER_MOVING="%s, your move",
    BRAIN_MOVING="Brain, the Brain's move",
    BRAIN="Brain",
)

LANGUAGES = {"ru": _RU, "en": _EN}


def texts(language):
    """One language's texts, as attributes (T.START), with the sentences
    the tests put together from them."""
    t = SimpleNamespace(**LANGUAGES[language])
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
