#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue.h"
#include "item_ref.h"
#include "score_text.h"

namespace kvarcelot {

// The item state of one catalogue window instance: Form2 covers categories 1 to 4, Form3
// categories 5 to 10. Ticks only ever go on and locks only ever close; a new instance starts
// afresh. Every operation takes only items of its own window's categories; any other item (or
// category) ends the program with a message (misuse.h).
class CatalogueWindowState {
  public:
    explicit CatalogueWindowState(CatalogueForm form);

    CatalogueForm Form() const { return form_; }
    SecondaryWindow Window() const { return AsSecondaryWindow(form_); }
    // Whether the item is one of this window's: the only items the operations below accept.
    bool Covers(ItemRef item) const;

    std::string_view GetScoreText(ItemRef item) const;
    void SetScoreText(ItemRef item, std::string_view text);
    void MarkTicked(ItemRef item);
    void LockCategory(int category);
    bool IsTicked(ItemRef item) const;
    bool IsEnabled(ItemRef item) const;

  private:
    // A score text is held in place, in as many characters as any score can be written in
    // (kScoreTextCapacity), so that writing one never allocates. A longer text would keep its
    // first characters.
    struct ItemState {
        std::array<char, kScoreTextCapacity> scoreText{};
        std::uint8_t scoreTextLength = 0;
        bool ticked = false;
        bool enabled = true;
    };
    // Room for the window with the most categories, so that every state has one size and
    // allocates nothing; the equipment window leaves the rest unused.
    static constexpr int kMaxItems = kMostCategoriesInAWindow * kRowsPerCategory;

    // The item's state; an item of another window is refused in the name of `operation`.
    ItemState& At(ItemRef item, const char* operation);
    const ItemState& At(ItemRef item, const char* operation) const;
    std::size_t ItemIndex(ItemRef item, const char* operation) const;

    CatalogueForm form_;
    // The window's categories are one run of numbers (core/catalogue.cpp makes sure).
    int firstCategory_;
    int lastCategory_;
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

    // The window's slot; a value that names no secondary window is refused.
    Slot& SlotOf(SecondaryWindow window, const char* operation);
    const Slot& SlotOf(SecondaryWindow window, const char* operation) const;
    static std::size_t CheckedIndex(SecondaryWindow window, const char* operation);
    void Notify(SecondaryWindow window, SlotChange change);

    std::array<Slot, kSecondaryWindowCount> slots_;
    std::uint64_t nextSerial_ = 1;
    RegistryObserver* observer_ = nullptr;
};

}  // namespace kvarcelot
