#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "accessible_widgets.h"
#include "input_entry.h"
#include "main_window_state.h"
#include "presentation/main_window_sync.h"

namespace kvarcelot {
struct RecordsAccess;
}

namespace kvarcelot::ui {

// Form1, the window the quiz is played in. It holds no state of its own: a press of one of its
// buttons becomes an Input for the entry, and Refresh shows the record again.
class MainWindow : public ReaderWindow {
    Q_OBJECT

  public:
    MainWindow(const MainWindowState& state, InputEntry apply);

    // Shows the record: every control's visible and enabled flag, the captions the quiz writes
    // and the window caption; tells a screen reader what changed since the last time.
    void Refresh();

    // Runs when the player closes the window; closing it ends the program.
    void SetOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }

    QWidget* Control(MainControl control) const { return controls_[IndexOf(control)]; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    friend struct kvarcelot::RecordsAccess;

    const MainWindowState& state_;
    InputEntry apply_;
    std::array<QWidget*, kMainControlCount> controls_{};
    std::function<void()> onClose_;
    presentation::MainWindowSync sync_;  // what the last refresh wrote
    Announcer* announcer_ = nullptr;
};

}  // namespace kvarcelot::ui
