/*
 * Builds the quiz's main window from design tables and keeps it in step with a state record it
 * only reads. The constructor makes the controls and files them by index, and stacking, focus
 * order and refreshing look them up there. A button press goes out through the entry callback,
 * whose owner changes the record and calls Refresh. Refresh applies the differences the sync
 * object works out, then announces them.
 */
#include "main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string>

#include "assets.h"
#include "designs/main_window.h"
#include "form_builder.h"
#include "input.h"
#include "level_table.h"

namespace kvarcelot::ui {

namespace {

// A control that is neither a button nor a label is left as it is.
void SetCaption(QWidget* control, const QString& caption) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
    }
}

}  // namespace

// The state is held by reference, so it must outlive the window.
MainWindow::MainWindow(const MainWindowState& state, InputEntry apply)
    : state_(state), apply_(std::move(apply)) {
    SetUpWindow(*this, designs::kMainFrame);
    for (const designs::MainRow& row : designs::kMainRows) {
        QWidget* control = BuildControl(row.design, this);
        controls_[IndexOf(row.control)] = control;
        // Every button hands its press on; whether it does anything now is the quiz's to say.
        if (designs::IsButton(row.design.kind)) {
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                    [this, pressed = row.control] { apply_(PressInput(pressed)); });
        }
    }
    // Each raise puts its control above all its siblings, so the last one listed ends up on top.
    for (MainControl control : designs::kMainStacking) {
        Control(control)->raise();
    }
    std::array<QWidget*, std::size(designs::kMainFocusOrder)> focusOrder{};
    std::ranges::transform(designs::kMainFocusOrder, focusOrder.begin(),
                           [this](MainControl control) { return Control(control); });
    setWindowIcon(MainWindowIcon());
    // Refresh may speak through the announcer, so it must exist first.
    announcer_ = new Announcer(this);
    Refresh();
    ChainFocus(focusOrder);
}

void MainWindow::Refresh() {
    const presentation::MainWindowWrites writes = sync_.TakeWrites(state_);
    for (const presentation::MainWindowWrites::Flags& flags : writes.flags) {
        if (flags.visibleChanged) {
            Control(flags.control)->setVisible(flags.now.visible);
        }
        if (flags.enabledChanged) {
            Control(flags.control)->setEnabled(flags.now.enabled);
        }
    }
    for (const presentation::MainWindowWrites::Caption& caption : writes.captions) {
        QWidget* control = Control(caption.control);
        if (caption.text) {
            SetCaption(control, FromUtf8(*caption.text));
        }
        if (caption.name) {
            // Setting a name notifies assistive tools, so an equal one is skipped.
            if (const QString name = FromUtf8(*caption.name); control->accessibleName() != name) {
                control->setAccessibleName(name);
            }
        }
    }
    if (writes.windowCaption) {
        setWindowTitle(FromUtf8(*writes.windowCaption));
    }
    // A level's picture is decoded the first time it is shown and kept from then on, so that
    // start-up neither waits for five pictures nor holds them before a level is chosen.
    for (int level : writes.picturesShown) {
        static_cast<QLabel*>(Control(LevelTable::Level(level).picture))
            ->setPixmap(LevelPicture(level, devicePixelRatioF()));
    }
    // Spoken last, once the controls already show the change.
    if (!writes.changesSeen.empty()) {
        announcer_->Say(FromUtf8(writes.changesSeen));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // An empty std::function would throw when called.
    if (onClose_) {
        onClose_();
    }
}

}  // namespace kvarcelot::ui
