#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "item_ref.h"

namespace kvarcelot {

// The item state of one catalogue window instance: Form2 covers categories 1 to 4, Form3
// categories 5 to 10. Ticks only ever go on and locks only ever close; a new instance starts
// afresh.
class CatalogueWindowState {
  public:
    explicit CatalogueWindowState(SecondaryWindow window);

    SecondaryWindow Window() const { return window_; }
    bool Covers(ItemRef item) const;

    std::string_view GetScoreText(ItemRef item) const;
    void SetScoreText(ItemRef item, std::string_view text);
    void MarkTicked(ItemRef item);
    void LockCategory(int category);
    bool IsTicked(ItemRef item) const;
    bool IsEnabled(ItemRef item) const;

  private:
    // A score text is held in place: no score is written in more characters than these, and
    // writing one never allocates. A longer text would keep its first characters.
    static constexpr std::size_t kScoreTextCapacity = 30;

    struct ItemState {
        std::array<char, kScoreTextCapacity> scoreText{};
        std::uint8_t scoreTextLength = 0;
        bool ticked = false;
        bool enabled = true;
    };
    static constexpr int kMaxItems = 6 * kRowsPerCategory;

    ItemState& At(ItemRef item);
    const ItemState& At(ItemRef item) const;

    SecondaryWindow window_;
    int firstCategory_;
    std::array<ItemState, kMaxItems> items_;
};

enum class SlotState { Absent, Hidden, Shown };

// What happened to a slot, in the order a window layer must act on it: a Show on an absent
// slot reports Created, then Shown.
enum class SlotChange { Created, Shown, Raised, Discarded };

class RegistryObserver {
  public:
    virtual void SlotChanged(SecondaryWindow window, SlotChange change) = 0;

  protected:
    ~RegistryObserver() = default;
};

// One instance of a secondary window. Every instance gets a serial number of its own, so that
// a holder can tell a new instance from one that was discarded.
struct WindowInstance {
    std::uint64_t serial = 0;
    std::optional<CatalogueWindowState> catalogue;  // Form2 and Form3 only
};

// At most one instance per secondary window, created on first need and destroyed when the user
// closes the window. A discarded instance is gone: nothing hands out its state again.
class WindowRegistry {
  public:
    WindowInstance& Obtain(SecondaryWindow window);
    void Show(SecondaryWindow window);
    void Discard(SecondaryWindow window);

    SlotState StateOf(SecondaryWindow window) const;
    // The live instance, or nullptr while the slot is absent; never creates one.
    WindowInstance* Find(SecondaryWindow window);
    const WindowInstance* Find(SecondaryWindow window) const;

    // One observer (the window layer); nullptr to stop being told.
    void SetObserver(RegistryObserver* observer) { observer_ = observer; }

  private:
    struct Slot {
        SlotState state = SlotState::Absent;
        std::optional<WindowInstance> instance;
    };

    void Notify(SecondaryWindow window, SlotChange change);

    std::array<Slot, kSecondaryWindowCount> slots_;
    std::uint64_t nextSerial_ = 1;
    RegistryObserver* observer_ = nullptr;
};

}  // namespace kvarcelot
