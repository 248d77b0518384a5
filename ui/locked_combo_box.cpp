#include "locked_combo_box.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace kvarcelot::ui {

LockedComboBox::LockedComboBox(const QString& text, const QStringList& lines, QWidget* parent)
    : QComboBox(parent), text_(text) {
    addItems(lines);
    setMaxVisibleItems(qMax(1, static_cast<int>(lines.size())));
    Restore();
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Restore(); });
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
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(field, palette().brush(QPalette::Base));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    constexpr int kTextMargin = 2;  // as a line edit leaves
    painter.drawText(field.adjusted(kTextMargin, 0, -kTextMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace kvarcelot::ui
