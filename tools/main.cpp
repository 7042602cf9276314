// Draws every picture of the trainer and writes it into the project tree.
// Run by hand after a drawing changes: picturegen <project-root>

#include "appicon.h"
#include "binarydigits.h"
#include "calculatorillustration.h"
#include "codedpicture.h"
#include "icofile.h"
#include "illustration.h"
#include "lettercodetable.h"
#include "pixelpicture.h"
#include "reverseconversion.h"
#include "soundtasks.h"
#include "wavedrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace
{

struct Picture {
    const char *path; // relative to the project root
    QImage (*draw)();
};

const Picture pictures[] = {
    {"pictures/illustration.jpg", drawIllustration},
    {"pictures/illustration-392x296.pixels", drawIllustrationAtBoxSize},
    {"pictures/letter-codes.png", drawLetterCodeTable},
    {"pictures/calculator.png", drawCalculatorIllustration},
    {"data/22.png", drawReverseConversion},
    {"data/13.png", drawTask3Picture},
    {"data/14.png", drawTask4Picture},
    {"pictures/wave.png", drawWaveDrawing},
    {"data/15.png", drawSoundTask1Wave},
    {"data/16.png", drawSoundTask1Discretized},
    {"data/17.png", drawSoundTask2Wave},
    {"data/18.png", drawSoundTask2Discretized},
    {"pictures/binary-digits.jpg", drawBinaryDigits},
};

constexpr int jpegQuality = 92;

// The sizes of the icon that the program carries for its windows.
constexpr int WindowIconSizes[] = {16, 24, 32, 48, 64};

// Returns an empty string on success, otherwise what went wrong.
QString writeFile(const QString &filePath, const QByteArray &bytes)
{
    QSaveFile file(filePath);
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) < 0 || !file.commit())
        return QStringLiteral("cannot write %1").arg(filePath);
    return {};
}

// Writes the picture in the format its file name ends with. Returns an empty string on
// success, otherwise what went wrong.
QString save(const QImage &image, const QString &filePath)
{
    if (QFileInfo(filePath).suffix() == u"pixels")
        return writeFile(filePath, pixelPictureBytes(image));
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return QStringLiteral("cannot create the folder of %1").arg(filePath);
    QImageWriter writer(filePath);
    if (QFileInfo(filePath).suffix() == u"jpg")
        writer.setQuality(jpegQuality);
    if (!writer.write(image))
        return QStringLiteral("cannot write %1: %2").arg(filePath, writer.errorString());
    return {};
}

// The program's icon: one PNG for each size, installed for the desktops; the sizes of the
// window icon again, stored ready to show and built into the program; and all sizes together
// in the Windows icon file the program file carries.
QString saveAppIcons(const QDir &root)
{
    QList<QImage> icons;
    for (const int size : AppIconSizes) {
        icons.append(drawAppIcon(size));
        QStringList formats = {QStringLiteral("png")};
        if (std::find(std::begin(WindowIconSizes), std::end(WindowIconSizes), size) !=
            std::end(WindowIconSizes))
            formats.append(QStringLiteral("pixels"));
        for (const QString &format : formats) {
            const QString error =
                save(icons.last(),
                     root.filePath(QStringLiteral("pictures/icon/%1.%2").arg(size).arg(format)));
            if (!error.isEmpty())
                return error;
        }
    }
    return writeFile(root.filePath(QStringLiteral("app/windows/bitovichok.ico")), icoFile(icons));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv); // text rendering needs the font database
    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        errors << "usage: picturegen <project-root>\n";
        return 2;
    }

    const QDir root(arguments.at(1));
    for (const Picture &picture : pictures) {
        const QString error = save(picture.draw(), root.filePath(QString::fromUtf8(picture.path)));
        if (!error.isEmpty()) {
            errors << "picturegen: " << error << '\n';
            return 1;
        }
    }
    const QString error = saveAppIcons(root);
    if (!error.isEmpty()) {
        errors << "picturegen: " << error << '\n';
        return 1;
    }
    return 0;
}
