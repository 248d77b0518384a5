// Prints the five windows as JSON on stdout, every number in logical pixels:
// {"windows":[{"name":"Form1","caption":…,"client":{…},"openedBy":…,"controls":[{"name":…,
// "kind":…,"rect":{…},"caption":…,"visible":…,"enabled":…},…],"focusOrder":[names…]},…]}
// "openedBy" names the main window's button that opens the window; it is empty for Form1.
#include <cstdio>
#include <string>
#include <string_view>

#include "designs/main_window.h"
#include "designs/windows.h"

namespace {

using namespace kvarcelot::designs;

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 left as it is.
std::string Quoted(std::string_view text) {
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

std::string Rect(TwipRect twips) {
    const PixelRect rect = InPixels(twips);
    return "{\"left\":" + std::to_string(rect.left) + ",\"top\":" + std::to_string(rect.top) +
           ",\"width\":" + std::to_string(rect.width) +
           ",\"height\":" + std::to_string(rect.height) + "}";
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

std::string Control(const PlacedControl& control) {
    return "{\"name\":" + Quoted(control.name) +
           ",\"kind\":" + Quoted(KindName(control.design.kind)) +
           ",\"rect\":" + Rect(control.design.rect) + ",\"caption\":" + Quoted(control.caption) +
           ",\"visible\":" + Flag(control.visible) + ",\"enabled\":" + Flag(control.enabled) + "}";
}

std::string_view OpenerOf(std::string_view windowName) {
    for (const kvarcelot::SecondaryWindow window : kvarcelot::kSecondaryWindows) {
        for (const MainRow& row : kMainRows) {
            if (WindowName(window) == windowName && row.press == ShowWindow(window)) {
                return row.design.name;
            }
        }
    }
    return {};
}

std::string Window(const WindowDesign& window) {
    std::string out = "{\"name\":" + Quoted(window.name) +
                      ",\"caption\":" + Quoted(window.frame.caption) +
                      ",\"client\":" + Rect(window.frame.client) +
                      ",\"openedBy\":" + Quoted(OpenerOf(window.name)) + ",\"controls\":[";
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        out += (i == 0 ? "" : ",") + Control(window.controls[i]);
    }
    out += "],\"focusOrder\":[";
    for (std::size_t i = 0; i < window.focusOrder.size(); ++i) {
        out += (i == 0 ? "" : ",") + Quoted(window.focusOrder[i]);
    }
    return out + "]}";
}

}  // namespace

int main() {
    std::string out = "{\"windows\":[";
    const std::vector<WindowDesign> windows = AllWindowDesigns();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        out += (i == 0 ? "" : ",") + Window(windows[i]);
    }
    out += "]}\n";
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
