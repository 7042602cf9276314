// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// Draws every picture of the trainer and writes it into the project tree.
// Run by hand after a drawing changes: picturegen <project-root>

#include "appicon.h"
#include "fonts.h"
#include "icofile.h"
#include "picturefile.h"
#include "picturelist.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace
{

// Returns an empty string on success, otherwise what went wrong.
QString writeFile(const QString &filePath, const QByteArray &bytes)
{
    QSaveFile file(filePath);
    if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(filePath).absolutePath()) ||
        !file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        return QStringLiteral("cannot write %1").arg(filePath);
    return {};
}

// The Windows icon file the program file carries: the icon in all its sizes.
QByteArray windowsIconFile()
{
    QList<QImage> icons;
    for (const int size : AppIconSizes)
        icons.append(drawAppIcon(size));
    return icoFile(icons);
}

} // namespace

int main(int argc, char *argv[])
{
    pinPictureFonts();
    QGuiApplication application(argc, argv); // text rendering needs the font database
    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        errors << "usage: picturegen <project-root>\n";
        return 2;
    }

    const QDir root(arguments.at(1));
    for (const GeneratedPicture &picture : generatedPictures()) {
        const QString error =
            writeFile(root.filePath(picture.path), pictureFileBytes(picture.draw(), picture.path));
        if (!error.isEmpty()) {
            errors << "picturegen: " << error << '\n';
            return 1;
        }
    }
    const QString error =
        writeFile(root.filePath(QStringLiteral("app/windows/bitovichok.ico")), windowsIconFile());
    if (!error.isEmpty()) {
        errors << "picturegen: " << error << '\n';
        return 1;
    }
    return 0;
}
