#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "item_ref.h"
#include "main_window_state.h"
#include "window_registry.h"

namespace kvarcelot::presentation {

// What a screen reader is told as the game goes, for every front end alike: the changes a
// sighted player sees happen, and the box just ticked.

// What a sighted player sees change on the main window from `before` to `after`, in the game's
// own words and in this order: the caption of the "Сделано!" button as it leaves (a level done),
// the caption of a level button that opens (the game started, the next level open), the task
// line as it appears or changes (a level chosen), the total as it appears or changes (a level
// started, a tick).
std::vector<std::string> ChangesSeen(const MainWindowState& before, const MainWindowState& after);

// The changes of ChangesSeen as one line, each a sentence of its own, for a front end that
// tells them at once; empty when nothing changed.
std::string ChangesSeenLine(const MainWindowState& before, const MainWindowState& after);

// The boxes ticked since the last look at the catalogue windows' records: ticked now and not
// before in the same window instance. A window opened anew starts afresh, so every tick in it
// is new.
class TicksSeen {
  public:
    std::vector<ItemRef> TakeNew(const WindowRegistry& registry);

  private:
    std::array<std::uint64_t, kSecondaryWindowCount> serials_{};
    std::array<bool, kItemCount> ticked_{};
};

// The line told after a tick where the box loses the focus as it is ticked, and a screen reader
// its new state with it (the page moves the focus on at once): the box's name, without the
// blanks a brand may end in, before what was seen to change; nothing when nothing was.
std::string TickedLine(ItemRef ticked, std::string_view changesSeen);

}  // namespace kvarcelot::presentation
