# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""The four exercise windows as a pupil meets them in the page: where each opens, where its
controls lie in it, what its tasks ask and which answers are wrong or right, and the words
and colours the window answers with."""

from dataclasses import dataclass

WRONG = 'Неверно! Попробуй еще'
RIGHT = 'Правильно! Нажми кнопку Далее'
ALL_SOLVED = 'Правильно! Ты выполнил все задания. Выбери другой тип кодирования'
RED = (255, 0, 0)
GREEN = (0, 128, 0)
# The completion marks' colour, clMaroon.
MAROON = (128, 0, 0)

# The cells of the graphics window's grid: the left edges of its columns, the top edges of its
# rows, each cell 30 × 30.
CELL_LEFTS = (360, 389, 418, 447, 476, 505, 534, 563)
CELL_TOPS = (160, 188, 217, 246, 275, 304, 332, 361)


@dataclass
class Task:
    """One task: a wrong answer and the right one. An answer is the text typed into the
    answer field, the rows typed into the memo, or the name of the code-row file whose
    picture is painted on the grid."""
    wrong: object
    right: object


@dataclass
class Exercise:
    form: str              # the window's object name, as its words are named
    main_button: tuple     # the point of its button in the main window's controls' area
    mark: tuple            # the rectangle of its completion mark there
    place: tuple           # where the window opens on the page
    size: tuple
    check: tuple           # the middle of Check, Next and the answer field in the window
    next: tuple
    answer: tuple
    feedback: tuple        # the rectangle of the feedback line
    tasks: list
    final: str = ALL_SOLVED
    discretize: tuple = None  # the sound window's third button, pressed before each Check
    kind: str = 'typed'       # 'typed' into Edit1, or 'graphics'


TEXT = Exercise(
    form='TForm3', main_button=(529, 132), mark=(632, 120, 24, 28), place=(328, 118),
    size=(694, 498), check=(276, 476), next=(413, 476), answer=(376, 397),
    feedback=(16, 432, 661, 24),
    tasks=[Task('Снег', 'снег'), Task('цирк', 'ЦИРК'),
           Task('11001010, 11001110, 11000100', '11001010,11001110,11000100'),
           Task('11101011,11101110,11101100,', '11101011,11101110,11101100')])

NUMBERS = Exercise(
    form='TForm4', main_button=(529, 180), mark=(632, 168, 24, 28), place=(311, 54),
    size=(713, 573), check=(284, 548), next=(421, 548), answer=(384, 469),
    feedback=(24, 504, 661, 24),
    tasks=[Task('231', '11100111'), Task('1111111111 ', '1111111111'), Task('0170', '170'),
           Task('1000001', '65')])

GRAPHICS = Exercise(
    form='TForm5', main_button=(529, 228), mark=(632, 216, 24, 28), place=(252, 104),
    size=(684, 485), check=(292, 464), next=(429, 464), answer=(192, 270),
    feedback=(27, 412, 661, 24), kind='graphics',
    tasks=[Task(None, '1.txt'), Task('1.txt', '2.txt'),
           Task(['00011000'] * 8,
                ['00011000', '00100100', '01000010', '10100101', '10000001', '01011010',
                 '00100100', '00011000']),
           Task(['00000000', '00000000', '00100100', '01100110', '11111111', '01100110',
                 '00100100'],
                ['00000000', '00000000', '00100100', '01100110', '11111111', '01100110',
                 '00100100', '00000000'])])

SOUND = Exercise(
    form='TForm6', main_button=(529, 276), mark=(632, 264, 24, 28), place=(285, 104),
    size=(665, 504), check=(420, 292), next=(581, 292), answer=(368, 477),
    feedback=(368, 168, 280, 56), discretize=(441, 252),
    final='Правильно! Ты выполнил все задания!',
    tasks=[Task('011, 010, 101, 101, 001, 010, 100, 010', '011,010,101,101,001,010,100,010'),
           Task('011,010,101,101,001,010,100,010', '111,001,000,100,110,100,001')])

EXERCISES = [TEXT, NUMBERS, GRAPHICS, SOUND]


def cell_middle(row, column):
    """The middle of the cell of a row and a column, both counted from 0."""
    return CELL_LEFTS[column] + 15, CELL_TOPS[row] + 15
