#pragma once

// The style rules that the site's page.css carries after its own, printed from the designs when
// the site is built (site_parts.cpp); the module reads them by the names it gives its elements.
#include <string>

namespace kvarcelot::web {

// The style rules from the designs that the site's page.css carries: the looks, every window's
// frame at its designed place, and the main window's controls at theirs; the loading line under
// the main window; the desktop's scale for the page's view.
std::string DesignedCss();

}  // namespace kvarcelot::web
