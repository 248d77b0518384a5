#pragma once

#include <QAccessible>

namespace kvarcelot::ui {

// While it lives, what Qt would tell a screen reader of widgets being made is not told: a
// catalogue window sets the names of its hundred boxes and fields as it is built, and a screen
// reader flooded with them drops what follows, the announcement of the input that built it
// among them. A window built this way is read as it is once it is shown.
class QuietBuild {
  public:
    QuietBuild();
    ~QuietBuild();

    QuietBuild(const QuietBuild&) = delete;
    QuietBuild& operator=(const QuietBuild&) = delete;

  private:
    QAccessible::UpdateHandler told_;
};

}  // namespace kvarcelot::ui
