#pragma once

#include <string_view>

namespace kvarcelot::web {

// The faces that stand in for the design's family, as on the desktop: Liberation Sans, cut to
// the characters of the quiz's texts when the site is built.
struct BundledFace {
    std::string_view file;  // in the site's folder
    std::string_view weight;
};
inline constexpr BundledFace kBundledFaces[] = {
    {"fonts/LiberationSans-Regular.woff2", "400"},
    {"fonts/LiberationSans-Bold.woff2", "700"},
};

}  // namespace kvarcelot::web
