#include "available_area.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace kvarcelot::ui {

namespace {

// One way of FittedInto: the start of a span of `length` moved the least into [first, last].
int FittedStart(int start, int length, int first, int last) {
    if (length > last - first + 1 || start < first) {
        return first;
    }
    return start + length - 1 > last ? last - length + 1 : start;
}

// The frame the window manager put around the last window whose frame became known; every
// window of the program gets the same decorations.
QMargins knownFrame;

bool PlacesItsWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect AvailableAreaFor(const QWidget& window, const QRect& client) {
    const QScreen* screen = QGuiApplication::screenAt(client.center());
    if (screen == nullptr) {
        screen = window.screen();
    }
    return screen == nullptr ? QRect() : screen->availableGeometry();
}

// Puts the window's client area where its frame, `frame` around it, is fitted into the area.
void Fit(QWidget& window, const QMargins& frame, bool placed) {
    const QRect client = window.geometry();
    const QRect area = AvailableAreaFor(window, client);
    if (area.isEmpty()) {
        return;
    }
    const QRect framed = client.marginsAdded(frame);
    const QRect fitted = FittedInto(framed, area);
    if (fitted == framed) {
        return;
    }
    const QPoint clientAt = fitted.topLeft() + QPoint(frame.left(), frame.top());
    if (placed) {
        window.move(fitted.topLeft());
    } else {
        window.setGeometry(QRect(clientAt, client.size()));
    }
}

// Waits for the window's own frame, once: when it is known, the window is fitted with it.
class FrameWatcher : public QObject {
  public:
    explicit FrameWatcher(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        // The window manager puts its frame around the window before it maps it; a window that
        // stays where it asked to be hears no move, but it is painted and activated.
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint &&
            type != QEvent::WindowActivate) {
            return false;
        }
        const QWindow* handle = window_.windowHandle();
        if (handle == nullptr || !window_.isVisible()) {
            return false;
        }
        const QMargins frame = handle->frameMargins();
        if (frame.isNull()) {
            return false;
        }
        knownFrame = frame;
        window_.removeEventFilter(this);
        deleteLater();
        Fit(window_, frame, true);
        return false;
    }

  private:
    QWidget& window_;
};

// Sets the window's base size once Qt has made the window and before it maps it: the window
// hands Qt's own base size to the window manager when it maps.
class WholeSizeKeeper : public QObject {
  public:
    explicit WholeSizeKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Show || window_.windowHandle() == nullptr) {
            return false;
        }
        window_.removeEventFilter(this);
        deleteLater();
        QWindow& handle = *window_.windowHandle();
        const qreal ratio = handle.devicePixelRatio();
        const int step = std::max(1, qRound(ratio));
        if (step == 1 || ratio == step) {
            return false;
        }
        // The smallest base, in logical pixels, from which the size is whole steps away.
        const auto baseFor = [&](int length) {
            const int device = qRound(length * ratio);
            for (int base = 1; base <= 2 * step; ++base) {
                if ((device - qRound(base * ratio)) % step == 0) {
                    return base;
                }
            }
            return 0;
        };
        handle.setBaseSize(QSize(baseFor(window_.width()), baseFor(window_.height())));
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

QRect FittedInto(const QRect& frame, const QRect& area) {
    return {FittedStart(frame.left(), frame.width(), area.left(), area.right()),
            FittedStart(frame.top(), frame.height(), area.top(), area.bottom()), frame.width(),
            frame.height()};
}

void KeepWholeDeviceSize(QWidget& window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("xcb"))) {
        new WholeSizeKeeper(window);
    }
}

void KeepInsideAvailableArea(QWidget& window) {
    if (!PlacesItsWindows()) {
        return;
    }
    Fit(window, knownFrame, false);
    new FrameWatcher(window);
}

}  // namespace kvarcelot::ui
