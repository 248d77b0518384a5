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
#include "quiz_controller.h"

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

MainWindow::MainWindow(QuizController& controller) : controller_(controller) {
    SetUpWindow(*this, designs::kMainFrame);
    for (const designs::MainRow& row : designs::kMainRows) {
        QWidget* control = BuildControl(row.design, this);
        controls_[IndexOf(row.control)] = control;
        if (row.press != designs::kNoAction) {
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                    [this, press = row.press] {
                        designs::RunPressAction(press, controller_);
                        Refresh();
                    });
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
    const MainWindowState& state = controller_.State();
    for (int i = 0; i < kMainControlCount; ++i) {
        controls_[i]->setVisible(state.controls[i].visible);
        controls_[i]->setEnabled(state.controls[i].enabled);
    }
    for (const designs::QuizCaption& caption : designs::kQuizCaptions) {
        SetCaption(Control(caption.control), FromUtf8(caption.text(state)));
    }
    setWindowTitle(FromUtf8(state.windowCaption));
    // A level's picture is decoded the first time it is shown and kept from then on, so that
    // start-up neither waits for five pictures nor holds them before a level is chosen.
    for (int level = 1; level <= kLevelCount; ++level) {
        const MainControl control = LevelTable::Level(level).picture;
        auto* picture = static_cast<QLabel*>(Control(control));
        if (state.IsVisible(control) && picture->pixmap().isNull()) {
            picture->setPixmap(LevelPicture(level));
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
