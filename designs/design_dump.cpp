// Prints the five windows as JSON on stdout, every number in logical pixels:
// {"windows":[{"name":"Form1","caption":…,"client":{…},"openedBy":…,"controls":[{"name":…,
// "kind":…,"rect":{…},"caption":…,"visible":…,"enabled":…,"accessibleName":…,
// "accessibleDescription":…,"decorative":…},…],"focusOrder":[names…]},…]}
// "openedBy" names the main window's button that opens the window; it is empty for Form1. A
// control's "accessibleName" is what a screen reader calls it, empty where its caption serves,
// its "accessibleDescription" what it is told beside the name, empty where it has none; a
// "decorative" one is drawn only.
#include <cstdio>
#include <string>
#include <string_view>

#include "designs/json_text.h"
#include "designs/main_window.h"
#include "designs/secondary_windows.h"
#include "designs/windows.h"

namespace {

using namespace kvarcelot::designs;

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
    return "{\"name\":" + JsonString(control.name) +
           ",\"kind\":" + JsonString(KindName(control.design.kind)) +
           ",\"rect\":" + Rect(control.design.rect) +
           ",\"caption\":" + JsonString(control.caption) + ",\"visible\":" + Flag(control.visible) +
           ",\"enabled\":" + Flag(control.enabled) +
           ",\"accessibleName\":" + JsonString(control.accessibleName) +
           ",\"accessibleDescription\":" + JsonString(control.design.accessibleDescription) +
           ",\"decorative\":" + Flag(control.design.decorative) + "}";
}

std::string_view OpenerOf(std::string_view windowName) {
    for (const SecondaryWindowDesign& window : kSecondaryWindowDesigns) {
        if (window.name == windowName) {
            return MainRowOf(window.opener).design.name;
        }
    }
    return {};
}

std::string Window(const WindowDesign& window) {
    std::string out = "{\"name\":" + JsonString(window.name) +
                      ",\"caption\":" + JsonString(window.frame.caption) +
                      ",\"client\":" + Rect(window.frame.client) +
                      ",\"openedBy\":" + JsonString(OpenerOf(window.name)) + ",\"controls\":[";
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        out += (i == 0 ? "" : ",") + Control(window.controls[i]);
    }
    out += "],\"focusOrder\":[";
    for (std::size_t i = 0; i < window.focusOrder.size(); ++i) {
        out += (i == 0 ? "" : ",") + JsonString(window.focusOrder[i]);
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
