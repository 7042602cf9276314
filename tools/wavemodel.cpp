// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "wavemodel.h"

#include <algorithm>

// Fits a smooth cubic curve through the knots and evaluates it. The constructor solves once for
// the bends, the second derivatives at the knots, and the other methods only read them. Both end
// bends stay 0, so the curve straightens out at its ends. It needs at least two knots with
// strictly rising x, since the code divides by their spacing.
WaveModel::WaveModel(const QList<QPointF> &knots) : knots(knots), bends(knots.size(), 0)
{
    // The bends at the inner knots make the slopes meet smoothly: a tridiagonal system,
    // solved by elimination downwards and substitution upwards.
    const qsizetype last = knots.size() - 1;
    QList<qreal> diagonal(knots.size(), 1);
    QList<qreal> rightSide(knots.size(), 0);
    for (qsizetype k = 1; k < last; ++k) {
        const qreal widthBefore = knots.at(k).x() - knots.at(k - 1).x();
        const qreal widthAfter = knots.at(k + 1).x() - knots.at(k).x();
        const qreal slopeBefore = (knots.at(k).y() - knots.at(k - 1).y()) / widthBefore;
        const qreal slopeAfter = (knots.at(k + 1).y() - knots.at(k).y()) / widthAfter;
        const qreal factor = k > 1 ? widthBefore / diagonal.at(k - 1) : 0;
        diagonal[k] = 2 * (widthBefore + widthAfter) - factor * widthBefore;
        rightSide[k] = 6 * (slopeAfter - slopeBefore) - factor * rightSide.at(k - 1);
    }
    for (qsizetype k = last - 1; k >= 1; --k) {
        const qreal widthAfter = knots.at(k + 1).x() - knots.at(k).x();
        bends[k] = (rightSide.at(k) - widthAfter * bends.at(k + 1)) / diagonal.at(k);
    }
}

qreal WaveModel::yAt(qreal x) const
{
    // The search leaves out the first and last knots, so k and k + 1 are valid for any x, and an x
    // beyond the ends uses the nearest piece.
    const auto next =
        std::upper_bound(knots.cbegin() + 1, knots.cend() - 1, x,
                         [](qreal value, const QPointF &knot) { return value < knot.x(); });
    const qsizetype k = next - knots.cbegin() - 1;
    const QPointF &left = knots.at(k);
    const QPointF &right = knots.at(k + 1);
    const qreal width = right.x() - left.x();
    const qreal t = x - left.x();
    const qreal slope =
        (right.y() - left.y()) / width - width * (2 * bends.at(k) + bends.at(k + 1)) / 6;
    return left.y() +
           t * (slope + t * (bends.at(k) / 2 + t * (bends.at(k + 1) - bends.at(k)) / (6 * width)));
}

QPolygonF WaveModel::outline(qreal step) const
{
    QPolygonF curve;
    const qreal first = knots.first().x();
    const qreal last = knots.last().x();
    // Multiplying by i avoids adding up rounding errors; the last knot is appended exactly,
    // whatever the step.
    for (int i = 0; first + i * step < last; ++i)
        curve << QPointF(first + i * step, yAt(first + i * step));
    curve << knots.last();
    return curve;
}
