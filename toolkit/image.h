#pragma once

#include <QImage>
#include <QWidget>

// An image box: the picture at its own size from the top-left corner, clipped to the box
// (the rest shows the window background), or stretched to the box ignoring its proportions.
class TImage : public QWidget
{
public:
    enum class Fit { OwnSize, Stretch };

    TImage(QWidget *parent, const char *name, const QRect &geometry, Fit fit);

    void setPicture(const QImage &picture);
    // Shows a picture built into the program. It is decoded when it is first needed, and
    // once only, so a window that is not open costs nothing for its pictures.
    void setBuiltinPicture(const QString &resource);
    QImage picture() const;

    // Reads a PNG file, named relative to the current directory, and shows it. The file is
    // decoded completely before it replaces the picture; on any failure the box keeps its
    // picture and a Failure names the file and says what is wrong.
    void LoadFromFile(const QString &fileName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture as the box paints it: a stretched one at the box's size in device pixels.
    const QImage &paintedPicture(const QSize &deviceSize);

    Fit fit;
    QString builtinResource;
    mutable QImage shown;
    QImage stretched;
};
