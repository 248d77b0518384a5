#pragma once

#include <optional>
#include <vector>

#include "designs/secondary_windows.h"
#include "item_ref.h"
#include "page_window.h"
#include "secondary_window.h"

namespace kvarcelot {
class CatalogueWindowState;
}

namespace kvarcelot::web {

// A catalogue window in the page (designs/catalogue_windows.h), built from its markup
// (catalogue_markup.h). The event router hands it a click, and InputOf names the tick by the
// box's row.
class CatalogueWindowView : public PageWindow {
  public:
    CatalogueWindowView(const designs::SecondaryWindowDesign& design,
                        const CatalogueWindowState& state, val& desktop);

    // The browser has toggled a clicked box by itself: after every input each box is written
    // back from the state.
    void Refresh() override;

    std::optional<Input> InputOf(const val& target) const override;
    std::vector<std::string_view> ListLinesOf(const val& field) const override;

  private:
    // A product's box and field, which both carry the row's index in rows_ (SetControlIndex).
    struct Row {
        ItemRef item;
        val box;
        val field;
        bool enabled = true;  // as last written
    };

    const Row* RowAt(const val& control) const;
    const Row& RowOf(ItemRef item) const;

    const CatalogueWindowState& state_;
    std::vector<Row> rows_;  // category by category, rows 1 to 10
};

}  // namespace kvarcelot::web
