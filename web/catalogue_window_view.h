#pragma once

#include <functional>
#include <span>
#include <vector>

#include "item_ref.h"
#include "page_window.h"

namespace kvarcelot {
class CatalogueWindowState;
class QuizController;
}  // namespace kvarcelot

namespace kvarcelot::web {

// "Оборудование" (Form2) or "Системный блок" (Form3): a check box and a locked drop-down field
// per product, in frames by category. It mirrors the state of its own instance; a tick marks
// the item, then runs Pick, then `afterPick` lets the main window show the new total.
class CatalogueWindowView : public PageWindow {
  public:
    CatalogueWindowView(SecondaryWindow which, CatalogueWindowState& state,
                        QuizController& controller, std::function<void()> afterPick, val& desktop);

    // Shows the state: every box's tick and enabled flag.
    void Refresh();

    void OnClick(const val& target) override;
    std::vector<std::string_view> ListLinesOf(const val& field) const override;

  private:
    struct Row {
        ItemRef item;
        val box;
        val field;
        bool ticked = false;
        bool enabled = true;
    };

    Row* RowOf(const val& control);
    const Row* RowOf(const val& control) const;
    Row& RowOf(ItemRef item);

    CatalogueWindowState& state_;
    QuizController& controller_;
    std::function<void()> afterPick_;
    std::span<const int> categories_;
    std::vector<Row> rows_;  // category by category, rows 1 to 10
};

// Help (Form4) and About (Form5): their designed controls and nothing else; the sample boxes
// tick and untick as any check box does, and nothing calls the quiz.
class InfoWindowView : public PageWindow {
  public:
    InfoWindowView(SecondaryWindow which, val& desktop);

    std::vector<std::string_view> ListLinesOf(const val& field) const override;

  private:
    SecondaryWindow which_;
};

}  // namespace kvarcelot::web
