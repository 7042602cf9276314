# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
"""A blind pupil's way through the four exercises, with the keys pressed at each step and what
Orca must say then. Patterns are regular expressions, searched in what Orca said after the
keys; `first` is matched against the first thing it said about the program, its echo of the
keys themselves left out."""

from dataclasses import dataclass, field

# The code rows the test writes into the graphics exercise's "1.txt" and "2.txt": a cross and
# a plus, few black cells to paint, and rows 1 to 3 unlike each other.
TASK1_ROWS = ["10000001", "01000010", "00100100", "00011000",
              "00011000", "00100100", "01000010", "10000001"]
TASK2_ROWS = ["00000000", "00011000", "00011000", "01111110",
              "01111110", "00011000", "00011000", "00000000"]
# The picture of the graphics exercise's task 3, "13.png", row 1 first: black cells are 1.
TASK3_ROWS = ["00011000", "00100100", "01000010", "10100101",
              "10000001", "01011010", "00100100", "00011000"]


@dataclass
class Step:
    name: str
    # What xdotool sends: ("key", "Tab shift+Tab ...") or ("type", "text").
    keys: list
    # Each pattern must be in what Orca said.
    says: list = field(default_factory=list)
    # The first thing Orca said must match this.
    first: str = None
    # No pattern of these may be in what Orca said.
    never: list = field(default_factory=list)
    # Each pattern must be in what Orca said exactly once.
    once: list = field(default_factory=list)
    # Orca must echo each of these letters and digits as its key is pressed: they arrived.
    echoes: str = ""
    # The keys are pressed again, up to this many times, until Orca says `says`: a pupil
    # moving through the window with Tab until the control comes.
    tries: int = 1
    # Seconds to wait for what Orca must say; Orca falls behind on a long run of keys.
    timeout: float = 5
    # Milliseconds between the keys: a pupil reading line by line waits for each line, and
    # Orca passes over lines whose keys come faster than it presents them.
    key_delay: int = 40


def key(names):
    return ("key", names)


def typed(text):
    return ("type", text)


def digits_apart(code):
    """A code as a screen reader must get it: each digit on its own, apart from the next by
    something that is not a digit."""
    return r"\D+".join(code)


# Orca names a notification's role before its text.
RIGHT = r"(?:уведомление )?Правильно! Нажми кнопку Далее"
ALL_SOLVED = r"(?:уведомление )?Правильно! Ты выполнил все задания"
WRONG = r"(?:уведомление )?Неверно! Попробуй еще"
# What Orca says when it reads the window over again: its caption and role, or its title.
WINDOW_REREAD = [r"Двоичное кодирование\s+диалог", r"Двоичное кодирование \w+ информации"]


def tab_to(control, keys="Tab"):
    return Step("%s to %s" % (keys, control), [key(keys)], says=[control], tries=8)


def open_exercise(topic, task_text):
    # The task is read once, with its heading, as Orca reads the window out.
    return [
        tab_to(topic),
        Step("«%s» opens the exercise and speaks task 1 once" % topic, [key("space")],
             says=[r"Задание 1\..*" + task_text], once=[task_text]),
    ]


def check(verdict, reach="Tab"):
    return [
        tab_to("Проверить", reach),
        Step("Check speaks the verdict first", [key("space")], first="^" + verdict,
             says=[verdict], never=WINDOW_REREAD),
    ]


ANSWER_FIELD = "Ответ"
CODE_ROWS = "Коды строк рисунка"


def next_task(number, task_text, field=ANSWER_FIELD, instruction=""):
    """Next speaks the new task, after its instruction line where that is new, then the
    field where the focus has come."""
    return [
        tab_to("Далее"),
        Step("Next speaks task %d and where the focus is" % number, [key("space")],
             says=[r"%sЗадание %d\..*%s.*Курсор в поле %s" % (
                 instruction and instruction + ".* ", number, task_text, field)]),
    ]


def answer(text, reach="shift+Tab"):
    """The answer typed in its field, reached with the keys `reach`; with none where Orca has
    just said that the focus is there (the opening's field, or «Курсор в поле Ответ» after
    Next)."""
    steps = [tab_to("Ответ", reach)] if reach else []
    return steps + [Step("Typing «%s»" % text, [typed(text)], echoes=text)]


def close_window(keys="alt+F4"):
    return Step("%s closes the window" % keys, [key(keys)], says=[r"Кодирование"])


