#include "window_layer.h"

#include <QEvent>

#include "assets.h"
#include "catalogue_window.h"
#include "info_windows.h"
#include "quiz_controller.h"

namespace kvarcelot::ui {

WindowLayer::WindowLayer(QuizController& controller, std::function<void()> afterPick)
    : controller_(controller), afterPick_(std::move(afterPick)) {
    controller_.Registry().SetObserver(this);
}

WindowLayer::~WindowLayer() {
    controller_.Registry().SetObserver(nullptr);
    for (auto& window : windows_) {
        delete window.data();
    }
}

QWidget* WindowLayer::Create(SecondaryWindow window) {
    switch (window) {
        case SecondaryWindow::Form2:
        case SecondaryWindow::Form3:
            return new CatalogueWindow(window, *controller_.Registry().Find(window)->catalogue,
                                       controller_, afterPick_);
        case SecondaryWindow::Form4:
            return new HelpWindow;
        case SecondaryWindow::Form5:
            return new AboutWindow;
    }
    return nullptr;
}

void WindowLayer::SlotChanged(SecondaryWindow window, SlotChange change) {
    QPointer<QWidget>& widget = windows_[IndexOf(window)];
    switch (change) {
        case SlotChange::Created:
            // Parentless: a parent would keep the window on top of the main window.
            widget = Create(window);
            widget->setWindowIcon(WindowIcon(window));
            // Only the main window ends the program.
            widget->setAttribute(Qt::WA_QuitOnClose, false);
            widget->installEventFilter(this);
            break;
        case SlotChange::Shown:
            widget->show();
            break;
        case SlotChange::Raised:
            // A window the player minimised comes back at its place and size; maximised or
            // full screen, it stays so.
            widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
            widget->raise();
            widget->activateWindow();
            break;
        case SlotChange::Discarded:
            Destroy(window);
            break;
    }
}

void WindowLayer::Destroy(SecondaryWindow window) {
    QPointer<QWidget>& widget = windows_[IndexOf(window)];
    if (widget.isNull()) {
        return;
    }
    // The instance's state dies as soon as this returns: the widget leaves the screen now and
    // is no longer reachable from here, and its deletion waits until Qt is done delivering the
    // event that closed it.
    QWidget* leaving = widget.data();
    widget = nullptr;
    leaving->removeEventFilter(this);
    leaving->hide();
    leaving->deleteLater();
}

void WindowLayer::DiscardAll() {
    for (SecondaryWindow window : kSecondaryWindows) {
        controller_.Registry().Discard(window);
    }
}

bool WindowLayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close) {
        return false;
    }
    for (SecondaryWindow window : kSecondaryWindows) {
        if (windows_[IndexOf(window)] == watched) {
            // The close is taken here, so that the window's own handlers never run against a
            // state that Discard has destroyed.
            event->accept();
            controller_.Registry().Discard(window);
            return true;
        }
    }
    return false;
}

}  // namespace kvarcelot::ui
