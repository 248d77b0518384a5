#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "presentation/window_order.h"
#include "input_entry.h"

namespace kvarcelot::ui {

class WindowLayer;

// The keys that work between the game's windows, as in the page: Escape closes the secondary
// window that has the focus (a list open in it takes the key first and closes); F6 sends the
// window in front to the back and brings forward the one behind it, Shift+F6 brings forward the
// one at the back. Each window keeps its focus where it was. Watches every event of the
// application, so that it sees the keys whichever control has the focus.
class WindowKeys : public QObject {
  public:
    WindowKeys(QWidget& mainWindow, const WindowLayer& layer, InputEntry apply);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsGameWindow(const QWidget* window) const;
    void Cycle(bool backwards);

    QWidget& mainWindow_;
    const WindowLayer& layer_;
    InputEntry apply_;
    presentation::WindowOrder<QPointer<QWidget>> order_;
};

}  // namespace kvarcelot::ui
