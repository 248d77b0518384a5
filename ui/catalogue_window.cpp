#include "catalogue_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <utility>
#include <vector>

#include "accessible_widgets.h"
#include "catalogue.h"
#include "catalogue_window_state.h"
#include "designs/catalogue_windows.h"
#include "form_builder.h"
#include "locked_combo_box.h"
#include "looks.h"
#include "quiet_build.h"
#include "twips.h"

namespace kvarcelot::ui {

CatalogueWindow::CatalogueWindow(const CatalogueWindowState& state, InputEntry apply)
    : state_(state),
      apply_(std::move(apply)),
      categories_(Catalogue::CategoriesOf(state.Window())),
      frameColour_(Resolve(designs::kFrameLineColour, Qt::black)) {
    InstallAccessibility();
    const QuietBuild quiet;
    SetUpWindow(*this, designs::CatalogueFrameOf(state.Form()));
    BuildFrames();
    BuildRows();
    Refresh();
    BuildTabOrder();
}

void CatalogueWindow::BuildFrames() {
    for (const designs::PixelRect& line : designs::FrameLineRects(state_.Form())) {
        frameLines_.append(QRect(line.left, line.top, line.width, line.height));
    }
    headings_.reserve(categories_.size());
    for (int category : categories_) {
        headings_.push_back(
            static_cast<QLabel*>(BuildControl(designs::HeadingDesign(category), this)));
    }
}

void CatalogueWindow::BuildRows() {
    const std::vector<ItemRef> items = designs::CatalogueRows(state_.Form());
    rows_.reserve(items.size());
    for (const ItemRef item : items) {
        auto* box = static_cast<QCheckBox*>(BuildControl(designs::BoxDesign(item), this));
        auto* field = static_cast<LockedComboBox*>(BuildControl(designs::FieldDesign(item), this));

        // `clicked` comes only from the player (mouse or space bar), never from Refresh. A tick
        // goes to the quiz, whose redraw shows the lock or puts the box back; a click that would
        // take a tick away is nothing the quiz knows, and the box is put back here.
        connect(box, &QCheckBox::clicked, this, [this, item](bool checked) {
            if (checked) {
                apply_(TickInput(item));
            } else {
                Refresh();
            }
        });
        rows_.push_back({item, box, field});
    }
}

void CatalogueWindow::BuildTabOrder() {
    std::vector<QWidget*> order;
    const std::span<const designs::FocusStop> stops = designs::CatalogueFocusOrder(state_.Form());
    order.reserve(stops.size());
    for (const designs::FocusStop& stop : stops) {
        const Row& controls = RowOf(stop.item);
        order.push_back(stop.control == designs::RowControl::Box
                            ? static_cast<QWidget*>(controls.box)
                            : static_cast<QWidget*>(controls.field));
    }
    ChainFocus(order);
}

void CatalogueWindow::Refresh() {
    for (const Row& row : rows_) {
        row.box->setChecked(state_.IsTicked(row.item));
        row.box->setEnabled(state_.IsEnabled(row.item));
    }
}

const CatalogueWindow::Row& CatalogueWindow::RowOf(ItemRef item) const {
    return rows_[designs::RowPlaceOf(state_.Form(), item)];
}

QCheckBox* CatalogueWindow::Box(ItemRef item) const {
    return RowOf(item).box;
}
LockedComboBox* CatalogueWindow::Field(ItemRef item) const {
    return RowOf(item).field;
}
QLabel* CatalogueWindow::Heading(int category) const {
    return headings_[static_cast<std::size_t>(category - categories_.front())];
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
