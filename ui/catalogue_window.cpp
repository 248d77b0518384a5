#include "catalogue_window.h"

#include <QCheckBox>
#include <QPainter>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "catalogue_window_state.h"
#include "designs/catalogue_windows.h"
#include "form_builder.h"
#include "locked_combo_box.h"
#include "looks.h"
#include "quiet_build.h"
#include "spare_fields.h"
#include "twips.h"

namespace kvarcelot::ui {

CatalogueWindow::CatalogueWindow(const CatalogueWindowState& state, InputEntry apply,
                                 SpareFields& spares)
    : state_(state),
      apply_(std::move(apply)),
      frameColour_(Resolve(
          designs::kFrameLineColour,
          QColor::fromRgb(static_cast<QRgb>(designs::StandardRgb(designs::kFrameLineStandard))))) {
    const QuietBuild quiet;
    SetUpWindow(*this, designs::CatalogueFrameOf(state.Window()));
    BuildFrames();
    BuildRows(spares);
    Refresh();
    BuildTabOrder();
}

void CatalogueWindow::BuildFrames() {
    for (const designs::PixelRect& line : designs::FrameLineRects(state_.Window())) {
        frameLines_.append(ToQRect(line));
    }
    for (int category : Catalogue::CategoriesOf(state_.Window())) {
        BuildControl(designs::HeadingDesign(category), this);
    }
}

void CatalogueWindow::BuildRows(SpareFields& spares) {
    const std::vector<ItemRef> items = designs::CatalogueRows(state_.Window());
    rows_.reserve(items.size());
    for (const ItemRef item : items) {
        auto* box = static_cast<QCheckBox*>(BuildControl(designs::BoxDesign(item), this));
        LockedComboBox* field = BuildField(designs::FieldDesign(item), this, spares);

        // `clicked` comes only from the player (mouse or space bar), never from Refresh. Every
        // click is a tick asked of the quiz, which decides, as in the page: Qt has toggled the
        // box already, and the redraw after the input shows the tick and the lock, or puts back
        // a box whose tick the quiz refused.
        connect(box, &QCheckBox::clicked, this, [this, item] { apply_(TickInput(item)); });
        rows_.push_back({item, box, field});
    }
}

void CatalogueWindow::BuildTabOrder() {
    std::vector<QWidget*> order;
    const std::span<const designs::FocusStop> stops = designs::CatalogueFocusOrder(state_.Window());
    order.reserve(stops.size());
    for (const designs::FocusStop& stop : stops) {
        const Row& controls = RowOf(stop.item);
        order.push_back(stop.control == designs::RowControl::Box
                            ? static_cast<QWidget*>(controls.box)
                            : static_cast<QWidget*>(controls.field));
    }
    ChainFocus(order);
}

void CatalogueWindow::GiveUpFields(SpareFields& spares) {
    std::vector<LockedComboBox*> fields;
    fields.reserve(rows_.size());
    for (const Row& row : rows_) {
        fields.push_back(row.field);
    }
    spares.Keep(fields);
    for (Row& row : rows_) {
        if (row.field->parentWidget() != this) {
            row.field = nullptr;
        }
    }
}

void CatalogueWindow::Refresh() {
    for (const Row& row : rows_) {
        row.box->setChecked(state_.IsTicked(row.item));
        row.box->setEnabled(state_.IsEnabled(row.item));
    }
}

const CatalogueWindow::Row& CatalogueWindow::RowOf(ItemRef item) const {
    return rows_[designs::RowIndexOf(state_.Window(), item)];
}

void CatalogueWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Filled rather than drawn with a pen: the window's region to paint leaves out every opaque
    // child, which makes a pen's line slow to clip.
    for (const QRect& line : frameLines_) {
        painter.fillRect(line, frameColour_);
    }
}

}  // namespace kvarcelot::ui
