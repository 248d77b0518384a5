#pragma once

#include <QWidget>
#include <cstddef>
#include <span>
#include <vector>

#include "locked_combo_box.h"

namespace kvarcelot {
struct RecordsAccess;
}

namespace kvarcelot::ui {

// The untouched fields of the catalogue windows that left, for the next catalogue window to take
// instead of making its own. It exists because a field is costly to make: under Qt 6.4 a field's
// QComboBox constructor is most of the cost of opening a catalogue window. A taken field is given
// its product's text, list, name and place as a new one would be (BuildField); a field the player
// saw focused, opened or pointed at is never held. So the pool is bounded: at most one window's
// worth of never-touched fields outlives the windows it came from (the window lifetime test
// counts them). While an assistive tool listens nothing is held: it may know a field by where it
// was.
class SpareFields {
  public:
    // The fields wait in a hidden child of `home`, made when the first is held; a child, so that
    // they are no window of their own, and left out of what a screen reader is told of `home`.
    SpareFields(std::size_t capacity, QWidget& home);

    SpareFields(const SpareFields&) = delete;
    SpareFields& operator=(const SpareFields&) = delete;

    // Holds those of `fields` that are untouched, as far as there is room; the others stay
    // with their window.
    void Keep(std::span<LockedComboBox* const> fields);
    // A held field, now a child of `parent`, or nullptr when none is held.
    LockedComboBox* Take(QWidget& parent);

  private:
    friend struct kvarcelot::RecordsAccess;

    std::size_t capacity_;
    QWidget& home_;
    QWidget* holder_ = nullptr;  // owned by `home_`
    std::vector<LockedComboBox*> held_;
};

}  // namespace kvarcelot::ui
