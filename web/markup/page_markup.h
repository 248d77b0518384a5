#pragma once

// The page's windows as markup and style rules, plain text made alike in the module and in the
// tool that writes the site: the main window's first frame is written into index.html from
// here, and the module builds the same markup when it has to build the window itself, so the
// two cannot differ.
#include <string>
#include <string_view>

#include "design_types.h"
#include "main_window_state.h"

namespace kvarcelot::web {

// One window: its frame, with the title bar (icon, caption, close box), and the client area
// holding `client`, the controls' markup. The frame's place and the client area's looks come
// from the style sheet (DesignedCss, site/designed_css.h), keyed by the window's name.
struct WindowParts {
    std::string_view name;
    std::string_view caption;
    std::string_view iconFile;
    bool dialog = true;   // a secondary window; the main window is a region of the page
    bool opened = false;  // shown and marked as the active one, as the main window starts
    std::string client;
    std::string after;  // what follows the client area inside the frame
};
std::string WindowMarkup(const WindowParts& parts);

// Where a window with the frame `frame` stands on the page's desktop, frame and title bar
// included: its client area at its designed place, and the rest around it.
PixelRect WindowRectOf(const WindowFrame& frame);

// The drop-down list that the page keeps for every window's fields, hidden until one opens it.
inline constexpr std::string_view kDropDownListId = "drop-down-list";
std::string DropDownListMarkup();

// What the live region of the main window holds as the page is first drawn: the total while it
// is shown, with the caption beside it ("Очки: 0"); later it tells what changes
// (designs/accessible_names.h).
std::string TotalAnnouncement(const MainWindowState& state);

// The main window as `state` shows it, shown and in front, its first focusable control marked
// to take the focus as soon as it is drawn.
std::string MainWindowMarkup(const MainWindowState& state);

// The page's desktop as the module starts it: the drop-down list, then the main window.
std::string FirstFrameMarkup(const MainWindowState& state);

}  // namespace kvarcelot::web
