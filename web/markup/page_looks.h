#pragma once

#include <string>

#include "css_text.h"
#include "design_types.h"

namespace kvarcelot::web {

// The window frame and the parts of controls that the desktop's style draws, in CSS pixels.
inline constexpr int kFrameWidth = 4;
inline constexpr int kTitleBarHeight = 22;
inline constexpr int kTitleIconSize = 16;
// How much of a title bar's width a drag leaves inside the page's view at least, at either end:
// the icon and the start of the caption, or the close box and the end of the caption.
inline constexpr int kTitleBarKept = 3 * kTitleBarHeight;
inline constexpr int kBoxSquare = 13;         // a check box's square, centred in its box
inline constexpr int kFieldButtonWidth = 17;  // a drop-down field's arrow button
inline constexpr int kFieldIndent = 4;        // before a drop-down field's text
// The least touch target each way, in the page's own pixels, that a coarse pointer is given
// where the layout leaves room (touch_targets.h).
inline constexpr int kTouchTargetSize = 24;
// The page's desktop, and the page's own lines on it.
inline constexpr std::uint32_t kDesktopColour = 0x5A7FA8;
inline constexpr std::uint32_t kDesktopText = 0xFFFFFF;
// What the page's own lines reach against what lies behind them.
inline constexpr double kPageTextContrast = 4.5;
// The active title bar's shading, from its top to its bottom; the lower colour is also what an
// installed game's frame around the page is painted in.
inline constexpr std::uint32_t kActiveTitleTop = 0xA9C1E4;
inline constexpr std::uint32_t kActiveTitleBottom = 0x7A9CCB;

// The CSS colour of a design colour; a standard one in `standard`'s colour.
std::string ColourOf(DesignColour colour, StandardRole standard);

// The design family as CSS names it, with the browser's sans-serif face behind it.
std::string FontFamilyCss();
// The distance between two lines of text in `font`, as the desktop lays them out.
int LinePitch(DesignFont font);
// "11px/13px \"MS Sans Serif\", sans-serif" and so on, bold where the font is.
std::string FontCss(DesignFont font);

}  // namespace kvarcelot::web
