#include "form_builder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegion>
#include <algorithm>
#include <optional>
#include <type_traits>

#include "accessibility.h"
#include "app_owned.h"
#include "available_area.h"
#include "drawing_cache.h"
#include "locked_combo_box.h"

namespace kvarcelot::ui {

namespace {

QWidget* BuildButton(const ControlDesign& design, QWidget* parent) {
    auto* button = new QPushButton(FromUtf8(design.caption), parent);
    if (design.kind == ControlKind::ColouredButton) {
        QPalette palette = button->palette();
        SetRoleColour(palette, QPalette::Button,
                      Resolve(design.background, palette.color(QPalette::Button)));
        button->setPalette(palette);
        MarkColouredFace(*button);
    }
    button->setAutoDefault(false);
    return button;
}

// Qt draws a plain frame in the text colour; a bordered label's line has its own colour.
class BorderedLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QColor::fromRgb(
            static_cast<QRgb>(designs::StandardRgb(designs::StandardRole::LabelBorder))));
        painter.drawRect(frameRect().adjusted(0, 0, -1, -1));
    }
};

// What an opaque text label's drawing depends on besides its size and font.
struct LabelLook {
    QString text;
    Qt::Alignment alignment;
    bool wordWrap;
    int indent;
    int margin;
    int frameStyle;
    int lineWidth;
    int midLineWidth;
    QMargins contents;
    bool enabled;
    bool bordered;
    QPalette::ColorRole foreground;
    QPalette::ColorRole background;
    const QStyle* style;
    PaletteColours colours;

    bool operator==(const LabelLook&) const = default;
};

// The labels as drawn, kept for the rest of the program: every catalogue window draws its
// category headings again, and a wrapped label lays its text out anew each time. Owned by the
// application, like the fonts the labels were drawn in.
class LabelCopies : public QObject {
  public:
    // Every window's labels, and a few of the totals and captions that change in play; a label
    // larger than a catalogue window's heading several times over (the help text) is drawn as
    // it is each time, rather than kept.
    OpaqueCopies<LabelLook> labels{256, 16 * 1024};
};

// A label of plain, fixed text on a background of its own, which it fills before it draws, is
// copied from what it drew the last time it looked the same; any other label (a picture,
// selectable text) is drawn as usual.
template <typename Label>
class CopiedLabel : public Label {
  public:
    using Label::Label;

  protected:
    void paintEvent(QPaintEvent* event) override {
        const std::optional<LabelLook> look = Look();
        if (!look) {
            Label::paintEvent(event);
            return;
        }
        {
            QPainter painter(this);
            if (AppOwned<LabelCopies>().labels.DrawAt(painter, this->rect(), *look)) {
                return;
            }
        }
        Label::paintEvent(event);
        if ((QRegion(this->rect()) - event->region()).isEmpty()) {
            QPainter painter(this);
            AppOwned<LabelCopies>().labels.Keep(painter, this->rect(), *look);
        }
    }

  private:
    std::optional<LabelLook> Look() const {
        const std::optional<PaletteColours> colours = PlainColours(this->palette());
        if (!colours || !this->autoFillBackground() ||
            qAlpha((*colours)[static_cast<std::size_t>(this->backgroundRole())]) != 255 ||
            this->textFormat() != Qt::PlainText || !this->pixmap().isNull() ||
            this->textInteractionFlags() != Qt::NoTextInteraction) {
            return std::nullopt;
        }
        return LabelLook{this->text(),
                         this->alignment(),
                         this->wordWrap(),
                         this->indent(),
                         this->margin(),
                         this->frameStyle(),
                         this->lineWidth(),
                         this->midLineWidth(),
                         this->contentsMargins(),
                         this->isEnabled(),
                         std::is_same_v<Label, BorderedLabel>,
                         this->foregroundRole(),
                         this->backgroundRole(),
                         this->style(),
                         *colours};
    }
};

