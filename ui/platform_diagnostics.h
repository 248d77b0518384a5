#pragma once

#include <QtGlobal>

namespace kvarcelot::ui {

// The windows open at fixed places on the screen. A Wayland session ignores the places a
// program asks for, so X11 (XWayland on such a session) comes first unless the user chose.
void PreferX11();

// Qt ends the process with abort() when no window system can be reached, after several lines
// of its own. While one of these lives (around the building of QApplication), Qt's messages are
// held back: a fatal one becomes the program's one line on stderr, saying why no window could
// open, and exit status 1; the others are passed on when it goes.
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
