#pragma once

class QPainter;
class QRect;

// Four light bulbs, lit, unlit, lit, lit, with the binary digits 1 0 1 1 beneath them.
void drawLightBulbs(QPainter &painter, const QRect &area);
