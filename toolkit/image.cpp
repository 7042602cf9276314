#include "image.h"

#include "control.h"
#include "pngfile.h"

#include <QPainter>

TImage::TImage(QWidget *parent, const char *name, const QRect &geometry, Fit fit)
    : QWidget(parent), fit(fit)
{
    placeControl(this, name, geometry);
}

void TImage::setPicture(const QImage &picture)
{
    shown = picture;
    update();
}

void TImage::LoadFromFile(const QString &fileName)
{
    setPicture(readPngFile(fileName));
}

void TImage::paintEvent(QPaintEvent *)
{
    if (shown.isNull())
        return;
    QPainter painter(this);
    if (fit == Fit::Stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), shown);
    } else {
        painter.drawImage(QPoint(0, 0), shown);
    }
}
