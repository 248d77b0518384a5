#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "control_markup.h"
#include "item_ref.h"

namespace kvarcelot {
class CatalogueWindowState;
}

namespace kvarcelot::web {

// A catalogue window's controls (designs/catalogue_windows.h) as `state` shows them, each box
// ticked and enabled as the state has it now. The frame lines lie on the background, under the
// headings; the product rows above both; last the category bands' groups, which draw nothing
// (category_groups.h). `windowName` makes the ids, so that two windows' controls never share
// one.
struct CatalogueMarkup {
    // Where a product's box and field stand among `controls`.
    struct RowPlaces {
        ItemRef item;
        std::size_t box;
        std::size_t field;
    };
    std::vector<ControlMarkup> controls;
    std::vector<RowPlaces> rows;  // in the rows' order (designs::CatalogueRows)
};
CatalogueMarkup CatalogueControlsMarkup(std::string_view windowName,
                                        const CatalogueWindowState& state);

}  // namespace kvarcelot::web
