#pragma once

#include <QIcon>
#include <QPixmap>

#include "secondary_window.h"

namespace kvarcelot::ui {

// The pictures and icons built into the program. Nothing is read from disk: they come from the
// program's resources, which the first use makes reachable.
void RegisterAssets();

// The client of a level at work, at its natural size, sharp on a screen of `pixelRatio`
// device pixels to the pixel.
QPixmap LevelPicture(int level, qreal pixelRatio = 1);

// The icons are decoded once per program, at their first use, and shared from then on.
// The main window's icon: a monitor.
QIcon MainWindowIcon();
// Each secondary window's icon; the equipment icon is also the program's own.
QIcon WindowIcon(SecondaryWindow window);

}  // namespace kvarcelot::ui
