/*
 * Adds one empty group element per category heading and links it to the heading and controls by
 * id. Elements without an id get one first, because the links can name nothing else.
 */
#include "category_groups.h"

#include <string>

namespace kvarcelot::web {

namespace {

// The element's id, given one from `id` where it has none.
std::string IdOf(const val& element, const std::string& id) {
    std::string given = Attribute(element, "id");
    if (given.empty()) {
        SetAttribute(element, "id", id);
        given = id;
    }
    return given;
}

}  // namespace

// The heading's id opens the owned list, followed by the controls in document order. For a window
// named "W", the box of item 5.3 gets the id "W-box-5.3".
void GroupCategoryBands(const val& client, std::string_view windowName) {
    const std::string prefix = std::string(windowName) + "-";
    const val headings =
        client.call<val>("querySelectorAll", std::string(":scope > [data-heading]"));
    const int count = headings["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val heading = headings[i];
        const std::string category = Attribute(heading, "data-heading");
        const std::string headingId = IdOf(heading, prefix + "heading-" + category);
        std::string owned = headingId;
        // The dot ends the category number, so category 1 matches "1.2" but not "10.2". Only
        // direct children of the client area are searched.
        const val controls =
            client.call<val>("querySelectorAll", ":scope > [data-item^=\"" + category + ".\"]");
        const int controlCount = controls["length"].as<int>();
        for (int j = 0; j < controlCount; ++j) {
            const val control = controls[j];
            owned += " " + IdOf(control, prefix + Attribute(control, "data-part") + "-" +
                                             Attribute(control, "data-item"));
        }
        val group = CreateElement("div");
        SetAttribute(group, "role", "group");
        SetAttribute(group, "aria-labelledby", headingId);
        SetAttribute(group, "aria-owns", owned);
        Append(client, group);
    }
}

}  // namespace kvarcelot::web
