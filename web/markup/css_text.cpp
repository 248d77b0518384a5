#include "css_text.h"

namespace kvarcelot::web {

std::string CssColour(std::uint32_t rgb) {
    // Written digit by digit: the module needs no formatted output for six hex digits.
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += kDigits[(rgb >> shift) & 0xFu];
    }
    return text;
}

std::string Pixels(int pixels) {
    return std::to_string(pixels) + "px";
}

}  // namespace kvarcelot::web
