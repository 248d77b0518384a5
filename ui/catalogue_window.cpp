#include "catalogue_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "form_builder.h"
#include "locked_combo_box.h"
#include "looks.h"
#include "quiz_controller.h"
#include "twips.h"
#include "window_registry.h"

namespace kvarcelot::ui {

namespace {

// ---- The window frames -------------------------------------------------------------------

struct CatalogueWindowSpec {
    SecondaryWindow window;
    WindowSpec frame;
};

constexpr std::array<CatalogueWindowSpec, 2> kWindows{{
    {SecondaryWindow::Form2, {"Оборудование", 450, 4710, 11295, 4095, Rgb(0xFFFFFF)}},
    {SecondaryWindow::Form3, {"Системный блок", 450, 2550, 11310, 6345, Rgb(0xFFFFFF)}},
}};

const WindowSpec& WindowSpecOf(SecondaryWindow window) {
    return std::ranges::find(kWindows, window, &CatalogueWindowSpec::window)->frame;
}

// ---- Category frames and headings ----------------------------------------------------------

// A category's frame: a rectangle of one-pixel lines whose top edge leaves a gap for the
// heading, which stands across it.
struct FrameSpec {
    int category;
    int left;
    int right;
    int top;
    int bottom;
    int gapLeft;  // the top edge runs from `left` to here and from `gapRight` to `right`
    int gapRight;
    TwipRect heading;
    DesignColour headingText;
};

constexpr DesignColour kHeadingText = SystemColour(18);  // button text
constexpr DesignColour kFrameLine = SystemColour(8);     // window text
constexpr DesignFont kHeadingFont = Bold(8.25);

// clang-format off
constexpr std::array<FrameSpec, kCategoryCount> kFrames{{
    // category  left  right   top  bottom  gap: left  right   heading box               text
    { 1,   120,  2880,  120,  3960,   840,  1920, {  960,    0,  975, 255}, kHeadingText},
    { 2,  2880,  5640,  120,  3960,  3600,  4680, { 3720,    0,  975, 255}, kHeadingText},
    { 3,  5640,  8400,  120,  3960,  6240,  7560, { 6360,    0, 1095, 255}, kHeadingText},
    { 4,  8400, 11160,  120,  3960,  9240, 10200, { 9360,    0,  855, 255}, kHeadingText},
    { 5,   120,  2880,  120,  3960,   720,  2040, {  840,    0, 1215, 255}, Rgb(0x000000)},
    { 6,  2880,  5640,  120,  3960,  3240,  5400, { 3360,    0, 1935, 255}, kHeadingText},
    { 7,  5640,  8400,  120,  3960,  6000,  8040, { 6120,    0, 1815, 255}, kHeadingText},
    { 8,  8400, 11160,  120,  3960,  9240, 10320, { 9240,    0, 1095, 255}, kHeadingText},
    { 9,   120,  5640, 4200,  6240,  2160,  3600, { 2160, 4080, 1455, 255}, kHeadingText},
    {10,  5640, 11160, 4200,  6240,  7560,  9120, { 7680, 4080, 1455, 255}, kHeadingText},
}};
// clang-format on

const FrameSpec& FrameOf(int category) {
    return kFrames[category - 1];
}

// Neighbours share one vertical edge: the right-hand frame draws it as its left edge.
bool HasRightNeighbour(const FrameSpec& frame) {
    return std::ranges::any_of(kFrames, [&frame](const FrameSpec& other) {
        return Catalogue::WindowOf(other.category) == Catalogue::WindowOf(frame.category) &&
               other.top == frame.top && other.left == frame.right;
    });
}

QLine HorizontalLine(int left, int right, int y) {
    return {Px(left), Px(y), Px(right), Px(y)};
}
QLine VerticalLine(int x, int top, int bottom) {
    return {Px(x), Px(top), Px(x), Px(bottom)};
}

// ---- Rows ----------------------------------------------------------------------------------

// The four columns of rows, the same in both windows and both bands.
struct ColumnSpec {
    int boxLeft;
    int fieldLeft;
};
constexpr std::array<ColumnSpec, 4> kColumns{
    {{240, 480}, {3000, 3240}, {5760, 6000}, {8520, 8760}}};

constexpr int FirstRowTop(Band band) {
    return band == Band::Upper ? 360 : 4440;
}
constexpr int kRowPitch = 360;
constexpr int kFieldWidth = 2295;
constexpr int kFieldHeight = 315;
constexpr int kBoxSize = 255;

struct BoxHeight {
    ItemRef item;
    int height;
};
// The boxes whose height differs from their width; the square stays centred in the height.
constexpr std::array<BoxHeight, 9> kOddBoxHeights{{
    {{1, 3}, 315},
    {{2, 3}, 315},
    {{3, 3}, 315},
    {{4, 3}, 315},
    {{5, 4}, 195},
    {{6, 4}, 195},
    {{7, 4}, 195},
    {{9, 4}, 195},
    {{10, 6}, 195},
}};

int BoxHeightOf(ItemRef item) {
    const auto odd = std::ranges::find(kOddBoxHeights, item, &BoxHeight::item);
    return odd == kOddBoxHeights.end() ? kBoxSize : odd->height;
}

// The style's square is taller than some designed boxes (13 pixels against Fusion's 14) and
// would lose its bottom edge; for such a box the square shrinks to the box's height.
class FittedIndicatorStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        const bool indicator = metric == PM_IndicatorWidth || metric == PM_IndicatorHeight;
        return indicator && widget != nullptr ? std::min(value, widget->height()) : value;
    }
};

