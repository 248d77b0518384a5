#pragma once

#include <QWidget>

namespace kvarcelot::ui {

// "Помощь" (Form4): the rules as one block of text and a column of inert sample controls.
class HelpWindow : public QWidget {
  public:
    HelpWindow();
};

// "О программе" (Form5): one block of text about the program.
class AboutWindow : public QWidget {
  public:
    AboutWindow();
};

}  // namespace kvarcelot::ui
