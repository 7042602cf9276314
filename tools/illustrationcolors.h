#pragma once

#include <QColor>

// Colours shared by the parts of the main illustration.
namespace IllustrationColors
{

constexpr QColor navy(22, 34, 84);
constexpr QColor darkBlue(18, 44, 150);
constexpr QColor panelBlue(214, 235, 251);
constexpr QColor lightBlue(160, 205, 245);
constexpr QColor lightOrange(255, 212, 158);
constexpr QColor orangeOutline(222, 150, 70);
constexpr QColor arrowBlue(40, 110, 225);
constexpr QColor red(215, 30, 30);
constexpr QColor yellow(255, 208, 0);

} // namespace IllustrationColors
