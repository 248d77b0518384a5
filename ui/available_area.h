#pragma once

#include <QRect>

class QWidget;

namespace kvarcelot::ui {

// `frame` moved the least distance that brings it inside `area`, each way on its own; where it
// is wider or taller than the area, its left or top edge goes to the area's, so that its title
// bar stays within reach. A frame inside the area stays where it is.
QRect FittedInto(const QRect& frame, const QRect& area);

// Keeps a top-level window, whose client area has just been put at its designed place, inside
// the available area of its screen (the screen less what panels and bars reserve): where its
// frame fits there at the designed place it stays, else it moves as FittedInto says. The frame
// is the window manager's, and it is known only once a window is on screen: a window is placed
// with the frame of the windows shown before it, and moved once more when its own frame turns
// out to leave the area (the first window shown, which had none to go by). Nothing is done
// where the window system places the windows itself (Wayland).
void KeepInsideAvailableArea(QWidget& window);

}  // namespace kvarcelot::ui
