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

// At a fractional pixel ratio Qt hands the X window manager a size step of the ratio rounded
// (2 device pixels at 1.5) from a base of -1 pixel, rounded too, and the window manager takes the
// window's size down to that step: a window 453 pixels tall comes out 452. A base size of the
// window's own, chosen so that its designed size in device pixels is a whole number of steps
// from it, keeps that size whole.
void KeepWholeDeviceSize(QWidget& window);

}  // namespace kvarcelot::ui
