/*
 * Builds the ids of a catalogue window's headings, boxes and fields, and the group element that
 * refers to them. Attributes and group take their ids from the same two helpers, so the references
 * keep matching when an id's form changes.
 */
#include "category_groups.h"

#include "designs/catalogue_windows.h"

namespace kvarcelot::web {

namespace {

std::string HeadingId(std::string_view windowName, int category) {
    return std::string(windowName) + "-heading-" + std::to_string(category);
}

std::string RowId(std::string_view windowName, std::string_view part, ItemRef item) {
    return std::string(windowName) + "-" + std::string(part) + "-" + designs::ItemKey(item);
}

std::string IdAttribute(const std::string& id) {
    return " id=\"" + Escaped(id) + "\"";
}

}  // namespace

std::string HeadingIdAttribute(std::string_view windowName, int category) {
    return IdAttribute(HeadingId(windowName, category));
}

std::string RowIdAttribute(std::string_view windowName, std::string_view part, ItemRef item) {
    return IdAttribute(RowId(windowName, part, item));
}

ControlMarkup CategoryGroupMarkup(std::string_view windowName, int category) {
    const std::string heading = HeadingId(windowName, category);
    std::string owned = heading;
    for (int row = 1; row <= kRowsPerCategory; ++row) {
        for (std::string_view part : {"box", "field"}) {
            // aria-owns is split at spaces, so an id, and with it the window's name, must contain
            // none. For window Form2 and category 5 the list starts with Form2-heading-5, then the
            // box and the field of row 1.
            owned += " " + RowId(windowName, part, {category, row});
        }
    }
    return {"<div role=\"group\" aria-labelledby=\"" + Escaped(heading) + "\" aria-owns=\"" +
                Escaped(owned) + "\"></div>",
            {}};
}

}  // namespace kvarcelot::web
