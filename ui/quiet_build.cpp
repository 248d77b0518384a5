/*
 * Swaps Qt's accessibility update handler for a silent one, then restores it.
 */
#include "quiet_build.h"

namespace kvarcelot::ui {

QuietBuild::QuietBuild() : told_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}

QuietBuild::~QuietBuild() {
    QAccessible::installUpdateHandler(told_);
}

}  // namespace kvarcelot::ui
