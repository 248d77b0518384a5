#pragma once

#include <string_view>

#include "main_window_state.h"

namespace kvarcelot::web {

// Texts of the page itself, which the desktop program has no need of: its window frames come
// from the desktop, and it ends with its main window.
inline constexpr std::string_view kCloseBoxName = "Закрыть";
inline constexpr std::string_view kGameOverLine = "Главное окно закрыто: игра окончена.";
inline constexpr std::string_view kRestartCaption = "Новая игра";

// What the page says of itself to a search engine or a shelf of installed games: the game's
// title and, for a short name, the title's name alone ("Кварцелот").
inline constexpr std::string_view kShortName =
    kMainWindowTitle.substr(kMainWindowTitle.find(": ") + 2);
inline constexpr std::string_view kDescription =
    "Игра-викторина: соберите компьютер для каждого клиента, выбрав в каждой категории "
    "оборудования лучший товар.";

// The lines the page shows before the game starts, and instead of it when it cannot.
inline constexpr std::string_view kLoadingLine = "Игра загружается…";
// Without scripts nothing can tell whether the browser has WebAssembly.
inline constexpr std::string_view kNoScriptLine =
    "Для этой игры нужен браузер с включёнными JavaScript и WebAssembly.";
inline constexpr std::string_view kNoWebAssemblyLine =
    "Для этой игры нужен браузер с WebAssembly, а в этом браузере он недоступен.";
inline constexpr std::string_view kModuleFailedLine =
    "Игра не запустилась: её модуль WebAssembly не загрузился или не смог начать работу. "
    "Обновите страницу.";

// Above the desktop on a screen too narrow for the windows at a readable size.
inline constexpr std::string_view kTurnHint = "Поверните устройство: так окна игры будут крупнее.";

}  // namespace kvarcelot::web
