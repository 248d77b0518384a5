#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QWidget>
#include <vector>

#include "accessible_widgets.h"
#include "input_entry.h"
#include "item_ref.h"

class QCheckBox;

namespace kvarcelot {
class CatalogueWindowState;
}  // namespace kvarcelot

namespace kvarcelot::ui {

class LockedComboBox;
class SpareFields;

// A catalogue window on the desktop (designs/catalogue_windows.h): Qt's widgets placed by the
// design, the frame lines painted on its background. A click on a box goes to the entry as a
// tick, for the quiz to take or refuse; the redraw after it puts the box back to its state.
class CatalogueWindow : public ReaderWindow {
  public:
    // The fields are taken from `spares` as far as it holds any; the others are made anew.
    CatalogueWindow(const CatalogueWindowState& state, InputEntry apply, SpareFields& spares);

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
    void BuildRows(SpareFields& spares);
    void BuildTabOrder();
    const Row& RowOf(ItemRef item) const;

    const CatalogueWindowState& state_;
    InputEntry apply_;
    std::vector<Row> rows_;  // category by category, rows 1 to 10
    QColor frameColour_;
    QList<QRect> frameLines_;  // worked out once
};

}  // namespace kvarcelot::ui
