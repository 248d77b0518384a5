#include "form_builder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <algorithm>

#include "accessible_widgets.h"
#include "app_owned.h"
#include "available_area.h"
#include "locked_combo_box.h"
#include "spare_fields.h"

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

QWidget* BuildLabel(const ControlDesign& design, QWidget* parent) {
    auto* label =
        design.kind == ControlKind::BorderedLabel ? new BorderedLabel(parent) : new QLabel(parent);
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

// Screen readers on some platforms name a drop-down field by its accessible name only; a
// product's field has a name of its own in its design.
void NameByText(LockedComboBox& field) {
    field.setAccessibleName(field.Text());
}

QWidget* BuildLockedComboBox(const ControlDesign& design, QWidget* parent) {
    auto* field = new LockedComboBox(FromUtf8(design.caption), design.lines, parent);
    NameByText(*field);
    return field;
}

// What a control's row gives it besides what it is: its name, what a screen reader is told of
// it, its font and its place.
void Dress(const ControlDesign& design, QWidget& control, const QWidget& parent) {
    control.setObjectName(FromUtf8(design.name));
    if (!design.accessibleName.empty()) {
        control.setAccessibleName(FromUtf8(design.accessibleName));
    }
    if (design.decorative) {
        MarkDecorative(control);
    }
    if (!design.accessibleDescription.empty()) {
        control.setAccessibleDescription(FromUtf8(design.accessibleDescription));
    }
    // A control in the window's own font inherits it: a font set on a drop-down field would
    // build its list ahead of its first opening.
    const QFont font = MakeFont(design.font);
    if (font != parent.font()) {
        control.setFont(font);
    }
    control.setGeometry(ToPixels(design.rect));
    if (design.kind == ControlKind::CheckBox) {
        FitIndicator(control);
    }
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
    Dress(design, *control, *parent);
    return control;
}

LockedComboBox* BuildField(const ControlDesign& design, QWidget* parent, SpareFields& spares) {
    LockedComboBox* field = spares.Take(*parent);
    if (field == nullptr) {
        return static_cast<LockedComboBox*>(BuildControl(design, parent));
    }
    field->SetText(FromUtf8(design.caption), design.lines);
    NameByText(*field);
    Dress(design, *field, *parent);
    return field;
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
