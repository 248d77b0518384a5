#include "info_windows.h"

namespace kvarcelot::ui {

HelpWindow::HelpWindow() {}

AboutWindow::AboutWindow() {}

}  // namespace kvarcelot::ui
