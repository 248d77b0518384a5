#include "locked_combo_box.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kvarcelot::ui {

LockedComboBox::LockedComboBox(const QString& text, const QStringList& lines, QWidget* parent)
    : QComboBox(parent), text_(text) {
    // Editable, so that the field shows a text that is none of its lines; read-only, so that
    // nothing can be typed. Handing over a line edit, rather than setEditable, leaves the list
    // to be built when it first opens, which keeps a window of many fields quick to open.
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    // Nothing is ever typed, so there is nothing to complete; an empty completer of the field's
    // own spares building the default one over the list.
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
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
