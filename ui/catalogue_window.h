#pragma once

#include <QLine>
#include <QList>
#include <QPen>
#include <QWidget>
#include <span>
#include <vector>

#include "accessible_widgets.h"
#include "input_entry.h"
#include "item_ref.h"

class QCheckBox;
class QLabel;

namespace kvarcelot {
class CatalogueWindowState;
}  // namespace kvarcelot

namespace kvarcelot::ui {

class LockedComboBox;
class SpareFields;

// "Оборудование" (Form2) or "Системный блок" (Form3): a check box and a locked drop-down field
// per product, in frames by category. It shows the state of its own instance, which it only
// reads: a click on a box becomes a TickInput for the entry, and Refresh shows the state again,
// putting back a box the quiz did not let the click change.
class CatalogueWindow : public ReaderWindow {
  public:
    // The fields are taken from `spares` as far as it holds any.
    CatalogueWindow(const CatalogueWindowState& state, InputEntry apply,
                    SpareFields* spares = nullptr);

    void Refresh();

    // As the window leaves: `spares` keeps those of its fields it can, which leave the window.
    void GiveUpFields(SpareFields& spares);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Row {
        ItemRef item;
        QCheckBox* box;
        LockedComboBox* field;
    };

    void BuildFrames();
    void BuildRows(SpareFields* spares);
    void BuildTabOrder();
    const Row& RowOf(ItemRef item) const;

    const CatalogueWindowState& state_;
    InputEntry apply_;
    std::span<const int> categories_;
    std::vector<Row> rows_;          // category by category, rows 1 to 10
    QPen framePen_;
    QList<QLine> frameLines_;  // in pixels, worked out once
};

}  // namespace kvarcelot::ui
