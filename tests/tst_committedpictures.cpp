// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
// Every picture in the project tree is what the picture generator draws now: a picture left
// behind when its drawing changed, edited by hand, or one the generator does not draw fails
// here. After changing a drawing, run picturegen (see the README) and commit what it writes.
// The committed files are drawn with Qt 6.4, as Debian 12 has it: there they are checked
// point for point. Every Qt checks what a pupil reads off them: the cells and their colours,
// the codes, the marks and the words; a newer Qt places text and edges a fraction of a point
// otherwise.

#include "fonts.h"
#include "picturefile.h"
#include "picturelikeness.h"
#include "picturelist.h"
#include "pixelpicture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPainter>
#include <QVersionNumber>
#include <QtTest>

namespace
{

const QDir ProjectRoot(QStringLiteral(PROJECT_ROOT_DIR));

// The pictures drawn without text. Text is rasterised by the platform's font engine, so the
// pictures with text have the generator's pixels only where the generator runs: on Linux,
// with the font files it pins. These have them on every platform.
const QStringList DrawnWithoutText = {"data/13.png", "data/14.png", "pictures/wave.png"};

// The Qt whose rasteriser drew the committed files: Debian 12's.
const QVersionNumber CommittedWithQt(6, 4);

bool runsTheQtOfTheCommittedFiles()
{
    const QVersionNumber running = QLibraryInfo::version();
    return running.majorVersion() == CommittedWithQt.majorVersion() &&
           running.minorVersion() == CommittedWithQt.minorVersion();
}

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

// The picture files of the trainer's folders, relative to the project root. (The teacher's
// guide's folder holds the screenshots' pictures beside the generator's.)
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

// One row for each picture the generator draws.
void addPictureRows()
{
    QTest::addColumn<int>("index");
    const QList<GeneratedPicture> pictures = generatedPictures();
    for (int index = 0; index < pictures.size(); ++index)
        QTest::newRow(qPrintable(pictures.at(index).path)) << index;
}

// The committed picture and the one drawn now, through the same encoder as the generator
// writes it.
struct PicturePair {
    QImage committed;
    QImage drawn;
};

PicturePair committedAndDrawn(const GeneratedPicture &picture)
{
    return {decoded(committedBytes(picture.path), picture.path),
            decoded(pictureFileBytes(picture.draw(), picture.path), picture.path)};
}

// Text of the likeness check's cases, in the smallest size the pictures use for digits.
QImage textPicture(const QString &text, qreal left = 2, int pixelSize = 8)
{
    QImage picture(96, 16, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(sansFont(pixelSize));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(left, 12), text);
    return picture;
}

QImage cellsPicture(const QColor &secondCell, int markX)
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 10, 10, Qt::black);
    painter.fillRect(10, 0, 10, 10, secondCell);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(markX, 15), 3, 3);
    return picture;
}

} // namespace

class TestCommittedPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsTheGenerators();
    void likenessTellsRasterisingFromContent_data();
    void likenessTellsRasterisingFromContent();
    void pictureShowsWhatTheGeneratorDrawsNow_data();
    void pictureShowsWhatTheGeneratorDrawsNow();
    void pictureIsPointForPointTheGenerators_data();
    void pictureIsPointForPointTheGenerators();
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
    QSet<QString> notCommitted;
    for (const QString &path : generated) {
        if (!QFileInfo::exists(ProjectRoot.filePath(path)))
            notCommitted << path;
    }
    QVERIFY2(notCommitted.isEmpty(),
             ("drawn by the generator, not committed: " + listed(notCommitted)).constData());
}

