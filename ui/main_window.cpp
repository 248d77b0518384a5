#include "main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string>

#include "assets.h"
#include "designs/main_window.h"
#include "designs/speech.h"
#include "form_builder.h"
#include "level_table.h"

namespace kvarcelot::ui {

namespace {

void SetCaption(QWidget* control, const QString& caption) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
    }
}

}  // namespace

MainWindow::MainWindow(const MainWindowState& state, InputEntry apply)
    : state_(state), apply_(std::move(apply)), seen_(state) {
    InstallAccessibility();
    SetUpWindow(*this, designs::kMainFrame);
    for (const designs::MainRow& row : designs::kMainRows) {
        QWidget* control = BuildControl(row.design, this);
        controls_[IndexOf(row.control)] = control;
        // Every button hands its press on; whether it does anything now is the quiz's to say.
        if (designs::IsButton(row.design.kind)) {
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                    [this, input = designs::InputOfPress(row.control)] { apply_(input); });
        }
    }
    for (MainControl control : designs::kMainStacking) {
        Control(control)->raise();
    }
    std::array<QWidget*, std::size(designs::kMainFocusOrder)> focusOrder{};
    std::ranges::transform(designs::kMainFocusOrder, focusOrder.begin(),
                           [this](MainControl control) { return Control(control); });
    setWindowIcon(MainWindowIcon());
    announcer_ = new Announcer(this);
    Refresh();
    ChainFocus(focusOrder);
}

void MainWindow::Refresh() {
    for (int i = 0; i < kMainControlCount; ++i) {
        controls_[i]->setVisible(state_.controls[i].visible);
        controls_[i]->setEnabled(state_.controls[i].enabled);
    }
    for (const designs::QuizCaption& caption : designs::kQuizCaptions) {
        SetCaption(Control(caption.control), FromUtf8(caption.text(state_)));
        const QString name = FromUtf8(designs::MainAccessibleName(state_, caption.control));
        if (Control(caption.control)->accessibleName() != name) {
            Control(caption.control)->setAccessibleName(name);
        }
    }
    setWindowTitle(FromUtf8(state_.windowCaption));
    // A level's picture is decoded the first time it is shown and kept from then on, so that
    // start-up neither waits for five pictures nor holds them before a level is chosen.
    for (int level = 1; level <= kLevelCount; ++level) {
        const MainControl control = LevelTable::Level(level).picture;
        auto* picture = static_cast<QLabel*>(Control(control));
        if (state_.IsVisible(control) && picture->pixmap().isNull()) {
            picture->setPixmap(LevelPicture(level, devicePixelRatioF()));
        }
    }
    if (const std::string changes = designs::ChangesSeenLine(seen_, state_); !changes.empty()) {
        announcer_->Say(FromUtf8(changes));
    }
    seen_ = state_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose_) {
        onClose_();
    }
}

}  // namespace kvarcelot::ui
