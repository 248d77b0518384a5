#pragma once

#include <cstdint>
#include <string>

namespace kvarcelot::web {

// CSS values as text, the same in the module and in the build's tool that writes the site.
std::string CssColour(std::uint32_t rgb);  // "#5A7FA8"
std::string Pixels(int pixels);            // "11px"

}  // namespace kvarcelot::web