def paint(rows):
    """The keys that paint the black cells: from wherever the frame is to row 1, cell 1, then
    from black cell to black cell, row after row, each row walked towards its far end."""
    keys = ["Up"] * 7 + ["Left"] * 7
    row, column = 0, 0
    for number, code in enumerate(rows):
        blacks = [index for index, digit in enumerate(code) if digit == "1"]
        for target in blacks if number % 2 == 0 else reversed(blacks):
            keys += ["Down"] * (number - row)
            keys += ["Right"] * (target - column) + ["Left"] * (column - target)
            keys.append("space")
            row, column = number, target
    return " ".join(keys), row + 1, column + 1


GRID_HINT = r"Стрелки переходят по клеткам, пробел закрашивает клетку"


def painting(rows):
    keys, row, column = paint(rows)
    return Step("Painting the black cells", [key(keys)],
                says=[r"Строка %d, клетка %d" % (row, column)], timeout=30 + len(keys.split()))


def grid_task(rows):
    return [
        # Each task starts at the first cell, whose arrival says how the grid is used and
        # its state once: checked or not, without a description saying it again.
        Step("Tab to the grid's first cell", [key("Tab")],
             says=[r"Строка 1, клетка 1", GRID_HINT], never=[r"закрашена"], tries=8),
        painting(rows),
    ]


def memo_rows(rows):
    """The read-only memo read row by row: Ctrl+Home to the first row (Orca says nothing
    where the caret is there already), Down, Down, and Ctrl+Home back to the first row."""
    def row_alone(pressed, number):
        others = [digits_apart(rows[other]) for other in (number - 1, number + 1)
                  if 0 <= other < len(rows)]
        return Step("%s reads row %d alone" % (pressed, number + 1), [key(pressed)],
                    says=[digits_apart(rows[number])], never=others)
    return [
        tab_to("Коды строк рисунка"),
        Step("ctrl+Home goes to row 1", [key("ctrl+Home")],
             never=[digits_apart(row) for row in rows[1:] if row != rows[0]]),
        row_alone("Down", 1),
        row_alone("Down", 2),
        row_alone("ctrl+Home", 0),
    ]


SOUND_TEXT = r"Чтобы закодировать его в двоичном коде"


def pupil_steps():
    """The table."""
    return [
        Step("The main window opens", [], says=[r"Кодирование текста"]),

        *open_exercise("Кодирование текста", r"С помощью кодовой таблицы расшифруйте слово"),
        tab_to("Таблица двоичных кодов"),
        Step("Down reads a letter with its code", [key("Down")],
             says=[r"\b[А-ЯЁа-яё]\b.*" + r"\D+".join(["[01]"] * 8)]),
        Step("Typing a letter in the table reads the line it finds", [typed("К")],
             says=[letter_line("К")], echoes="К"),
        Step("Typing a code in the table reads its letter's line", [typed("11110001")],
             says=[letter_line("с")], echoes="11110001", timeout=10),
        *answer("снег"),
        *check(RIGHT),
        *next_task(2, r"С помощью кодовой таблицы расшифруйте слово"),
        # Orca's flat review, line by line upwards from the focus, reaches the task's text,
        # which it reads with the task's heading.
        Step("Flat review reads the task with its heading", [key("KP_Home")],
             says=[r"Задание 2\. С помощью кодовой таблицы"], tries=8),
        # The table's description was heard at the first arrival of this opening.
        Step("Tab back to the table says its name alone", [key("Tab")],
             says=["Таблица двоичных кодов"], never=[r"Буквы и их коды"], tries=8),
        Step("Down after arriving reads the line after the first one", [key("Down")],
             says=[letter_line("А")], never=[letter_line("Л")]),
        close_window(),

        *open_exercise("Кодирование чисел", r"закодируйте число 231"),
        *answer("1110011"),
        *check(WRONG),
        tab_to("Ответ", "shift+Tab"),
        # Reached by Tab, the field has its whole text selected: Orca says what is erased,
        # digit by digit, or that the selection is gone.
        Step("BackSpace erases the answer, never heard as a number", [key("BackSpace")],
             says=[r"%s|[Уу]дален" % digits_apart("1110011")]),
        Step("Typing «11100111»", [typed("11100111")], echoes="11100111"),
        *check(RIGHT),
        *next_task(2, r"закодируйте число 1023"),
        *answer("1111111111"),
        *check(RIGHT),
        *next_task(3, r"расшифруйте число по его двочному коду",
                   instruction=r"Рассмотрите алгоритм перевода числа из двоичного кода"),
        close_window(),

        *open_exercise("Кодирование графики", r"Расшифруйте изображение по его коду"),
        *memo_rows(TASK1_ROWS),
        *grid_task(TASK1_ROWS),
        *check(RIGHT),
        *next_task(2, r"Расшифруйте изображение по его коду", CODE_ROWS),
        *grid_task(TASK2_ROWS),
        *check(RIGHT),
        *next_task(3, r"Зашифруйте изображение двоичным кодом", CODE_ROWS),
        tab_to("Черно-белый рисунок"),
        Step("Down reads the picture's next row, black and white cells", [key("Down")],
             says=[r"(?i)черн", r"(?i)бел"]),
        tab_to("Коды строк рисунка"),
        Step("Typing the rows of the picture, Enter after each",
             [part for row in TASK3_ROWS for part in (typed(row), key("Return"))],
             echoes="".join(TASK3_ROWS), timeout=40),
        *check(RIGHT),
        close_window(),

        *open_exercise("Кодирование звука", SOUND_TEXT),
        tab_to("Дискретизировать"),
        Step("«Дискретизировать» speaks the new instruction", [key("space")],
             says=[r"Запишите коды выделенных точек звуковой волны"]),
        Step("Tab to the chart, which tells its scale of levels", [key("Tab")],
             says=[r"Звуковая волна, разбитая",
                   r"Шкала амплитуды.*" + r"\D+".join(digits_apart(code) for code in
                                                       ("000", "001", "010", "011"))],
             tries=8),
        Step("Down reads how many points are marked", [key("Down")],
             says=[r"Выделенных точек: 8"]),
        Step("Down reads the level of the first marked point", [key("Down")],
             says=[r"Точка 1 на уровне " + digits_apart("011")]),
        *answer("011,010,101,101,001,010,100,010"),
        *check(RIGHT),
        *next_task(2, SOUND_TEXT, instruction=r"Звук представляет собой звуковую волну"),
        close_window("Escape"),

        Step("Alt takes the menu bar", [key("alt")], says=[r"О программе"]),
        Step("Enter opens the About window", [key("Return")], says=[r"О программе"]),
        Step("Escape closes it, and the focus is back where it was", [key("Escape")],
             says=[r"Кодирование звука (?:нажимаемая )?кнопка"]),
    ]


