// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "statistics.h"

#include <algorithm>
#include <cmath>

// Condenses timing samples into a line of text; the median and the quartiles all come from
// percentile, which sorts its own copy and leaves the caller's order alone.
double percentile(Samples samples, double fraction)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // The fraction must lie within 0 and 1 to keep both indexes in range. For 10, 20, 30, 40 and
    // 0.25 the position is 0.75, which gives 10 + 10 * 0.75 = 17.5.
    const double position = fraction * (samples.size() - 1);
    const auto below = qsizetype(std::floor(position));
    const auto above = qsizetype(std::ceil(position));
    return samples.at(below) + (samples.at(above) - samples.at(below)) * (position - below);
}

double median(Samples samples)
{
    // With an even count this is the mean of the middle two.
    return percentile(std::move(samples), 0.5);
}

QString formatted(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString describe(const Samples &samples)
{
    return QStringLiteral("median %1 (p25 %2 - p75 %3, min %4)")
        .arg(formatted(median(samples), 2), formatted(percentile(samples, 0.25), 2),
             formatted(percentile(samples, 0.75), 2),
             formatted(*std::min_element(samples.begin(), samples.end()), 2));
}
