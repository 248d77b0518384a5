#include "window_layer.h"

#include <QEvent>
#include <algorithm>

#include "assets.h"
#include "catalogue_window.h"
#include "designs/catalogue_windows.h"
#include "designs/secondary_windows.h"
#include "info_window.h"

namespace kvarcelot::ui {

namespace {

// Hands the player's request to close one secondary window on as a CloseInput. The close is
// taken here, so that the window's own handlers never run against an instance that the input
// discards.
class CloseWatcher : public QObject {
  public:
    CloseWatcher(SecondaryWindow window, InputEntry apply, QObject* parent)
        : QObject(parent), window_(window), apply_(std::move(apply)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return false;
        }
        event->accept();
        apply_(CloseInput(window_));
        return true;
    }

  private:
    SecondaryWindow window_;
    InputEntry apply_;
};

// One window's worth of spare fields: as many as the catalogue window with the most has.
std::size_t MostFieldsOfAWindow() {
    std::size_t most = 0;
    for (SecondaryWindow catalogue : kCatalogueWindows) {
        most = std::max(most, designs::CatalogueRows(catalogue).size());
    }
    return most;
}

}  // namespace

WindowLayer::WindowLayer(const WindowRegistry& registry, QWidget& mainWindow, InputEntry apply)
    : registry_(registry), apply_(std::move(apply)), spares_(MostFieldsOfAWindow(), mainWindow) {}

WindowLayer::~WindowLayer() {
    for (View& view : views_) {
        delete view.widget.data();
    }
}

void WindowLayer::Follow() {
    const presentation::SyncSteps steps = sync_.TakeSteps(registry_);
    for (const presentation::WindowSteps& step : steps.windows) {
        View& view = views_[IndexOf(step.window)];
        if (step.discard) {
            Destroy(view);
        }
        if (step.build) {
            Build(view, designs::SecondaryWindowDesignOf(step.window),
                  *registry_.Find(step.window));
        }
        if (step.refresh) {
            view.catalogue->Refresh();
        }
        if (step.show) {
            view.widget->show();
        }
        if (step.raise) {
            // A window the player minimised comes back at its place and size; maximised or full
            // screen, it stays so.
            QWidget& widget = *view.widget;
            widget.setWindowState(widget.windowState() & ~Qt::WindowMinimized);
        }
    }
    // A window shown for the first time is put in front and given the focus by the window
    // system as it maps it; one asked for again is brought forward here.
    if (steps.front && !steps.windows[IndexOf(*steps.front)].show) {
        QWidget& front = *views_[IndexOf(*steps.front)].widget;
        front.raise();
        front.activateWindow();
    }
}

void WindowLayer::Build(View& view, const designs::SecondaryWindowDesign& design,
                        const WindowInstance& instance) {
    // Parentless: a parent would keep the window on top of the main window.
    QWidget* widget = nullptr;
    switch (design.kind) {
        case designs::WindowKind::Catalogue:
            view.catalogue = new CatalogueWindow(*instance.catalogue, apply_, spares_);
            widget = view.catalogue;
            break;
        case designs::WindowKind::Info:
            widget = new InfoWindow(design.window);
            break;
    }
    widget->setWindowIcon(WindowIcon(design.window));
    // Only the main window ends the program.
    widget->setAttribute(Qt::WA_QuitOnClose, false);
    view.closeWatcher = new CloseWatcher(design.window, apply_, widget);
    widget->installEventFilter(view.closeWatcher);
    view.widget = widget;
}

void WindowLayer::Destroy(View& view) {
    QWidget* leaving = view.widget.data();
    CatalogueWindow* catalogue = view.catalogue;
    QObject* closeWatcher = view.closeWatcher;
    view = {};
    if (leaving == nullptr) {
        return;
    }
    // The instance's state is gone already: the widget leaves the screen now, no longer reachable
    // from here, and its deletion waits until Qt is done delivering the event that may have closed
    // it.
    leaving->removeEventFilter(closeWatcher);
    leaving->hide();
    if (catalogue != nullptr) {
        catalogue->GiveUpFields(spares_);
    }
    leaving->deleteLater();
}

}  // namespace kvarcelot::ui
