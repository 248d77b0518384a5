#pragma once

#include <span>
#include <string_view>

#include "item_ref.h"

namespace kvarcelot::designs {

// The pictures and icons as paths relative to the assets' root ("pictures/level1.jpg"): the
// desktop program finds them among its built-in resources under ":/", a page in its own folder.

// The client of a level at work, at its natural size. Which picture control shows it is the
// level table's business (LevelTable::Level(n).picture).
std::string_view LevelPictureFile(int level);

// An icon's files, from the smallest size to the largest, each named for its window and its
// size ("icons/help-24.png").
// The main window's icon: a monitor.
std::span<const std::string_view> MainWindowIconFiles();
// Each secondary window's icon stands with its window (secondary_windows.h); the equipment
// window's is also the program's own.

}  // namespace kvarcelot::designs
