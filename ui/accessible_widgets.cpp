/*
 * Gives Qt's accessibility layer custom interfaces for three widget classes, and holds the
 * widgets' own code that those interfaces rely on. Once the factory is installed, Qt passes it a
 * class name and an object, and the matching interface then answers from the live widget, keeping
 * no copy of its state. Actions travel the other way, from the assistive tool through doAction to
 * the widget's ordinary click or close. Decorative marks are stored as a dynamic property on the
 * control and read back when a window lists its children.
 */
#include "accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

namespace kvarcelot::ui {

namespace {

constexpr char kDecorativeProperty[] = "kvarcelotDecorative";

class TickBoxInterface : public QAccessibleWidget {
  public:
    explicit TickBoxInterface(TickBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        // The first two are handled in doAction below; the focus action falls through to the base
        // class.
        return {pressAction(), toggleAction(), setFocusAction()};
    }

    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            // QAbstractButton::click does nothing on a disabled box, and its `clicked` is what
            // the window hands on to the quiz.
            Box()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    TickBox* Box() const { return static_cast<TickBox*>(widget()); }
};

class ReaderWindowInterface : public QAccessibleWidget {
  public:
    explicit ReaderWindowInterface(ReaderWindow* window) : QAccessibleWidget(window) {}

    // Qt has no standard action for closing a window; this one is named for what it does.
    static QString CloseAction() { return QStringLiteral("Close"); }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << CloseAction();
    }

    void doAction(const QString& action) override {
        if (action == CloseAction()) {
            // The window's close event, as from its close box: the window layer hands it to the
            // quiz, the main window ends the program.
            widget()->close();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // The count, the lookup by index and the reverse lookup all go through Children(), so their
    // indexes agree. With three child widgets of which the second is decorative, the count is 2,
    // index 1 gives the third widget, and the decorative one has index -1.
    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        // An object that is no widget casts to null, which Children() never holds, so the result
        // is -1.
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    QList<QWidget*> Children() const {
        QList<QWidget*> kept;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // A child that is a window of its own, such as a dialog, is left out too.
            if (child != nullptr && !child->isWindow() && !IsDecorative(*child)) {
                kept.append(child);
            }
        }
        return kept;
    }
};

class AnnouncerInterface : public QAccessibleWidget {
  public:
    explicit AnnouncerInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<Announcer*>(widget())->Text();
        }
        return QAccessibleWidget::text(kind);
    }
};

// The name is compared before each cast, so the cast matches the class Qt asked about. Null lets
// Qt go on to the base class's name. Qt takes ownership of the interface returned.
QAccessibleInterface* ReaderInterfaceOf(const QString& className, QObject* object) {
    if (className == QLatin1String(TickBox::staticMetaObject.className())) {
        return new TickBoxInterface(static_cast<TickBox*>(object));
    }
    if (className == QLatin1String(ReaderWindow::staticMetaObject.className())) {
        return new ReaderWindowInterface(static_cast<ReaderWindow*>(object));
    }
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncerInterface(static_cast<Announcer*>(object));
    }
    return nullptr;
}

}  // namespace

void MarkDecorative(QWidget& control) {
    control.setProperty(kDecorativeProperty, true);
}

bool IsDecorative(const QWidget& control) {
    // A control never marked has no such property; the invalid QVariant reads as false.
    return control.property(kDecorativeProperty).toBool();
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Say(const QString& text) {
    // Stored before the events go out, because AnnouncerInterface reads the name back through
    // Text().
    text_ = text;
    // Hidden and shown again, so that the same text twice is told twice.
    hide();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
}

void InstallAccessibility() {
    QAccessible::installFactory(ReaderInterfaceOf);
}

}  // namespace kvarcelot::ui
