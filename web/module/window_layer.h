#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "page_window.h"
#include "secondary_window.h"

namespace kvarcelot {
class WindowRegistry;
}

namespace kvarcelot::web {

class Page;

// Keeps the page's secondary windows in step with the registry, which it reads after every
// input: a window is on the page exactly while its slot holds an instance, built for that
// instance, shown once the instance has been shown, and brought to the front each time the
// player asks for it again.
class WindowLayer {
  public:
    WindowLayer(Page& page, const WindowRegistry& registry);
    ~WindowLayer();

    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;

    // Brings the views into line with the registry: the view of a discarded instance leaves the
    // page, a new instance gets a view of its own, built hidden, and a view is shown when its
    // instance is. Returns the view the player asked for in the last input (its window's button
    // pressed), which takes the front and the focus once every window shows the records; null
    // when he asked for none.
    PageWindow* Follow();
    // Every shown view shows the records again.
    void Refresh();

    PageWindow* ViewOf(SecondaryWindow window) const { return held_[IndexOf(window)].view.get(); }

  private:
    // A view and the instance it was built for, with the instance's shown stamp when the view
    // last followed it.
    struct Held {
        std::unique_ptr<PageWindow> view;
        std::uint64_t serial = 0;
        std::uint64_t shownStamp = 0;
    };

    std::unique_ptr<PageWindow> Create(SecondaryWindow window) const;

    Page& page_;
    const WindowRegistry& registry_;
    std::array<Held, kSecondaryWindowCount> held_;
};

}  // namespace kvarcelot::web