QWidget* BuildLabel(const ControlDesign& design, QWidget* parent) {
    auto* label = design.kind == ControlKind::BorderedLabel
                      ? static_cast<QLabel*>(new CopiedLabel<BorderedLabel>(parent))
                      : static_cast<QLabel*>(new CopiedLabel<QLabel>(parent));
    label->setTextFormat(Qt::PlainText);
    label->setText(FromUtf8(design.caption));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(true);
    if (design.kind == ControlKind::BorderedLabel) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        // Qt's default indent inside a frame, half an "x" on every side, would push a one-line
        // label's descenders onto its lower border.
        label->setIndent(1);
    }
    QPalette palette = label->palette();
    SetRoleColour(palette, QPalette::Window,
                  Resolve(design.background, palette.color(QPalette::Window)));
    SetRoleColour(palette, QPalette::WindowText,
                  Resolve(design.text, palette.color(QPalette::ButtonText)));
    label->setPalette(palette);
    return label;
}

QWidget* BuildPicture(const ControlDesign&, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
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

// Called once the box has its size.
void FitIndicator(QWidget& box) {
    if (box.height() < box.style()->pixelMetric(QStyle::PM_IndicatorHeight)) {
        // One style for every such box, owned by the application: each new style would build a
        // style of its own to draw on.
        box.setStyle(&AppOwned<FittedIndicatorStyle>());
    }
}

QWidget* BuildCheckBox(const ControlDesign& design, QWidget* parent) {
    auto* box = new TickBox(parent);
    box->setChecked(design.ticked);
    if (design.background.kind != DesignColour::Kind::Standard) {
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        SetRoleColour(palette, QPalette::Window, Resolve(design.background, Qt::white));
        box->setPalette(palette);
    }
    return box;
}

QWidget* BuildLockedComboBox(const ControlDesign& design, QWidget* parent) {
    auto* field = new LockedComboBox(FromUtf8(design.caption), design.lines, parent);
    // Screen readers on some platforms name a drop-down field by its accessible name only; a
    // product's field has a name of its own in its design.
    field->setAccessibleName(field->Text());
    return field;
}

}  // namespace

QWidget* BuildControl(const ControlDesign& design, QWidget* parent) {
    QWidget* control = nullptr;
    switch (design.kind) {
        case ControlKind::ColouredButton:
        case ControlKind::StandardButton:
            control = BuildButton(design, parent);
            break;
        case ControlKind::Label:
        case ControlKind::BorderedLabel:
            control = BuildLabel(design, parent);
            break;
        case ControlKind::Picture:
            control = BuildPicture(design, parent);
            break;
        case ControlKind::CheckBox:
            control = BuildCheckBox(design, parent);
            break;
        case ControlKind::LockedComboBox:
            control = BuildLockedComboBox(design, parent);
            break;
    }
    control->setObjectName(FromUtf8(design.name));
    if (!design.accessibleName.empty()) {
        control->setAccessibleName(FromUtf8(design.accessibleName));
    }
    if (design.decorative) {
        MarkDecorative(*control);
    }
    if (!design.accessibleDescription.empty()) {
        control->setAccessibleDescription(FromUtf8(design.accessibleDescription));
    }
    // A control in the window's own font inherits it: a font set on a drop-down field would
    // build its list ahead of its first opening.
    const QFont font = MakeFont(design.font);
    if (font != parent->font()) {
        control->setFont(font);
    }
    control->setGeometry(ToPixels(design.rect));
    if (design.kind == ControlKind::CheckBox) {
        FitIndicator(*control);
    }
    return control;
}

void BuildControls(std::span<const ControlDesign> rows, QWidget* parent) {
    for (const ControlDesign& design : rows) {
        BuildControl(design, parent);
    }
}

void ChainFocus(std::span<QWidget* const> order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    const auto first = std::ranges::find_if(order, &QWidget::isEnabled);
    if (first != order.end()) {
        (*first)->setFocus(Qt::OtherFocusReason);
    }
}

void SetUpWindow(QWidget& window, const WindowFrame& design) {
    window.setWindowTitle(FromUtf8(design.caption));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    SetRoleColour(palette, QPalette::Window, Resolve(design.background, Qt::white));
    window.setPalette(palette);
    window.setFont(MakeFont(kWindowFont));
    // setGeometry on a top-level window places its client area, which is what the layouts give.
    window.setGeometry(ToPixels(design.client));
    KeepWholeDeviceSize(window);
    KeepInsideAvailableArea(window);
}

}  // namespace kvarcelot::ui
