#include "locked_combo_box.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <optional>

#include "drawing_cache.h"
#include "looks.h"

namespace kvarcelot::ui {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kTextMargin = 2;  // as a line edit leaves

// The field's edit area: its base colour with its text, left and centred in height.
void DrawEditArea(QPainter& painter, const QRect& area, const QBrush& base, const QColor& ink,
                  const QString& text) {
    painter.fillRect(area, base);
    painter.setPen(ink);
    painter.drawText(area.adjusted(kTextMargin, 0, -kTextMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// What a field's drawing depends on besides the painter's own state.
struct FieldLook {
    QString text;
    QStyle::State state;
    QStyle::SubControls subControls;
    QStyle::SubControls activeSubControls;
    Qt::LayoutDirection direction;
    qreal dpi;
    PaletteColours colours;
    QRgb ink;

    bool operator==(const FieldLook&) const = default;
};

// Every field as drawn, kept for the rest of the program: a catalogue window draws the same
// hundred fields each time it opens, and the text's layout and glyphs cost more than all the rest
// of a field's drawing. Owned by the application, like the fonts the drawings were made with.
class FieldCache : public QObject {
  public:
    static DrawingCache<FieldLook>& Instance() {
        static QPointer<FieldCache> cache;
        if (cache.isNull()) {
            cache = new FieldCache;
            cache->setParent(QCoreApplication::instance());
        }
        return cache->drawings_;
    }

  private:
    // The program's fields, a few states each (focused, under the mouse, pressed); the
    // oldest goes first.
    DrawingCache<FieldLook> drawings_{512};
};

}  // namespace

LockedComboBox::LockedComboBox(const QString& text, std::span<const std::string_view> lines,
                               QWidget* parent)
    : QComboBox(parent), text_(text), lines_(lines) {
    setMaxVisibleItems(qMax(1, count()));
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Restore(); });
}

QString LockedComboBox::itemText(int index) const {
    if (index < 0 || index >= count()) {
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
    lines.reserve(count());
    for (std::string_view line : lines_) {
        lines.append(FromUtf8(line));
    }
    addItems(lines);
    Restore();
}

void LockedComboBox::showPopup() {
    FillList();
    QComboBox::showPopup();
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
    const QBrush& base = palette().brush(QPalette::Base);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    const auto draw = [&](QPainter& onto) {
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &onto, this);
        DrawEditArea(onto,
                     style()->subControlRect(QStyle::CC_ComboBox, &option,
                                             QStyle::SC_ComboBoxEditField, this),
                     base, ink, text_);
    };
    if (const std::optional<PaletteColours> colours = PlainColours(option.palette)) {
        const FieldLook look{text_,
                             option.state,
                             option.subControls,
                             option.activeSubControls,
                             option.direction,
                             option.fontMetrics.fontDpi(),
                             *colours,
                             ink.rgba()};
        if (FieldCache::Instance().DrawAt(painter, option.rect, look, draw)) {
            return;
        }
    }
    draw(painter);
}

}  // namespace kvarcelot::ui
