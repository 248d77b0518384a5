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
#include "level_table.h"

namespace kvarcelot::ui {

namespace {

void SetCaption(QWidget* control, const QString& caption) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
        // A label whose text changes keeps a fixed name and tells its value as description,
        // so that a screen reader says "Набранные очки, 190".
        label->setAccessibleDescription(caption);
    }
}

}  // namespace

MainWindow::MainWindow(const MainWindowState& state, InputEntry apply)
    : state_(state), apply_(std::move(apply)) {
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
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose_) {
        onClose_();
    }
}

}  // namespace kvarcelot::ui
