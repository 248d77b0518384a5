#pragma once

#include <QtGlobal>

namespace kvarcelot::ui {

// The windows open at fixed places on the screen. A Wayland session ignores the places a
// program asks for, so X11 (XWayland on such a session) comes first unless the user chose
// (QT_QPA_PLATFORM), then Wayland. A Wayland compositor that cannot be reached is taken off the
// list before Qt starts, so that libwayland prints nothing of its own; where nothing is left,
// the program's one line names every window system tried and why each failed, and the process
// ends with status 1.
void ChooseWindowSystems();

// Once the application is up on Wayland: one line on stderr that the compositor, not the
// program, places the windows.
void SayWhoPlacesWindows();

// Qt ends the process with abort() when no window system can be reached, after several lines
// of its own. While one of these lives (around the building of QApplication), Qt's messages are
// held back: a fatal one becomes the program's one line on stderr, naming every window system
// tried and why each failed, and exit status 1. When it goes, the others are passed on, but for
// what Qt said of the window systems that failed before the one that started.
class MessagesHeldWhileStarting {
  public:
    MessagesHeldWhileStarting();
    ~MessagesHeldWhileStarting();

    MessagesHeldWhileStarting(const MessagesHeldWhileStarting&) = delete;
    MessagesHeldWhileStarting& operator=(const MessagesHeldWhileStarting&) = delete;

  private:
    QtMessageHandler previous_;
};

}  // namespace kvarcelot::ui
