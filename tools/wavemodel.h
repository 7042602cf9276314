// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

// A wave as a smooth function of x that passes exactly through its knots (x increasing): the
// natural cubic spline, which bends as little as a drawn wave can, with no kinks.
class WaveModel
{
public:
    explicit WaveModel(const QList<QPointF> &knots);

    qreal yAt(qreal x) const;

    // The curve from the first knot to the last, sampled every step pixels.
    QPolygonF outline(qreal step) const;

private:
    QList<QPointF> knots;
    // The curve's second derivative at each knot; zero at both ends.
    QList<qreal> bends;
};