// One for every window, owned by the application: each new style would build a style of its
// own to draw on.
QStyle* SharedFittedIndicatorStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new FittedIndicatorStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

struct RowPlace {
    TwipRect box;
    TwipRect field;
};

// A category fills its columns left to right, each column top to bottom.
RowPlace PlaceOf(ItemRef item) {
    const CategoryPlace& place = Catalogue::Category(item.category).place;
    const int rowsPerColumn = kRowsPerCategory / place.columnCount;
    const ColumnSpec& column = kColumns[place.firstColumn - 1 + (item.row - 1) / rowsPerColumn];
    const int top = FirstRowTop(place.band) + kRowPitch * ((item.row - 1) % rowsPerColumn);
    return {{column.boxLeft, top, kBoxSize, BoxHeightOf(item)},
            {column.fieldLeft, top, kFieldWidth, kFieldHeight}};
}

QStringList ListLinesOf(const CatalogueItem& item) {
    QStringList lines;
    for (std::string_view line : item.listLines()) {
        lines.append(FromUtf8(line));
    }
    return lines;
}

// ---- Keyboard focus ------------------------------------------------------------------------

enum class Control { Box, Field };

// A run of controls of one category in the tab order.
struct TabRun {
    Control control;
    int category;
    std::span<const int> rows;
};

