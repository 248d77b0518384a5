#include "catalogue_window.h"

namespace kvarcelot::ui {

CatalogueWindow::CatalogueWindow(SecondaryWindow, CatalogueWindowState&, QuizController&,
                                 std::function<void()>) {}

void CatalogueWindow::Refresh() {}

}  // namespace kvarcelot::ui
