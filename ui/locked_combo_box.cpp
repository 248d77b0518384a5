#include "locked_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QObject>
#include <QPainter>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstddef>

#include "app_owned.h"
#include "drawing_cache.h"
#include "form_builder.h"
#include "looks.h"

namespace kvarcelot::ui {

namespace {

constexpr int kTextMargin = 2;  // as a line edit leaves

// The field's text in its edit area, left and centred in height.
void DrawText(QPainter& painter, const QRect& area, const QColor& ink, const QString& text) {
    painter.setPen(ink);
    painter.drawText(area.adjusted(kTextMargin, 0, -kTextMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// What a field's text depends on besides the painter's own state and the base colour it is
// drawn on.
struct TextLook {
    QString text;
    QRgb ink;

    bool operator==(const TextLook&) const = default;
};

// Each field's text, kept for the rest of the program: a catalogue window draws the same
// hundred fields each time it opens, and the text's layout and glyphs cost more than all the
// rest of a field's drawing (whose frame Fusion keeps in the pixmap cache). A copy holds only
// the pixels the text changed on the base colour. Owned by the application, like the fonts the
// texts were drawn in.
class FieldTexts : public QObject {
  public:
    // The program's fields, in the few colours a field takes.
    DrawingCopies<TextLook> copies{512};
};

// What the player (or a tool acting for them) does to a field, or what shows on it: after any
// of these it may draw or answer otherwise than a new field.
constexpr std::array kTouches{
    QEvent::FocusIn,
    QEvent::FocusOut,
    QEvent::Enter,
    QEvent::Leave,
    QEvent::HoverEnter,
    QEvent::HoverMove,
    QEvent::HoverLeave,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::MouseMove,
    QEvent::Wheel,
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::ShortcutOverride,
    QEvent::ContextMenu,
    QEvent::ToolTip,
    QEvent::WhatsThis,
    QEvent::InputMethod,
    QEvent::TouchBegin,
    QEvent::DragEnter,
};

}  // namespace

LockedComboBox::LockedComboBox(const QString& text, std::span<const std::string_view> lines,
                               QWidget* parent)
    : QComboBox(parent), text_(text), lines_(lines) {
    setMaxVisibleItems(qMax(1, LineCount()));
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Restore(); });
}

void LockedComboBox::SetText(const QString& text, std::span<const std::string_view> lines) {
    text_ = text;
    lines_ = lines;
    setMaxVisibleItems(qMax(1, LineCount()));
}

bool LockedComboBox::Untouched() const {
    // The list, once made (by an opening, or by a screen reader asking for its lines), is a
    // child widget of the field.
    return !touched_ && !filled_ && window()->focusWidget() != this &&
           findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
}

bool LockedComboBox::event(QEvent* event) {
    if (std::ranges::find(kTouches, event->type()) != kTouches.end()) {
        touched_ = true;
    }
    return QComboBox::event(event);
}

QString LockedComboBox::Line(int index) const {
    if (index < 0 || index >= LineCount()) {
        return {};
    }
    return FromUtf8(lines_[static_cast<std::size_t>(index)]);
}

void LockedComboBox::FillList() {
    if (filled_) {
        return;
    }
    filled_ = true;
    QStringList lines;
    lines.reserve(LineCount());
    for (std::string_view line : lines_) {
        lines.append(FromUtf8(line));
    }
    addItems(lines);
    Restore();
}

void LockedComboBox::showPopup() {
    FillList();
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

bool LockedComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::FocusIn && LineCount() > 0) {
        // The list takes the focus when it opens and again when its window becomes active,
        // and a screen reader tells the list each time; the current line is told after it.
        // The first line is current, not chosen: the list draws no line marked until the
        // player moves to one.
        QAbstractItemView* list = view();
        QTimer::singleShot(0, list, [list] {
            if (!list->isVisible() || !list->hasFocus()) {
                return;
            }
            if (!list->currentIndex().isValid()) {
                list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                                        QItemSelectionModel::NoUpdate);
                return;
            }
            QAccessibleEvent focused(list, QAccessible::Focus);
            focused.setChild(list->currentIndex().row());
            QAccessible::updateAccessibility(&focused);
        });
    }
    return QComboBox::eventFilter(watched, event);
}

void LockedComboBox::Restore() {
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
}

void LockedComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Drawn as an edit field with a drop-down button, showing the field's own text; no line is
    // ever current, so nothing else can show there.
    option.editable = true;
    option.currentText.clear();
    const QRect area =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QBrush& base = palette().brush(QPalette::Base);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    painter.fillRect(area, base);
    AppOwned<FieldTexts>().copies.DrawAt(
        painter, area, TextLook{text_, ink.rgba()},
        [&](QPainter& onto) { DrawText(onto, area, ink, text_); },
        base.style() == Qt::SolidPattern ? std::optional(base.color()) : std::nullopt);
}

}  // namespace kvarcelot::ui
