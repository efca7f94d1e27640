// The pictures the program names ("splash", "icon"), drawn rather than loaded: a gradient
// with the program's name.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <string>

class QPainter;

namespace plat::qt {

QPixmap Picture(const std::string& name, QSize size);
// Draws the picture onto `p` over `place`, the same pixels as Picture at that size.
void DrawPicture(QPainter& p, const std::string& name, const QRect& place);
// The picture as an icon, drawn at each size where and when it is shown.
QIcon PictureIcon(const std::string& name);
// The size a picture prefers when its place does not say.
QSize PictureSize(const std::string& name);

}  // namespace plat::qt
