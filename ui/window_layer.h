#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "window_registry.h"

namespace kvarcelot {
class QuizController;
}

namespace kvarcelot::ui {

// Keeps the real secondary windows in step with the registry: a window exists exactly while
// its slot is hidden or shown, and closing one on screen discards its instance. The layer
// hooks itself into the controller's registry for its own lifetime.
class WindowLayer : public QObject, public RegistryObserver {
  public:
    // `afterPick` runs after every tick in a catalogue window, so that the main window can
    // show the new total.
    WindowLayer(QuizController& controller, std::function<void()> afterPick);
    ~WindowLayer() override;

    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;

    void SlotChanged(SecondaryWindow window, SlotChange change) override;

    // Discards every secondary window, shown or hidden; the program is ending.
    void DiscardAll();

    // The real window of a slot, or nullptr while the slot is absent.
    QWidget* WindowOf(SecondaryWindow window) const { return windows_[IndexOf(window)]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* Create(SecondaryWindow window);
    void Destroy(SecondaryWindow window);

    QuizController& controller_;
    std::function<void()> afterPick_;
    std::array<QPointer<QWidget>, kSecondaryWindowCount> windows_;
};

}  // namespace kvarcelot::ui
