#pragma once

#include <string_view>

namespace kvarcelot::web {

// Texts of the page itself, which the desktop program has no need of: its window frames come
// from the desktop, and it ends with its main window.
inline constexpr std::string_view kCloseBoxName = "Закрыть";
inline constexpr std::string_view kGameOverLine = "Главное окно закрыто: игра окончена.";
inline constexpr std::string_view kRestartCaption = "Новая игра";

}  // namespace kvarcelot::web