# Milliseconds between the arrow keys of a pupil reading line by line.
READING_PACE = 600

# The code table's lines: the first tells what the lines below hold, then a line a letter in
# the order of their codes, from А, 11000000, to я, 11111111.
CAPITALS = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
LETTERS = CAPITALS + CAPITALS.lower()


def letter_line(letter):
    """The letter's line in the code table, with the letter's code spoken digit by digit."""
    kind = "заглавная" if letter in CAPITALS else "строчная"
    return "%s, %s: %s" % (letter, kind, digits_apart(format(0xC0 + LETTERS.index(letter), "08b")))


# The text exercise's keyboard stops go round from the answer field to Check, Next and the code
# table: the table is one shift+Tab back from the field, and the field one Tab on from it.
def to_the_table():
    return tab_to("Таблица двоичных кодов", "shift+Tab")


def decode_word(word):
    """The word's letters found by their codes, as a pupil who knows only the codes finds
    them: each code heard in the task typed in the table, which reads the line it finds."""
    steps = [to_the_table()]
    for letter in word:
        code = format(0xC0 + LETTERS.index(letter), "08b")
        steps.append(Step("Typing the code of «%s» in the table reads its line" % letter,
                          [typed(code)], says=[letter_line(letter)], echoes=code, timeout=15))
    return steps


def encode_word(word):
    """Each letter's code found by typing the letter in the table."""
    return [to_the_table()] + [
        Step("Typing «%s» in the table reads its line" % letter, [typed(letter)],
             says=[letter_line(letter)], echoes=letter) for letter in word]


def told_picture(rows):
    """The picture told in words read row by row, Down from its first line."""
    def cells(code):
        return ", ".join("черная" if digit == "1" else "белая" for digit in code)
    return [tab_to("Черно-белый рисунок"),
            Step("Down reads the picture's rows one by one", [key(" ".join(["Down"] * 8))],
                 says=[r"Строка %d: %s" % (number, cells(code))
                       for number, code in enumerate(rows, 1)], timeout=30,
                 key_delay=READING_PACE)]


def typed_rows(rows):
    """The rows typed in the memo, reached from the picture one stop back."""
    return [
        tab_to("Коды строк рисунка", "shift+Tab"),
        Step("Typing the rows of the picture, Enter after each",
             [part for row in rows for part in (typed(row), key("Return"))],
             echoes="".join(rows), timeout=40),
    ]


