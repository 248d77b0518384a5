#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace kvarcelot::presentation {

// The game's windows by their last activation, the active one in front, and the way F6 and
// Shift+F6 go between them, for every front end alike: each keeps one of these of its own
// window handles and only raises and activates what it answers.
template <typename Window>
class WindowOrder {
  public:
    // Every window counts as shown.
    static constexpr bool AllShown(const Window&) { return true; }

    // `window` comes to the front; one not in the order yet joins it there.
    void Activate(const Window& window) {
        Remove(window);
        frontToBack_.insert(frontToBack_.begin(), window);
    }
    // `window` stands at the back, where it waits to be active first; one in the order already
    // keeps its place.
    void Join(const Window& window) {
        if (std::find(frontToBack_.begin(), frontToBack_.end(), window) == frontToBack_.end()) {
            frontToBack_.push_back(window);
        }
    }
    void Remove(const Window& window) {
        std::erase_if(frontToBack_, [&window](const Window& each) { return each == window; });
    }
    void Clear() { frontToBack_.clear(); }

    // F6: the window in front goes to the back, and the one behind it comes to the front;
    // Shift+F6 (`backwards`): the one at the back comes to the front. Only the windows `shown`
    // takes count, the others keep their places; the one that comes to the front is the
    // answer, none while fewer than two are shown.
    template <typename Shown = decltype(&AllShown)>
    std::optional<Window> Cycle(bool backwards, Shown shown = &AllShown) {
        std::vector<Window> on;
        std::copy_if(frontToBack_.begin(), frontToBack_.end(), std::back_inserter(on), shown);
        if (on.size() < 2) {
            return std::nullopt;
        }
        if (backwards) {
            Activate(on.back());
            return on.back();
        }
        Remove(on.front());
        frontToBack_.push_back(on.front());
        Activate(on[1]);
        return on[1];
    }

    const std::vector<Window>& FrontToBack() const { return frontToBack_; }

  private:
    std::vector<Window> frontToBack_;
};

}  // namespace kvarcelot::presentation
