#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace kvarcelot::ui {

// The application's one `T` (a QObject), made the first time it is asked for. It is the
// application's child rather than a static of its own, so that it and what it holds (pixmaps,
// fonts, styles) go while the application is being destroyed, before the window system and the
// font database do, instead of after main() returns; and a QApplication made after the first one
// has gone (as the tests make one after another) gets a new one.
template <typename T>
T& AppOwned() {
    static QPointer<T> owned;
    if (owned.isNull()) {
        owned = new T;
        owned->setParent(QCoreApplication::instance());
    }
    return *owned;
}

}  // namespace kvarcelot::ui
