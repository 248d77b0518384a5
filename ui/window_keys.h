#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "input_entry.h"
#include "presentation/window_order.h"

namespace kvarcelot::ui {

class WindowLayer;

// The keys that act on the game's windows (presentation::kWindowKeys), carried out with Qt's
// calls: Escape closes the secondary window that has the focus, F6 and Shift+F6 go from window
// to window. A list's popup is a window of its own and takes its keys first. Watches every event
// of the application, so that it sees the keys whichever control has the focus.
class WindowKeys : public QObject {
  public:
    WindowKeys(QWidget& mainWindow, const WindowLayer& layer, InputEntry apply);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsGameWindow(const QWidget* window) const;
    // Escape: true when `window` is a secondary window, which closes; the main window lets the
    // key go on.
    bool CloseSecondary(const QWidget* window);
    void Cycle(bool backwards);

    QWidget& mainWindow_;
    const WindowLayer& layer_;
    InputEntry apply_;
    presentation::WindowOrder<QPointer<QWidget>> order_;
};

}  // namespace kvarcelot::ui
