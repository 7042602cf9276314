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
    const QImage &picture() const { return shown; }

    // Reads a PNG file, named relative to the current directory, and shows it. The file is
    // decoded completely before it replaces the picture; on any failure the box keeps its
    // picture and a Failure names the file and says what is wrong.
    void LoadFromFile(const QString &fileName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Fit fit;
    QImage shown;
};
