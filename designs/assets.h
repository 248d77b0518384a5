#pragma once

#include <string_view>

#include "item_ref.h"

namespace kvarcelot::designs {

// The pictures and icons as paths relative to the assets' root ("pictures/level1.jpg"): the
// desktop program finds them among its built-in resources under ":/", a page in its own folder.

// The client of a level at work, at its natural size. Which picture control shows it is the
// level table's business (LevelTable::Level(n).picture).
std::string_view LevelPictureFile(int level);

// The icons' files are listed by drawing and size in icons.h.

}  // namespace kvarcelot::designs