constexpr int kRowsUpArray[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kRowsDownArray[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr std::span<const int> kRowsUp(kRowsUpArray);
constexpr std::span<const int> kRowsDown(kRowsDownArray);
constexpr int kDiskBoxRows[] = {10, 9, 8, 7, 6, 5, 3, 4, 2, 1};
constexpr int kNetworkBoxRows[] = {10, 9, 1, 8, 5, 6, 4, 3, 2, 7};

constexpr TabRun kEquipmentTabOrder[] = {
    {Control::Box, 1, kRowsDown.subspan(1)},    // rows 9 down to 1
    {Control::Field, 1, kRowsDown.subspan(1)},  // rows 9 down to 1
    {Control::Field, 1, kRowsDown.first(1)},    // row 10
    {Control::Field, 2, kRowsUp},
    {Control::Box, 2, kRowsUp},
    {Control::Field, 3, kRowsUp},
    {Control::Box, 3, kRowsUp},
    {Control::Field, 4, kRowsUp},
    {Control::Box, 4, kRowsUp},
    {Control::Box, 1, kRowsDown.first(1)},  // row 10
};

constexpr TabRun kSystemUnitTabOrder[] = {
    {Control::Field, 5, kRowsUp.first(5)},    // rows 1 to 5
    {Control::Field, 5, kRowsUp.subspan(6)},  // rows 7 to 10
    {Control::Box, 5, kRowsUp},
    {Control::Box, 6, kRowsDown},
    {Control::Field, 6, kRowsDown},
    {Control::Box, 7, kRowsDown},
    {Control::Field, 7, kRowsDown},
    {Control::Box, 8, kRowsDown},
    {Control::Field, 8, kRowsDown},
    {Control::Box, 9, kDiskBoxRows},
    {Control::Field, 9, kRowsDown},
    {Control::Box, 10, kNetworkBoxRows},
    {Control::Field, 10, kRowsDown},
    {Control::Field, 5, kRowsUp.subspan(5, 1)},  // row 6
};

std::span<const TabRun> TabOrderOf(SecondaryWindow window) {
    if (window == SecondaryWindow::Form2) {
        return kEquipmentTabOrder;
    }
    return kSystemUnitTabOrder;
}

}  // namespace

CatalogueWindow::CatalogueWindow(SecondaryWindow which, CatalogueWindowState& state,
                                 QuizController& controller, std::function<void()> afterPick)
    : which_(which),
      state_(state),
      controller_(controller),
      afterPick_(std::move(afterPick)),
      categories_(Catalogue::CategoriesOf(which)),
      framePen_(Resolve(kFrameLine, Qt::black), 1) {
    SetUpWindow(*this, WindowSpecOf(which));
    BuildFrames();
    BuildRows();
    Refresh();
    BuildTabOrder();
}

void CatalogueWindow::BuildFrames() {
    headings_.reserve(categories_.size());
    for (int category : categories_) {
        const FrameSpec& frame = FrameOf(category);
        frameLines_.append({HorizontalLine(frame.left, frame.gapLeft, frame.top),
                            HorizontalLine(frame.gapRight, frame.right, frame.top),
                            HorizontalLine(frame.left, frame.right, frame.bottom),
                            VerticalLine(frame.left, frame.top, frame.bottom)});
        if (!HasRightNeighbour(frame)) {
            frameLines_.append(VerticalLine(frame.right, frame.top, frame.bottom));
        }
        const ControlSpec heading{"",
                                  ControlKind::Label,
                                  Catalogue::Category(category).caption,
                                  frame.heading,
                                  Rgb(0xFFFFFF),
                                  frame.headingText,
                                  kHeadingFont};
        headings_.push_back(static_cast<QLabel*>(BuildControl(heading, this)));
    }
}

void CatalogueWindow::BuildRows() {
    rows_.reserve(categories_.size() * kRowsPerCategory);
    const int squareHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight);
    for (int category : categories_) {
        const QString caption = FromUtf8(Catalogue::Category(category).caption);
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            const ItemRef item{category, row};
            const CatalogueItem& product = Catalogue::Item(item);
            const RowPlace place = PlaceOf(item);
            const QString brand = FromUtf8(product.brandText);
            const QStringList lines = ListLinesOf(product);

            // The box has no caption of its own, so a screen reader gets the product's name.
            auto* box = new QCheckBox(this);
            box->setGeometry(ToPixels(place.box));
            if (box->height() < squareHeight) {
                box->setStyle(SharedFittedIndicatorStyle());
            }
            box->setAccessibleName(QStringLiteral("%1, %2: %3").arg(caption).arg(row).arg(brand));
            box->setAccessibleDescription(lines.join(QLatin1Char('\n')));

            auto* field = new LockedComboBox(brand, lines, this);
            field->setGeometry(ToPixels(place.field));
            field->setAccessibleName(brand);

            // `clicked` comes only from the player (mouse or space bar), never from Refresh.
            connect(box, &QCheckBox::clicked, this,
                    [this, item](bool checked) { OnBoxClicked(item, checked); });
            rows_.push_back({item, box, field});
        }
    }
}

void CatalogueWindow::BuildTabOrder() {
    std::vector<QWidget*> order;
    order.reserve(rows_.size() * 2);
    for (const TabRun& run : TabOrderOf(which_)) {
        for (int row : run.rows) {
            const Row& controls = RowOf({run.category, row});
            order.push_back(run.control == Control::Box ? static_cast<QWidget*>(controls.box)
                                                        : static_cast<QWidget*>(controls.field));
        }
    }
    ChainFocus(order);
}

void CatalogueWindow::Refresh() {
    for (const Row& row : rows_) {
        row.box->setChecked(state_.IsTicked(row.item));
        row.box->setEnabled(state_.IsEnabled(row.item));
    }
}

void CatalogueWindow::OnBoxClicked(ItemRef item, bool checked) {
    const bool picks = checked && state_.IsEnabled(item) && !state_.IsTicked(item);
    if (picks) {
        state_.MarkTicked(item);
        controller_.Pick(state_, item.category, item.row);
    }
    // Shows the lock, or puts back a box whose state does not allow the change.
    Refresh();
    if (picks && afterPick_) {
        afterPick_();
    }
}

const CatalogueWindow::Row& CatalogueWindow::RowOf(ItemRef item) const {
    return rows_[static_cast<std::size_t>((item.category - categories_.front()) * kRowsPerCategory +
                                          (item.row - 1))];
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
    painter.setPen(framePen_);
    painter.drawLines(frameLines_);
}

}  // namespace kvarcelot::ui
