#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "main_window_state.h"

class QLabel;
class QPushButton;

namespace kvarcelot {
class QuizController;
}

namespace kvarcelot::ui {

// Form1, the window the quiz is played in. It holds no state of its own: a press runs one
// verb of the quiz, then the window shows the controller's record again.
class MainWindow : public QWidget {
  public:
    explicit MainWindow(QuizController& controller);

    // Shows the controller's record: every control's visible and enabled flag, the captions the
    // quiz writes and the window caption.
    void Refresh();

    // Runs when the player closes the window; closing it ends the program.
    void SetOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }

    QWidget* Control(MainControl control) const { return controls_[IndexOf(control)]; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QuizController& controller_;
    std::array<QWidget*, kMainControlCount> controls_{};
    std::function<void()> onClose_;
};

}  // namespace kvarcelot::ui
