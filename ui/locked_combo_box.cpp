#include "locked_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QImage>
#include <QItemSelectionModel>
#include <QObject>
#include <QPainter>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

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

// What a field's frame depends on besides the painter's own state: the frame is drawn with its
// edit area filled in the base colour, the text goes on it after.
struct FrameLook {
    QStyle::State state;
    QStyle::SubControls subControls;
    QStyle::SubControls activeSubControls;
    Qt::LayoutDirection direction;
    qreal dpi;
    PaletteColours colours;

    bool operator==(const FrameLook&) const = default;
};

// The fields' texts as drawn, each on its field's base colour: only the smallest rectangle
// that holds every pixel the text changed is kept, the rest of the edit area being the base
// colour already. A copy is exactly the drawing, as the text is drawn on that one colour.
class TextCopies {
  public:
    // Draws the text at `area` and returns true, or returns false for the caller to draw it.
    bool DrawAt(QPainter& painter, const QRect& area, const QString& text, const QColor& base,
                const QColor& ink) {
        const std::optional<Surface> surface = Surface::Of(painter, area);
        if (!surface) {
            return false;
        }
        const Key key{text,     base.rgba(),           ink.rgba(),
                      *surface, painter.renderHints(), painter.layoutDirection()};
        Copy* copy = copies_.Find(key);
        if (copy == nullptr) {
            // Seen for the first time: drawn as usual, kept from the second time on.
            copies_.Add(key, Copy{});
            return false;
        }
        if (copy->image.isNull() && !copy->empty) {
            Draw(key, *copy);
        }
        if (!copy->empty) {
            painter.drawImage(area.topLeft() + copy->offset, copy->image);
        }
        return true;
    }

  private:
    struct Key {
        QString text;
        QRgb base;
        QRgb ink;
        Surface surface;  // of the edit area
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction;

        bool operator==(const Key&) const = default;
    };
    struct Copy {
        QPoint offset;       // of the kept rectangle in the edit area, in logical pixels
        QImage image;        // null while the text was drawn only once
        bool empty = false;  // the text changed no pixel
    };

    static void Draw(const Key& key, Copy& copy) {
        const Surface& surface = key.surface;
        QImage image = surface.NewImage(surface.format);
        image.fill(QColor::fromRgba(key.base));
        {
            QPainter painter(&image);
            painter.setFont(surface.font);
            painter.setRenderHints(key.hints);
            painter.setLayoutDirection(key.direction);
            DrawText(painter, QRect(QPoint(0, 0), surface.size), QColor::fromRgba(key.ink),
                     key.text);
        }
        // The pixels as stored where nothing was drawn, to tell the text's pixels by.
        QImage plain(1, 1, surface.format);
        plain.fill(QColor::fromRgba(key.base));
        const QRgb background = reinterpret_cast<const QRgb*>(plain.constBits())[0];
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (pixels[x] != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            copy.empty = true;
            return;
        }
        // Whole logical pixels, so that the copy goes where the drawing was.
        const int ratio = static_cast<int>(std::ceil(surface.pixelRatio));
        const QRect kept =
            QRect(QPoint(left / ratio, top / ratio), QPoint(right / ratio, bottom / ratio));
        copy.offset = kept.topLeft();
        copy.image = image.copy(QRect(kept.topLeft() * ratio, kept.size() * ratio));
        copy.image.setDevicePixelRatio(surface.pixelRatio);
    }

    // The program's fields, in the few colours a field takes; the oldest goes first.
    OldestFirst<Key, Copy> copies_{512};
};

// Each look of a field's frame and each field's text, kept for the rest of the program: a
// catalogue window draws the same hundred fields each time it opens, and the text's layout and
// glyphs cost more than all the rest of a field's drawing. Owned by the application, like the
// fonts the texts were drawn in.
class FieldCopies : public QObject {
  public:
    // A few sizes and states (focused, under the mouse, pressed) of a frame.
    DrawingCache<FrameLook> frames{64};
    TextCopies texts;
};

}  // namespace

LockedComboBox::LockedComboBox(const QString& text, std::span<const std::string_view> lines,
                               QWidget* parent)
    : QComboBox(parent), text_(text), lines_(lines) {
    setMaxVisibleItems(qMax(1, LineCount()));
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Restore(); });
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
    const auto drawFrame = [&](QPainter& onto) {
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &onto, this);
        onto.fillRect(area, base);
    };
    const std::optional<PaletteColours> colours = PlainColours(option.palette);
    FieldCopies& copies = AppOwned<FieldCopies>();
    if (!colours ||
        !copies.frames.DrawAt(painter, option.rect,
                              FrameLook{option.state, option.subControls, option.activeSubControls,
                                        option.direction, option.fontMetrics.fontDpi(), *colours},
                              drawFrame)) {
        drawFrame(painter);
    }
    if (base.style() != Qt::SolidPattern ||
        !copies.texts.DrawAt(painter, area, text_, base.color(), ink)) {
        DrawText(painter, area, ink, text_);
    }
}

}  // namespace kvarcelot::ui
