#pragma once

#include <string_view>
#include <vector>

#include "designs/secondary_windows.h"
#include "page_window.h"

namespace kvarcelot::web {

// Help (Form4) and About (Form5): their designed controls and nothing else. They show nothing
// of the quiz and make no input; the sample boxes tick and untick as any check box does.
class InfoWindowView : public PageWindow {
  public:
    InfoWindowView(const designs::SecondaryWindowDesign& design, val& desktop);

    std::vector<std::string_view> ListLinesOf(const val& field) const override;

  private:
    SecondaryWindow which_;
};

}  // namespace kvarcelot::web
