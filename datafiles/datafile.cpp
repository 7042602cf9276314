// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "datafile.h"

#include "failure.h"
#ifdef Q_OS_WASM
#include "servedfile.h"
#endif

#include <QFile>
#include <QFileInfo>

DataFile::DataFile(QFile &file, QString failure) : file(file), failure(std::move(failure)) {}

void DataFile::openForReading(qint64 maxBytes, const QString &tooLarge)
{
#ifdef Q_OS_WASM
    bringServedFile(file.fileName(), maxBytes);
#endif
    const QFileInfo info(file.fileName());
    if (!info.exists())
        fail(QStringLiteral("файл не найден."));
    if (!info.isFile())
        fail(QStringLiteral("это не файл, а папка или устройство."));
    if (info.size() > maxBytes)
        fail(tooLarge);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("файл не открывается для чтения."));
}

void DataFile::fail(const QString &what) const
{
    throw Failure(failure.arg(file.fileName(), what));
}
