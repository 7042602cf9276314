// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
#include "windows1251.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QStringEncoder>
#endif

// Converts text to Windows-1251 bytes, through the system's converter on Windows and Qt's encoder
// elsewhere, where an encoder that lacks the code page gives an empty array.
QByteArray toWindows1251(const QString &text)
{
#ifdef Q_OS_WIN
    // A Qt built without ICU knows no Windows-1251.
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    // This call only measures; with the length given explicitly, the size includes no terminating
    // zero.
    const int size = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide, int(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    QByteArray bytes(size, '\0');
    WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
#else
    QStringEncoder encoder("windows-1251");
    return encoder.isValid() ? QByteArray(encoder.encode(text)) : QByteArray();
#endif
}
