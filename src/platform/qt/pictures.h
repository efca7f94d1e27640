// The pictures the program names ("splash", "icon"), drawn rather than loaded: a gradient
// with the program's name.
#pragma once

#include <QPixmap>
#include <QSize>
#include <string>

namespace plat::qt {

QPixmap Picture(const std::string& name, QSize size);
// The size a picture prefers when its place does not say.
QSize PictureSize(const std::string& name);

}  // namespace plat::qt
