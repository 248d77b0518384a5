#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "score.h"

namespace kvarcelot {

// The main window's controls by what they are for, in the order they stand in its layout table
// (designs/main_window.h, which also keeps their design names).
enum class MainControl {
    StartGame,
    HelpButton,
    LeftBar,  // the two decorative bars of the top row, never enabled
    AboutButton,
    RightBar,
    MaxScoreNote,
    TaskLine,
    ScoreCaption,
    Total,
    Title,
    SystemUnitButton,
    EquipmentButton,
    DoneButton,    // its caption is the quiz's: doneCaption
    StartButton1,  // one "Начать" button per level, all at one place
    StartButton2,
    StartButton3,
    StartButton4,
    StartButton5,
    LevelButton1,
    LevelButton2,
    LevelButton3,
    LevelButton4,
    LevelButton5,
    Picture1,  // one client's picture per level
    Picture2,
    Picture3,
    Picture4,
    Picture5,
};
inline constexpr int kMainControlCount = static_cast<int>(MainControl::Picture5) + 1;

constexpr int IndexOf(MainControl control) {
    return static_cast<int>(control);
}

// Captions that the quiz itself writes.
inline constexpr std::string_view kMainWindowTitle = "Игра: Кварцелот";
inline constexpr std::string_view kDoneCaption = "Сделано!";
inline constexpr std::string_view kPlayAgainCaption = "Играть снова";

struct ControlFlags {
    bool visible = false;
    bool enabled = true;

    friend constexpr bool operator==(ControlFlags, ControlFlags) = default;
};

// Everything of the main window that the quiz changes. The window shows this record and
// nothing else; every other property keeps its design-time value.
struct MainWindowState {
    MainWindowState();

    std::array<ControlFlags, kMainControlCount> controls;
    // Captions are always one of the built-in texts, so they are held as views of them; the
    // total is a number, which the window shows as its ScoreText.
    std::string_view doneCaption;
    std::string_view taskLine;
    Score total = 0;
    std::string_view windowCaption;  // the main window's title bar
    std::int16_t doneCount = 0;

    bool IsVisible(MainControl control) const { return controls[IndexOf(control)].visible; }
    bool IsEnabled(MainControl control) const { return controls[IndexOf(control)].enabled; }
    void SetVisible(MainControl control, bool visible) {
        controls[IndexOf(control)].visible = visible;
    }
    void SetEnabled(MainControl control, bool enabled) {
        controls[IndexOf(control)].enabled = enabled;
    }

    friend bool operator==(const MainWindowState&, const MainWindowState&) = default;
};

}  // namespace kvarcelot