def memo_read(rows):
    """The memo's rows read one by one from the first."""
    return [tab_to("Коды строк рисунка"),
            Step("ctrl+Home goes to row 1", [key("ctrl+Home")]),
            Step("Down reads the rows one by one", [key(" ".join(["Down"] * 7))],
                 says=[digits_apart(row) for row in rows[1:]], timeout=30,
                 key_delay=READING_PACE)]


def sound_points(codes):
    """The discretized chart read point by point."""
    return [
        tab_to("Дискретизировать"),
        Step("«Дискретизировать» speaks the new instruction", [key("space")],
             says=[r"Запишите коды выделенных точек звуковой волны"]),
        tab_to("Звуковая волна, разбитая"),
        Step("Down reads the marked points one by one",
             [key(" ".join(["Down"] * (len(codes) + 1)))],
             says=[r"Выделенных точек: %d" % len(codes)] + [
                 r"Точка %d на уровне %s" % (number, digits_apart(code))
                 for number, code in enumerate(codes, 1)], timeout=30,
             key_delay=READING_PACE),
    ]


def solved(verdict, number=None, task_text=None, reach="Tab"):
    """Check, reached with the keys `reach`, and Next where a task follows: the focus is on
    Next after the verdict."""
    steps = check(verdict, reach)
    if number:
        steps.append(Step("Next speaks task %d" % number, [key("space")],
                          says=[r"Задание %d" % number, task_text]))
    return steps


GRAPHICS_TASK4_ROWS = ["00000000", "00000000", "00100100", "01100110",
                       "11111111", "01100110", "00100100", "00000000"]
SOUND_ANSWERS = ["011,010,101,101,001,010,100,010", "111,001,000,100,110,100,001"]


def all_tasks_steps(rows1, rows2):
    """The fourteen tasks of the four exercises, each fact taken from what Orca says, with
    the committed code rows `rows1` and `rows2` of the graphics exercise."""
    decoding = r"С помощью кодовой таблицы расшифруйте слово"
    encoding = r"С помощью кодовой таблицы зашифруйте слово"
    return [
        Step("The main window opens", [], says=[r"Кодирование текста"]),

        *open_exercise("Кодирование текста", decoding),
        *decode_word("снег"), *answer("снег", "Tab"), *solved(RIGHT, 2, decoding),
        *decode_word("ЦИРК"), *answer("ЦИРК", "Tab"), *solved(RIGHT, 3, encoding + " КОД"),
        *encode_word("КОД"), *answer("11001010,11001110,11000100", "Tab"),
        *solved(RIGHT, 4, encoding + " лом"),
        *encode_word("лом"), *answer("11101011,11101110,11101100", "Tab"), *solved(ALL_SOLVED),
        close_window(),

        *open_exercise("Кодирование чисел", r"закодируйте число 231"),
        *answer("11100111", reach=None), *solved(RIGHT, 2, r"закодируйте число 1023"),
        *answer("1111111111", reach=None),
        *solved(RIGHT, 3, r"по его двочному коду " + digits_apart("10101010")),
        *answer("170", reach=None),
        *solved(RIGHT, 4, r"по его двочному коду " + digits_apart("1000001")),
        *answer("65", reach=None), *solved(ALL_SOLVED),
        close_window(),

        *open_exercise("Кодирование графики", r"Расшифруйте изображение по его коду"),
        *memo_read(rows1), tab_to(r"Строка \d, клетка \d"), painting(rows1),
        *solved(RIGHT, 2, r"Расшифруйте изображение по его коду"),
        *memo_read(rows2), tab_to(r"Строка \d, клетка \d"), painting(rows2),
        *solved(RIGHT, 3, r"Зашифруйте изображение двоичным кодом"),
        # From the memo Check is one stop back, past Next, which is off until a right answer.
        *told_picture(TASK3_ROWS), *typed_rows(TASK3_ROWS),
        *solved(RIGHT, 4, r"Зашифруйте изображение двоичным кодом", reach="shift+Tab"),
        *told_picture(GRAPHICS_TASK4_ROWS), *typed_rows(GRAPHICS_TASK4_ROWS),
        *solved(ALL_SOLVED, reach="shift+Tab"),
        close_window(),

        *open_exercise("Кодирование звука", SOUND_TEXT),
        *sound_points(SOUND_ANSWERS[0].split(",")), *answer(SOUND_ANSWERS[0]),
        *solved(RIGHT, 2, SOUND_TEXT),
        *sound_points(SOUND_ANSWERS[1].split(",")), *answer(SOUND_ANSWERS[1]),
        *solved(ALL_SOLVED),
        close_window(),
    ]
