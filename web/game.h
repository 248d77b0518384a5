#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "main_window_view.h"
#include "quiz_controller.h"
#include "window_registry.h"

namespace kvarcelot::web {

class Page;

// Keeps the page's secondary windows in step with the registry: a window exists exactly while
// its slot is hidden or shown, and closing one on the page discards its instance. The layer
// hooks itself into the controller's registry for its own lifetime.
class WindowLayer : public RegistryObserver {
  public:
    WindowLayer(Page& page, QuizController& controller, MainWindowView& main);
    ~WindowLayer();

    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;

    void SlotChanged(SecondaryWindow window, SlotChange change) override;

    // The player closed `window`: its instance is discarded, and with it the window.
    void Close(PageWindow& window);
    // Discards every secondary window, shown or hidden; the game is ending.
    void DiscardAll();

    PageWindow* WindowOf(SecondaryWindow window) const { return windows_[IndexOf(window)].get(); }

  private:
    std::unique_ptr<PageWindow> Create(SecondaryWindow window);

    Page& page_;
    QuizController& controller_;
    MainWindowView& main_;
    std::array<std::unique_ptr<PageWindow>, kSecondaryWindowCount> windows_;
};

// One game: the core's registry and controller, the main window and the layer that follows
// the registry. Closing the main window ends it; a new game starts from nothing.
struct Game {
    explicit Game(Page& page);

    PageWindow* WindowNamed(std::string_view name);

    WindowRegistry registry;
    QuizController controller{registry};
    MainWindowView main;
    WindowLayer layer;
};

}  // namespace kvarcelot::web
