#include "locked_combo_box.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

namespace kvarcelot::ui {

namespace {

// One empty completer for every locked field, owned by the application: a completer's model
// connects a dozen signals by name as it is built, which made the completers alone a third of
// the time it takes to build a window of sixty fields. It completes nothing, so it serves any
// number of read-only fields at once.
QCompleter* SharedEmptyCompleter() {
    static QPointer<QCompleter> completer;
    if (completer.isNull()) {
        completer = new QCompleter(QCoreApplication::instance());
    }
    return completer;
}

}  // namespace

LockedComboBox::LockedComboBox(const QString& text, const QStringList& lines, QWidget* parent)
    : QComboBox(parent), text_(text) {
    // Editable, so that the field shows a text that is none of its lines; read-only, so that
    // nothing can be typed. Handing over a line edit, rather than setEditable, leaves the list
    // to be built when it first opens, which keeps a window of many fields quick to open.
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    // Nothing is ever typed, so there is nothing to complete; an empty completer spares
    // building the default one over the list.
    edit->setCompleter(SharedEmptyCompleter());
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
