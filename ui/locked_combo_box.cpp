#include "locked_combo_box.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace kvarcelot::ui {

LockedComboBox::LockedComboBox(const QString& text, const QStringList& lines, QWidget* parent)
    : QComboBox(parent), text_(text) {
    // Editable, so that the field shows a text that is none of its lines; read-only, so that
    // nothing can be typed.
    setEditable(true);
    lineEdit()->setReadOnly(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(lines);
    setMaxVisibleItems(qMax(1, static_cast<int>(lines.size())));
    Restore();
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Restore(); });
}

void LockedComboBox::Restore() {
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
    setEditText(text_);
    lineEdit()->setCursorPosition(0);
}

}  // namespace kvarcelot::ui
