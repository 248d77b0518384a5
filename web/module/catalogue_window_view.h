#pragma once

#include <optional>
#include <span>
#include <vector>

#include "designs/secondary_windows.h"
#include "item_ref.h"
#include "page_window.h"
#include "secondary_window.h"

namespace kvarcelot {
class CatalogueWindowState;
}

namespace kvarcelot::web {

// "Оборудование" (Form2) or "Системный блок" (Form3): a check box and a locked drop-down field
// per product, in frames by category. It shows the state of its own instance; a click on a box
// is a tick, which the quiz takes or refuses.
class CatalogueWindowView : public PageWindow {
  public:
    CatalogueWindowView(const designs::SecondaryWindowDesign& design,
                        const CatalogueWindowState& state, val& desktop);

    // After every input: a box shows what the quiz made of the click, not what the click did.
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
    std::span<const int> categories_;
    std::vector<Row> rows_;  // category by category, rows 1 to 10
};

}  // namespace kvarcelot::web
