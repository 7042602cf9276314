#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
"""Each exercise worked through in the browser, as a pupil does it with the mouse.

    exercise-tasks.py PAGE_FOLDER [EXERCISE_NUMBER...]

For each of the four exercises (all, or those numbered from 1), in a page of its own: every
task answered wrong, then right, then Next; after the last task, the window closed and its
completion mark drawn on the main window, and no other. The answers are typed (in Russian in
the text exercise), painted on the grid by clicks or typed into the memo row by row. Each
step is judged by the feedback line's words and by its colour on the canvas, the heading's
words after Next, a painted cell's pixels and the marks' pixels and words.
"""

import os
import sys

from exercisewindows import (EXERCISES, GREEN, MAROON, RED, RIGHT, WRONG, cell_middle,
                             CELL_LEFTS, CELL_TOPS)
from trainerpage import MENU_BAR_HEIGHT, TrainerPage, wait_for

# The fewest pixels of its colour that a drawn feedback text or completion mark has.
DRAWN = 30


class ExerciseRun:
    """One exercise's window open in the page, and what the pupil has painted on its grid."""

    def __init__(self, page, exercise, folder):
        self.page, self.exercise, self.folder = page, exercise, folder
        self.black = set()
        page.click_main_window_area(*exercise.main_button)
        self.window = page.wait_for_windows(lambda windows: [
            w for w in windows if (w['x'], w['y'], w['width'], w['height'])
            == (*exercise.place, *exercise.size)])[0]
        # Qt's screen-reader support is turned on only once the window is open: with it on,
        # the main window takes no clicks.
        page.start_screen_reader_support()
        self.expect_heading(1)

    def word(self, control):
        return self.page.words().get(f'{self.exercise.form}.{control}')

    def expect_heading(self, number):
        heading = f'Задание {number}'
        wait_for(lambda: self.word('Label3') == heading, 10,
                 lambda: f'the heading says {self.word("Label3")!r}, not {heading!r}')

    def feedback_colours(self):
        return self.page.colours(self.window, *self.exercise.feedback)

    def expect_feedback(self, text, colour):
        """The feedback line says `text` and is drawn in `colour` (nothing drawn when None)."""
        wait_for(lambda: self.word('Label5') == text, 10,
                 lambda: f'the feedback line says {self.word("Label5")!r}, not {text!r}')
        if colour:
            wait_for(lambda: self.feedback_colours()[colour] >= DRAWN, 10,
                     lambda: f'{text!r} not drawn in {colour}: {self.feedback_colours()}')
            other = GREEN if colour == RED else RED
            assert self.feedback_colours()[other] == 0, self.feedback_colours()
        else:
            wait_for(lambda: not (self.feedback_colours()[RED] or self.feedback_colours()[GREEN]),
                     10, lambda: f'feedback still drawn: {self.feedback_colours()}')

    def give(self, answer):
        """An answer given as the exercise takes it."""
        if answer is None:
            return
        if isinstance(answer, list):
            self.page.click_in(self.window, *self.exercise.answer)
            self.page.press('Ctrl+A')
            for number, row in enumerate(answer):
                if number:
                    self.page.press('Enter')
                self.page.type(row)
        elif answer.endswith('.txt'):
            self.paint(answer)
        else:
            self.page.click_in(self.window, *self.exercise.answer)
            self.page.press('Ctrl+A')
            self.page.type(answer)

    def paint(self, rows_file):
        """Clicks the cells whose colour differs from the picture of a code-row file."""
        with open(os.path.join(self.folder, rows_file)) as rows:
            wanted = {(row, column) for row, line in enumerate(rows.read().split())
                      for column, code in enumerate(line) if code == '1'}
        for cell in sorted(wanted ^ self.black):
            self.page.click_in(self.window, *cell_middle(*cell))
        self.black = wanted
        row, column = min(wanted)
        inside = (CELL_LEFTS[column] + 2, CELL_TOPS[row] + 2, 26, 26)
        wait_for(lambda: self.page.colours(self.window, *inside)[(0, 0, 0)] == 26 * 26, 10,
                 lambda: f'cell {row}, {column} not black: {self.page.colours(self.window, *inside)}')

    def check(self):
        self.page.click_in(self.window, *self.exercise.check)

    def next(self):
        self.page.click_in(self.window, *self.exercise.next)
        if self.exercise.kind == 'graphics':
            self.black = set()


def mark_colours(page, exercise):
    x, y, width, height = exercise.mark
    return page.colours(page.main_window, x, MENU_BAR_HEIGHT + y, width, height)


def work_through(folder, exercise):
    page = TrainerPage(folder)
    try:
        run = ExerciseRun(page, exercise, folder)
        for number, task in enumerate(exercise.tasks, start=1):
            last = number == len(exercise.tasks)
            if exercise.discretize:
                page.click_in(run.window, *exercise.discretize)
            run.give(task.wrong)
            run.check()
            run.expect_feedback(WRONG, RED)
            run.give(task.right)
            run.check()
            run.expect_feedback(exercise.final if last else RIGHT, GREEN)
            run.next()
            if last:
                # Next, still enabled in the graphics exercise, changes nothing after the last.
                run.expect_heading(number)
                run.expect_feedback(exercise.final, GREEN)
            else:
                run.expect_heading(number + 1)
                run.expect_feedback('', None)
            print(f'{exercise.form} task {number}: wrong, right, Next')

        page.close_window(run.window)
        page.wait_for_windows(lambda windows: len(windows) == 1)
        for other in EXERCISES:
            # A mark's words are what a screen reader says of the "+", not the "+" itself.
            label = f'TForm1.QWidget.Label{EXERCISES.index(other) + 4}'
            completed = other is exercise
            page.wait_for_words(lambda words: bool(words.get(label)) == completed)
            drawn = mark_colours(page, other)[MAROON]
            assert (drawn >= DRAWN) == completed, f'{other.form}\'s mark: {drawn} pixels'
        print(f'{exercise.form}: its completion mark, and no other')
    finally:
        page.close()


def main():
    folder = sys.argv[1]
    chosen = [EXERCISES[int(number) - 1] for number in sys.argv[2:]] or EXERCISES
    for exercise in chosen:
        work_through(folder, exercise)
    print('PASS: each task wrong, then right, then Next; the completion marks')


if __name__ == '__main__':
    main()