// The check that holds on every Qt must still catch what a pupil would read otherwise.
void TestCommittedPictures::likenessTellsRasterisingFromContent_data()
{
    QTest::addColumn<QImage>("first");
    QTest::addColumn<QImage>("second");
    QTest::addColumn<bool>("alike");

    const QImage code = textPicture(QStringLiteral("01101001"));
    QTest::newRow("the same code") << code << textPicture(QStringLiteral("01101001")) << true;
    QTest::newRow("code moved by a third of a point")
        << code << textPicture(QStringLiteral("01101001"), 2.33) << true;
    QTest::newRow("a digit changed") << code << textPicture(QStringLiteral("01101011")) << false;
    QTest::newRow("a digit left out") << code << textPicture(QStringLiteral("0110101")) << false;
    QTest::newRow("code moved by two points")
        << code << textPicture(QStringLiteral("01101001"), 4) << false;
    const QImage word = textPicture(QStringLiteral("Задание 3"), 2, 12);
    QTest::newRow("a letter changed")
        << word << textPicture(QStringLiteral("Задаиие 3"), 2, 12) << false;
    QTest::newRow("a number changed")
        << word << textPicture(QStringLiteral("Задание 8"), 2, 12) << false;

    const QImage cells = cellsPicture(Qt::white, 25);
    QTest::newRow("the same cells") << cells << cellsPicture(Qt::white, 25) << true;
    QTest::newRow("a cell of another colour") << cells << cellsPicture(Qt::black, 25) << false;
    QTest::newRow("a mark moved") << cells << cellsPicture(Qt::white, 28) << false;
}

void TestCommittedPictures::likenessTellsRasterisingFromContent()
{
    QFETCH(QImage, first);
    QFETCH(QImage, second);
    QFETCH(bool, alike);
    QCOMPARE(firstUnlikePoint(first, second).isEmpty(), alike);
    QCOMPARE(firstUnlikePoint(second, first).isEmpty(), alike);
}

void TestCommittedPictures::pictureShowsWhatTheGeneratorDrawsNow_data()
{
    addPictureRows();
}

// On every Qt.
void TestCommittedPictures::pictureShowsWhatTheGeneratorDrawsNow()
{
    QFETCH(int, index);
    const GeneratedPicture picture = generatedPictures().at(index);
#ifndef Q_OS_UNIX
    if (!DrawnWithoutText.contains(picture.path))
        QSKIP("its text is rasterised here otherwise than by the generator on Linux");
#endif
    const PicturePair pair = committedAndDrawn(picture);
    QVERIFY2(!pair.committed.isNull(), "the committed file is missing or not a picture");
    QCOMPARE(pair.committed.size(), pair.drawn.size());
    const QString difference = firstUnlikePoint(pair.committed, pair.drawn);
    QVERIFY2(difference.isEmpty(), qPrintable("the pictures show otherwise at " + difference));
}

void TestCommittedPictures::pictureIsPointForPointTheGenerators_data()
{
    addPictureRows();
}

// Where the committed files were drawn: on Linux with Qt 6.4, and on every platform and Qt for
// the pictures without text.
void TestCommittedPictures::pictureIsPointForPointTheGenerators()
{
    QFETCH(int, index);
    const GeneratedPicture picture = generatedPictures().at(index);
    const QString &path = picture.path;
    if (!DrawnWithoutText.contains(path)) {
#ifndef Q_OS_UNIX
        QSKIP("its text is rasterised here otherwise than by the generator on Linux");
#endif
        if (!runsTheQtOfTheCommittedFiles())
            QSKIP(qPrintable(
                QStringLiteral("the committed files are drawn with Qt %1, whose rasteriser "
                               "places text and edges otherwise than Qt %2; what the picture "
                               "shows is checked by pictureShowsWhatTheGeneratorDrawsNow")
                    .arg(CommittedWithQt.toString())
                    .arg(QLatin1String(qVersion()))));
    }
    const PicturePair pair = committedAndDrawn(picture);
    QVERIFY2(!pair.committed.isNull(), "the committed file is missing or not a picture");
    QCOMPARE(pair.committed.size(), pair.drawn.size());
    // PNG and the pictures stored ready to show keep every pixel. JPEG does not, but the same
    // encoder and decoder give the same pixels for the same drawing, and none differs here;
    // another build of libjpeg may round its transforms a level or two otherwise. A changed
    // letter or line differs by tens of levels.
    const int tolerance = path.endsWith(u".jpg") ? 2 : 0;
    const QString difference = firstDifference(pair.committed, pair.drawn, tolerance);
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
