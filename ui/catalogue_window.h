#pragma once

#include <QWidget>
#include <functional>

#include "item_ref.h"

namespace kvarcelot {
class CatalogueWindowState;
class QuizController;
}  // namespace kvarcelot

namespace kvarcelot::ui {

// "Оборудование" (Form2) or "Системный блок" (Form3): a check box and a locked drop-down field
// per product, in frames by category. It mirrors the state of its own instance; a tick marks
// the item, then runs Pick, then `afterPick` lets the main window show the new total.
class CatalogueWindow : public QWidget {
public:
    CatalogueWindow(SecondaryWindow which, CatalogueWindowState& state, QuizController& controller,
                    std::function<void()> afterPick);

    // Shows the state: every box's tick and enabled flag.
    void Refresh();
};

}  // namespace kvarcelot::ui
