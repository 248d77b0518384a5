#pragma once

// The real start-up (ui::RunProgram) seen from outside, for the test and the benchmark that run
// it whole: the first paint of the first window, which is the main window, watched on the
// application. A program registers a function with Q_COREAPP_STARTUP_FUNCTION that builds the
// watcher; Qt runs it as RunProgram constructs its application, before any window exists.
//
// The watcher sees the window's first paint event before any filter on the window itself does,
// so its call is queued, and runs, ahead of theirs: once Qt has painted every control and
// flushed the window, and before the program's own first-frame work (its application icon).

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace kvarcelot::ui {

class FirstWindowPaint : public QObject {
  public:
    // Belongs to the application and goes with it.
    explicit FirstWindowPaint(std::function<void(QWidget&)> then)
        : QObject(QCoreApplication::instance()), then_(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QWidget* window = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(
                this, [this, window] { then_(*window); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<void(QWidget&)> then_;
};

}  // namespace kvarcelot::ui
