#pragma once

#include <string_view>
#include <vector>

#include "dom.h"

namespace kvarcelot::web {

// The one open list of a locked drop-down field: it shows the field's lines under the field,
// all at once, and closes when a line is chosen, on Escape, or on a press elsewhere. Nothing
// it does changes the field's text.
class DropDownList {
  public:
    explicit DropDownList(val& desktop);
    ~DropDownList();

    DropDownList(const DropDownList&) = delete;
    DropDownList& operator=(const DropDownList&) = delete;

    bool IsOpen() const { return !IsNull(field_); }
    bool IsOpenFor(const val& field) const { return IsOpen() && field_.strictlyEquals(field); }
    bool Contains(const val& node) const;
    // The field whose list is open; null while none is.
    const val& Field() const { return field_; }

    void Open(val field, const std::vector<std::string_view>& lines, int stackLevel);
    void Close();
    // Up and Down move the marked line.
    void MoveMark(int step);

  private:
    void Mark(int line);

    val list_;
    val field_ = val::null();
    val owner_ = val::null();  // the field's window, which owns the list while it is open
    std::vector<val> lines_;
    int marked_ = -1;
};

}  // namespace kvarcelot::web
