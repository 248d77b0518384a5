#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kvarcelot::designs {

// A JSON string for the site's build tools, which are compiled to WebAssembly where the system's
// JSON library is not at hand (the native tools use that): quotes, backslashes and control
// characters escaped, UTF-8 left as it is.
inline std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace kvarcelot::designs
