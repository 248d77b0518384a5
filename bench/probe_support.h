// What the two probe programs share: the clock the harness reads too, the peak resident size,
// and waiting for a window's first frame to reach the X server.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kvarcelot::bench {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process on the machine, so that the
// harness's reading before it spawns a child and the child's reading at its first frame can be
// subtracted.
inline std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A size from /proc/self/status ("VmHWM", "VmRSS"), in kB; 0 if it cannot be read.
inline long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = field + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::stol(line.substr(prefix.size()));
        }
    }
    return 0;
}

// The peak resident set of this process (VmHWM), in kB.
inline long PeakResidentKb() {
    return StatusKb("VmHWM");
}

// The resident set of this process now (VmRSS), in kB.
inline long ResidentKb() {
    return StatusKb("VmRSS");
}

// One line of the probes' output, "key value", read by the harness.
inline void Report(const char* key, long long value) {
    std::printf("%s %lld\n", key, value);
    std::fflush(stdout);
}
inline void Report(const char* key, std::string_view name, long long value) {
    std::printf("%s %.*s %lld\n", key, static_cast<int>(name.size()), name.data(), value);
    std::fflush(stdout);
}

// The moment a frame is on the X server: Qt sends a window's paint events and then flushes its
// backing store within one event; a call queued from the first paint event runs after that, and
// QGuiApplication::sync() then makes a round trip to the server, which answers only once it has
// handled every request before it, the frame's image included.
inline std::int64_t FrameOnScreenNs() {
    QGuiApplication::sync();
    return MonotonicNs();
}

// Calls `then` once, after `window`'s first frame (see FrameOnScreenNs), with the time.
class FirstFrameWatcher : public QObject {
  public:
    FirstFrameWatcher(QWidget& window, std::function<void(std::int64_t)> then)
        : then_(std::move(then)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { then_(FrameOnScreenNs()); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<void(std::int64_t)> then_;
};

// Runs the event loop until `window` has shown its first frame, and returns the time; -1 if
// none came within ten seconds. Call it right after the window was shown: Qt paints a new
// top-level window only once the server has exposed it, which needs the event loop.
inline std::int64_t WaitForFirstFrame(QWidget& window) {
    QEventLoop loop;
    std::int64_t frameNs = -1;
    FirstFrameWatcher watcher(window, [&](std::int64_t ns) {
        frameNs = ns;
        loop.quit();
    });
    // A timer of this call's own, stopped as it returns: a single-shot timer would stay
    // registered for its ten seconds after its loop had gone, hundreds of them in a run of
    // cycles, and the memory figures would count them.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(10'000);
    loop.exec();
    return frameNs;
}

// Lets the server and Qt finish with what was just done (unmaps, deferred deletions), so that
// the next measurement starts from a quiet program.
inline void Settle() {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::sync();
}

}  // namespace kvarcelot::bench
