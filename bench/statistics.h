// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#pragma once

#include <QList>
#include <QString>

using Samples = QList<double>;

double median(Samples samples);
double percentile(Samples samples, double fraction);
// "median 12.3 (p25 11.9 - p75 12.8, min 11.2)"
QString describe(const Samples &samples);
QString formatted(double value, int decimals);
