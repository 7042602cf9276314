// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "image.h"

#include "accessibility.h"
#include "announcer.h"
#include "builtinpicture.h"
#include "control.h"
#include "pngfile.h"
#include "spokentext.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace
{

// Said with a picture told in words.
const QString ReadingHint = QStringLiteral("Стрелки вверх и вниз читают рисунок по строкам");

// Said when no line holds the code typed so far, or one that begins with it.
const QString CodeNotFound = QStringLiteral("Кода %1 нет на рисунке");

// Enlarged along an axis, each pixel of the picture becomes a sharp block, so that the cells of
// a small picture stay readable; shrunk, neighbouring pixels are blended, so that thin lines
// do not vanish. Each axis is scaled on its own, as a picture may be widened and lowered.
QImage stretchedPicture(const QImage &picture, const QSize &size)
{
    const auto along = [](int from, int to) {
        return to > from ? Qt::FastTransformation : Qt::SmoothTransformation;
    };
    return picture
        .scaled(size.width(), picture.height(), Qt::IgnoreAspectRatio,
                along(picture.width(), size.width()))
        .scaled(size, Qt::IgnoreAspectRatio, along(picture.height(), size.height()));
}

} // namespace

TImage::TImage(QWidget *parent, const char *name, const QRect &geometry, Fit fit)
    : QWidget(parent), fit(fit)
{
    useToolkitAccessibility();
    placeControl(this, name, geometry);
}

void TImage::setPicture(const QImage &picture)
{
    builtinResource.clear();
    builtinBoxSizedCopy.clear();
    shown = picture;
    stretched = QImage();
    update();
}

void TImage::setBuiltinPicture(const QString &resource, const QString &boxSizedCopy)
{
    if (resource == builtinResource)
        return;
    builtinResource = resource;
    builtinBoxSizedCopy = boxSizedCopy;
    shown = QImage();
    stretched = QImage();
    update();
}

QImage TImage::picture() const
{
    if (shown.isNull() && !builtinResource.isEmpty())
        shown = builtinPicture(builtinResource);
    return shown;
}

void TImage::LoadFromFile(const QString &fileName)
{
    setPicture(readPngFile(fileName));
}

void TImage::setTextAlternative(const QStringList &alternative)
{
    const QString before = spokenForm(lines.join(QLatin1Char('\n')));
    lines = alternative;
    current = 0;
    setFocusPolicy(lines.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    describe();
    QAccessibleTextUpdateEvent changed(this, 0, before, spokenForm(lines.join(QLatin1Char('\n'))));
    QAccessible::updateAccessibility(&changed);
}

void TImage::describe()
{
    // Screen readers say an image's description as it takes the focus: the first line, which
    // tells what the lines below hold, and how to read on.
    setAccessibleDescription(
        lines.isEmpty() ? QString() : QStringLiteral("%1. %2").arg(lines.first(), ReadingHint));
}

void TImage::hideEvent(QHideEvent *event)
{
    // Shown anew, with its window or on its own, the picture is described again at the first
    // arrival.
    describe();
    QWidget::hideEvent(event);
}

void TImage::focusOutEvent(QFocusEvent *event)
{
    // Heard once at the arrival, the description is not said again at every later one while
    // the window stays open: the pupil passes the picture on the way to other controls, and
    // the first line is still read with the arrows.
    setAccessibleDescription(QString());
    QWidget::focusOutEvent(event);
}

void TImage::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        moveToLine(current - 1);
        break;
    case Qt::Key_Down:
        moveToLine(current + 1);
        break;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        moveToLine(0);
        break;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        moveToLine(int(lines.size()) - 1);
        break;
    default:
        if (findLineWithCode(event->text()))
            return;
        // A key that types nothing, such as a modifier alone, leaves a code being typed as it is.
        if (!event->text().isEmpty())
            typedCode.clear();
        if (!findLineStartingWith(event->text()))
            QWidget::keyPressEvent(event);
        return;
    }
    typedCode.clear();
}

