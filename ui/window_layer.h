#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

#include "input_entry.h"
#include "presentation/window_sync.h"
#include "spare_fields.h"
#include "window_registry.h"

namespace kvarcelot {
struct RecordsAccess;
}

namespace kvarcelot::designs {
struct SecondaryWindowDesign;
}

namespace kvarcelot::ui {

class CatalogueWindow;

// Keeps the real secondary windows in step with the registry. The layer only reads the records:
// after each input the program calls Follow, and a window exists exactly while its slot is
// hidden or shown, is on screen while it is shown, comes to the front when the player asks for
// it, and shows its instance's state. A close on screen is handed on as a CloseInput.
class WindowLayer {
  public:
    // The spare fields of the catalogue windows wait inside `mainWindow`, which outlives them.
    WindowLayer(const WindowRegistry& registry, QWidget& mainWindow, InputEntry apply);
    ~WindowLayer();

    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;

    // Takes the steps the registry calls for (presentation::WindowSync) with Qt's widgets, as
    // the page's layer takes them with its elements (web/module/window_layer.h): a catalogue
    // window on screen shows its state again during the walk, and the window the sync names as
    // the front comes forward and takes the focus once the walk is done. The game refreshes
    // the main window after.
    void Follow();

    // The real window of a slot, or nullptr while the slot is absent.
    QWidget* WindowOf(SecondaryWindow window) const { return views_[IndexOf(window)].widget; }

  private:
    struct View {
        QPointer<QWidget> widget;
        CatalogueWindow* catalogue = nullptr;  // the same widget, for a catalogue window
        QObject* closeWatcher = nullptr;       // a child of the widget
    };

    void Build(View& view, const designs::SecondaryWindowDesign& design,
               const WindowInstance& instance);
    void Destroy(View& view);

    const WindowRegistry& registry_;
    InputEntry apply_;
    presentation::WindowSync sync_;
    std::array<View, kSecondaryWindowCount> views_;
    SpareFields spares_;  // what the catalogue windows that left hold for the next one

    // Tests look at what the spare fields hold.
    friend struct kvarcelot::RecordsAccess;
};

}  // namespace kvarcelot::ui
