#pragma once

#include <array>
#include <memory>
#include <vector>

#include "page_window.h"
#include "presentation/window_sync.h"
#include "secondary_window.h"

namespace kvarcelot {
class WindowRegistry;
}

namespace kvarcelot::web {

// What became of the page's windows in one input, for the page to act on.
struct WindowChanges {
    // The window the player asked for (shown for the first time, or again), which takes the
    // front and the focus; null when he asked for none.
    PageWindow* opened = nullptr;
    // The views of discarded instances, no longer the game's: they leave the page when the page
    // has let go of them.
    std::vector<std::unique_ptr<PageWindow>> leaving;
};

// Keeps the page's secondary windows in step with the registry, which it reads after every
// input, by the steps presentation::WindowSync gives: as on the desktop (ui/window_layer.h),
// each catalogue window on screen shows its state again during the walk, before the game
// refreshes the main window.
class WindowLayer {
  public:
    WindowLayer(val& desktop, const WindowRegistry& registry);
    ~WindowLayer();

    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;

    // Once after every input. A discarded view is handed back, not dropped: the page may still
    // be using it, and it leaves only once the page has let go of it. The window the sync names
    // as the front comes back as `opened`, for the page's window stack to bring forward.
    WindowChanges Follow();

    PageWindow* ViewOf(SecondaryWindow window) const { return views_[IndexOf(window)].get(); }

  private:
    std::unique_ptr<PageWindow> Create(SecondaryWindow window) const;

    val& desktop_;
    const WindowRegistry& registry_;
    presentation::WindowSync sync_;
    std::array<std::unique_ptr<PageWindow>, kSecondaryWindowCount> views_;
};

}  // namespace kvarcelot::web