void TImage::focusInEvent(QFocusEvent *event)
{
    // Screen readers read the first line, the description, at every arrival: the arrow keys go
    // on from it wherever they stood before.
    typedCode.clear();
    if (current != 0) {
        current = 0;
        // Reported after the focus, as a move that screen readers do not read out but take as
        // the caret's place: otherwise the next line's move could look to them like none.
        QTimer::singleShot(0, this, [this] { moveToLine(current); });
    }
    QWidget::focusInEvent(event);
}

bool TImage::findLineStartingWith(const QString &typed)
{
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    // From the line after the current one, round to the current one: the same key again goes
    // on to the next line that begins with it.
    for (qsizetype step = 1; step <= lines.size(); ++step) {
        const int line = int((current + step) % lines.size());
        if (lines.at(line).startsWith(typed)) {
            moveToLine(line);
            sayLine(line);
            return true;
        }
    }
    return false;
}

bool TImage::findLineWithCode(const QString &typed)
{
    // A digit that begins a line is that line's own key, unless a code is being typed.
    if (typed != QLatin1String("0") && typed != QLatin1String("1"))
        return false;
    if (typedCode.isEmpty() && findLineStartingWith(typed))
        return true;
    typedCode += typed;
    bool codeGoesOn = false;
    for (qsizetype step = 1; step <= lines.size(); ++step) {
        const int line = int((current + step) % lines.size());
        for (const QString &code : binaryCodes(lines.at(line))) {
            if (code == typedCode) {
                typedCode.clear();
                moveToLine(line);
                sayLine(line);
                return true;
            }
            codeGoesOn = codeGoesOn || code.startsWith(typedCode);
        }
    }
    // The digits are echoed as they are typed: only a code that no line can complete is said.
    if (!codeGoesOn) {
        announce(CodeNotFound.arg(typedCode));
        typedCode.clear();
    }
    return true;
}

void TImage::moveToLine(int line)
{
    if (line < 0 || line >= lines.size())
        return;
    current = line;
    // Screen readers read the line at the caret, which stands at the start of the line, in
    // the spoken form of the description.
    int start = 0;
    for (int before = 0; before < line; ++before)
        start += int(lines.at(before).size()) + 1;
    const SpokenText spoken(lines.join(QLatin1Char('\n')));
    QAccessibleTextCursorEvent moved(this, spoken.spokenPosition(start));
    QAccessible::updateAccessibility(&moved);
}

void TImage::sayLine(int line)
{
    // Orca reads the line at a new caret only after an arrow or paging key: the line that
    // another key finds is announced.
    announce(lines.at(line));
}

void TImage::announce(const QString &message)
{
    if (!announcer) {
        announcer = new TAnnouncer(this);
        announcer->setObjectName(QStringLiteral("lineAnnouncer"));
    }
    announcer->announce(message);
}

const QImage &TImage::paintedPicture(const QSize &deviceSize)
{
    if (fit == Fit::OwnSize) {
        picture();
        return shown;
    }
    // Scaled once for the box rather than at every paint.
    if (stretched.size() != deviceSize) {
        stretched = builtinResource.isEmpty()
                        ? stretchedPicture(shown, deviceSize)
                        : builtinPictureStretched(builtinResource, builtinBoxSizedCopy, deviceSize);
        stretched.setDevicePixelRatio(devicePixelRatioF());
    }
    return stretched;
}

void TImage::paintEvent(QPaintEvent *)
{
    if (shown.isNull() && builtinResource.isEmpty())
        return;
    const QImage &painted = paintedPicture(size() * devicePixelRatioF());
    QPainter painter(this);
    // On a screen scaled by a whole number (100 %, 200 %) every pixel of a picture shown at
    // its own size becomes a block of whole pixels and stays sharp; at any other scale it is
    // smoothed, so that its lines keep one width and its letters their shape.
    const qreal scale = painter.deviceTransform().m11();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::round(scale));
    painter.drawImage(QPoint(0, 0), painted);
}
