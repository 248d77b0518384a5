// Prints the five windows as JSON on stdout, every number in logical pixels:
// {"windows":[{"name":"Form1","caption":…,"client":{…},"openedBy":…,"controls":[{"name":…,
// "kind":…,"rect":{…},"caption":…,"visible":…,"enabled":…,"accessibleName":…,
// "accessibleDescription":…,"decorative":…},…],"focusOrder":[names…]},…]}
// "openedBy" names the main window's button that opens the window; it is empty for Form1. A
// control's "accessibleName" is what a screen reader calls it, empty where its caption serves,
// its "accessibleDescription" what it is told beside the name, empty where it has none; a
// "decorative" one is drawn only.
#include <iostream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "designs/main_window.h"
#include "designs/secondary_windows.h"
#include "designs/windows.h"

namespace {

using namespace kvarcelot::designs;
// In the order the fields are written above, so that the dump reads as its comment says.
using Json = nlohmann::ordered_json;

Json Rect(TwipRect twips) {
    const PixelRect rect = InPixels(twips);
    return {{"left", rect.left}, {"top", rect.top}, {"width", rect.width}, {"height", rect.height}};
}

Json Control(const PlacedControl& control) {
    return {
        {"name", control.name},
        {"kind", KindName(control.design.kind)},
        {"rect", Rect(control.design.rect)},
        {"caption", control.caption},
        {"visible", control.visible},
        {"enabled", control.enabled},
        {"accessibleName", control.accessibleName},
        {"accessibleDescription", control.design.accessibleDescription},
        {"decorative", control.design.decorative},
    };
}

std::string_view OpenerOf(std::string_view windowName) {
    for (const SecondaryWindowDesign& window : kSecondaryWindowDesigns) {
        if (window.name == windowName) {
            return MainRowOf(window.opener).design.name;
        }
    }
    return {};
}

Json Window(const WindowDesign& window) {
    Json controls = Json::array();
    for (const PlacedControl& control : window.controls) {
        controls.push_back(Control(control));
    }
    return {
        {"name", window.name},
        {"caption", window.frame.caption},
        {"client", Rect(window.frame.client)},
        {"openedBy", OpenerOf(window.name)},
        {"controls", std::move(controls)},
        {"focusOrder", window.focusOrder},
    };
}

}  // namespace

int main() {
    Json windows = Json::array();
    for (const WindowDesign& window : AllWindowDesigns()) {
        windows.push_back(Window(window));
    }
    std::cout << Json{{"windows", std::move(windows)}}.dump() << '\n';
    return std::cout.good() ? 0 : 1;
}
