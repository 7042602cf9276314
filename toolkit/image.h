// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

class TAnnouncer;

// An image box: the picture at its own size from the top-left corner, clipped to the box
// (the rest shows the window background), or stretched to the box ignoring its proportions.
class TImage : public QWidget
{
    Q_OBJECT

public:
    enum class Fit { OwnSize, Stretch };

    TImage(QWidget *parent, const char *name, const QRect &geometry, Fit fit);

    void setPicture(const QImage &picture);
    // Shows a picture built into the program. It is decoded when it is first painted, and
    // once only (stage 3 of windowlifecycle.h). A box that stretches it may name a copy drawn
    // at the box's size and stored ready to show: painted at that size, the box shows the
    // copy instead of scaling the picture.
    void setBuiltinPicture(const QString &resource, const QString &boxSizedCopy = {});
    QImage picture() const;
    // What the box shows where its picture is transparent or does not reach: the window's
    // background, as the box paints none of its own.
    QColor background() const { return palette().color(QPalette::Window); }

    // Reads a PNG file, named relative to the current directory, and shows it. The file is
    // decoded completely before it replaces the picture; on any failure the box keeps its
    // picture and a Failure names the file and says what is wrong.
    void LoadFromFile(const QString &fileName);

    // What the picture shows, told in words for screen readers, a line each. A box with such
    // a text alternative is a stop of the keyboard, where the arrow keys move from line to line,
    // a typed character to the next line that begins with it, and a binary code typed digit by
    // digit to the next line that holds that code; an empty one makes it no stop.
    void setTextAlternative(const QStringList &lines);
    const QStringList &textAlternative() const { return lines; }
    // The line that screen readers read now, counted from 0. The keyboard's arrival at the box
    // brings them back to the first line, which its description reads at the first arrival
    // after the box is shown.
    int currentLine() const { return current; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The picture as the box paints it: a stretched one at the box's size in device pixels.
    const QImage &paintedPicture(const QSize &deviceSize);
    // Gives screen readers the description: the first line and how to read on.
    void describe();
    void moveToLine(int line);
    // Announces the line, reached by another key than the arrows.
    void sayLine(int line);
    void announce(const QString &message);
    bool findLineStartingWith(const QString &typed);
    // Adds the digit to the code typed so far; once a line holds that whole code, goes there.
    bool findLineWithCode(const QString &typed);

    Fit fit;
    QString builtinResource;
    QString builtinBoxSizedCopy;
    mutable QImage shown;
    QImage stretched;
    QStringList lines;
    int current = 0;
    // The digits of a binary code typed since the last line was found.
    QString typedCode;
    TAnnouncer *announcer = nullptr;
};
