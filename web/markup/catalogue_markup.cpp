#include "catalogue_markup.h"

#include <string>

#include "catalogue.h"
#include "catalogue_window_state.h"
#include "category_groups.h"
#include "designs/catalogue_windows.h"

namespace kvarcelot::web {

CatalogueMarkup CatalogueControlsMarkup(std::string_view windowName,
                                        const CatalogueWindowState& state) {
    const std::span<const int> categories = Catalogue::CategoriesOf(state.Window());
    CatalogueMarkup markup;
    std::vector<ControlMarkup>& controls = markup.controls;
    for (const PixelRect& line : designs::FrameLineRects(state.Window())) {
        controls.push_back(LineMarkup(line, designs::kFrameLineColour));
    }
    // data-heading and data-item are read by the page's tests alone, to find a heading, a box
    // or a field by what it stands for; the module finds its controls by their index
    // (SetControlIndex) and a box by data-part.
    for (int category : categories) {
        controls.push_back(MarkupOf(designs::HeadingDesign(category),
                                    " data-heading=\"" + std::to_string(category) + "\"" +
                                        HeadingIdAttribute(windowName, category)));
    }
    for (const ItemRef item : designs::CatalogueRows(state.Window())) {
        const std::string hooks = " data-item=\"" + designs::ItemKey(item) + "\"";
        ControlDesign box = designs::BoxDesign(item);
        box.ticked = state.IsTicked(item);
        const std::size_t boxPlace = controls.size();
        controls.push_back(
            MarkupOf(box, hooks + " data-part=\"box\"" + RowIdAttribute(windowName, "box", item) +
                              FlagAttributes(box.kind, true, state.IsEnabled(item))));
        const std::size_t fieldPlace = controls.size();
        controls.push_back(
            MarkupOf(designs::FieldDesign(item),
                     hooks + " data-part=\"field\"" + RowIdAttribute(windowName, "field", item)));
        markup.rows.push_back({item, boxPlace, fieldPlace});
    }
    for (int category : categories) {
        controls.push_back(CategoryGroupMarkup(windowName, category));
    }
    return markup;
}

}  // namespace kvarcelot::web
