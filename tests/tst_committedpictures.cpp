// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// Every picture in the project tree is what the picture generator draws now: a picture left
// behind when its drawing changed, edited by hand, or one the generator does not draw fails
// here. After changing a drawing, run picturegen (see the README) and commit what it writes.

#include "fonts.h"
#include "picturefile.h"
#include "picturelist.h"
#include "pixelpicture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

namespace
{

const QDir ProjectRoot(QStringLiteral(PROJECT_ROOT_DIR));

// The pictures drawn without text. Text is rasterised by the platform's font engine, so the
// pictures with text have the generator's pixels only where the generator runs: on Linux,
// with the font files it pins. These have them on every platform.
const QStringList DrawnWithoutText = {"data/13.png", "data/14.png", "pictures/wave.png"};

// The picture in the bytes of a file named like the path.
QImage decoded(const QByteArray &bytes, const QString &path)
{
    const QImage picture = path.endsWith(u".pixels")
                               ? pixelPictureFromBytes(bytes.constData(), bytes.size()).copy()
                               : QImage::fromData(bytes);
    return picture.convertToFormat(QImage::Format_ARGB32);
}

QByteArray committedBytes(const QString &path)
{
    QFile file(ProjectRoot.filePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture files of the project tree, relative to its root.
QStringList committedPictures()
{
    QStringList paths;
    for (const QString &folder : {QStringLiteral("data"), QStringLiteral("pictures")}) {
        QDirIterator files(ProjectRoot.filePath(folder), {"*.png", "*.jpg", "*.pixels"},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            paths << ProjectRoot.relativeFilePath(files.next());
    }
    paths.sort();
    return paths;
}

// The first pixel, row by row, where a colour channel of the pictures differs by more than
// the tolerance, or an empty string.
QString firstDifference(const QImage &committed, const QImage &drawn, int tolerance)
{
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = committed.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > tolerance || qAbs(qGreen(a) - qGreen(b)) > tolerance ||
                qAbs(qBlue(a) - qBlue(b)) > tolerance || qAbs(qAlpha(a) - qAlpha(b)) > tolerance)
                return QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    return {};
}

} // namespace

class TestCommittedPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsTheGenerators();
    void pictureIsWhatTheGeneratorDrawsNow_data();
    void pictureIsWhatTheGeneratorDrawsNow();
};

void TestCommittedPictures::everyPictureIsTheGenerators()
{
    QSet<QString> generated;
    for (const GeneratedPicture &picture : generatedPictures())
        generated << picture.path;
    const QStringList committedList = committedPictures();
    const QSet<QString> committed(committedList.cbegin(), committedList.cend());
    const auto listed = [](const QSet<QString> &paths) {
        QStringList sorted = paths.values();
        sorted.sort();
        return sorted.join(QStringLiteral(", ")).toUtf8();
    };
    QVERIFY2((committed - generated).isEmpty(),
             ("not drawn by the generator: " + listed(committed - generated)).constData());
    QVERIFY2(
        (generated - committed).isEmpty(),
        ("drawn by the generator, not committed: " + listed(generated - committed)).constData());
}

void TestCommittedPictures::pictureIsWhatTheGeneratorDrawsNow_data()
{
    QTest::addColumn<int>("index");
    const QList<GeneratedPicture> pictures = generatedPictures();
    for (int index = 0; index < pictures.size(); ++index)
        QTest::newRow(qPrintable(pictures.at(index).path)) << index;
}

void TestCommittedPictures::pictureIsWhatTheGeneratorDrawsNow()
{
    QFETCH(int, index);
    const GeneratedPicture picture = generatedPictures().at(index);
    const QString &path = picture.path;
#ifndef Q_OS_UNIX
    if (!DrawnWithoutText.contains(path))
        QSKIP("its text is rasterised here otherwise than by the generator on Linux");
#endif
    const QImage committed = decoded(committedBytes(path), path);
    QVERIFY2(!committed.isNull(), "the committed file is missing or not a picture");
    // As the generator writes it: through the same encoder.
    const QImage drawn = decoded(pictureFileBytes(picture.draw(), path), path);
    QCOMPARE(committed.size(), drawn.size());
    // PNG and the pictures stored ready to show keep every pixel. JPEG does not, but the same
    // encoder and decoder give the same pixels for the same drawing, and none differs here;
    // another build of libjpeg may round its transforms a level or two otherwise. A changed
    // letter or line differs by tens of levels.
    const int tolerance = path.endsWith(u".jpg") ? 2 : 0;
    const QString difference = firstDifference(committed, drawn, tolerance);
    QVERIFY2(difference.isEmpty(), qPrintable("the pictures differ at " + difference));
}

int main(int argc, char *argv[])
{
    pinPictureFonts();
    QGuiApplication application(argc, argv);
    TestCommittedPictures test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_committedpictures.moc"
