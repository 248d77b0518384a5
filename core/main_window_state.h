#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvarcelot {

// The main window's controls, in the order they stand in its layout table.
enum class MainControl {
    Command1,   // "НАЧТЬ ИГРУ"
    Command4,   // "Помощь"
    Command3,   // decorative bar
    Command5,   // "О программе"
    Command6,   // decorative bar
    Label5,     // "Макс . кол-во очков ..."
    Label2,     // the task line
    Label3,     // "Очки:"
    Label4,     // the total
    Label1,     // the title
    Command29,  // "Системный блок"
    Command30,  // "Оборудование"
    Command2,   // Done, "Сделано!" or "Играть снова"
    Command17,  // "Начать", levels 1 to 5
    Command21,
    Command22,
    Command27,
    Command28,
    Command7,  // level buttons "1 уровень" to "5 уровень"
    Command9,
    Command10,
    Command13,
    Command16,
    Image1,  // level pictures 1 to 5
    Image3,
    Image4,
    Image7,
    Image8,
};
inline constexpr int kMainControlCount = static_cast<int>(MainControl::Image8) + 1;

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
    // Captions are always one of the built-in texts, so they are held as views of them; only the
    // total is ever computed.
    std::string_view doneCaption;    // Command2
    std::string_view taskLine;       // Label2
    std::string total;               // Label4, a score text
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
