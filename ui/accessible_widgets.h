#pragma once

#include <QCheckBox>
#include <QString>
#include <QWidget>

namespace kvarcelot::ui {

// What the desktop tells a screen reader beyond what Qt's own accessible interfaces do. Qt asks
// its factories by the most derived class first, so each of these classes has an interface of
// its own, handed out by the one factory InstallAccessibility installs; every other widget keeps
// Qt's.

// A product's tick box. Every action a screen reader or switch access offers on it (press,
// toggle) is a click, so it reaches the quiz as a player's tick does; on a locked box it does
// nothing.
class TickBox : public QCheckBox {
    Q_OBJECT

  public:
    using QCheckBox::QCheckBox;
};

// Drawn only, as an ornament: a window leaves it out of its accessible children.
void MarkDecorative(QWidget& control);
bool IsDecorative(const QWidget& control);

// A window of the game as an assistive tool reads it: its accessible children leave its
// decorative controls out, and it offers an action that closes it as the window manager's close
// box does. On Wayland no tool can send a window a key, so a tool has no other way to close it.
class ReaderWindow : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;
};

// Tells a screen reader what changed, the way a desktop tells a notification: an object of the
// notification role, of no size and drawing nothing, shown again with each text, which a screen
// reader speaks as it appears.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
    const QString& Text() const { return text_; }

  private:
    QString text_;
};

// Once per program, after the application exists; again does nothing.
void InstallAccessibility();

}  // namespace kvarcelot::ui
