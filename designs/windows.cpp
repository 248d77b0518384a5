/*
 * Flattens the design tables of all five windows into one list of records. AllWindowDesigns builds
 * the main window from a fresh quiz state, then sends each secondary window to the catalogue or
 * the info builder by its kind. The builders copy the controls in build order through Placed, then
 * list the focus order by the same names, so that a focus entry can be matched to its control.
 */
#include "designs/windows.h"

#include "catalogue.h"
#include "designs/info_windows.h"
#include "designs/main_window.h"
#include "designs/secondary_windows.h"
#include "main_window_state.h"

namespace kvarcelot::designs {

namespace {

// Visible and enabled keep their default of true here; only the main window's builder sets them
// afterwards.
PlacedControl Placed(const ControlDesign& design) {
    return {std::string(design.name), std::string(design.accessibleName),
            std::string(design.caption), design};
}

WindowDesign MainWindowDesign() {
    const MainWindowState first;
    WindowDesign window{
        kMainWindowName, kMainFrame, {}, {}, WindowIconsOf(IconDrawing::MainWindow)};
    window.frame.caption = first.windowCaption;
    for (const MainRow& row : kMainRows) {
        PlacedControl control = Placed(row.design);
        control.caption = CaptionIn(first, row.control);
        control.visible = first.IsVisible(row.control);
        control.enabled = first.IsEnabled(row.control);
        window.controls.push_back(std::move(control));
    }
    for (MainControl control : kMainFocusOrder) {
        window.focusOrder.emplace_back(MainRowOf(control).design.name);
    }
    return window;
}

WindowDesign CatalogueWindowDesign(const SecondaryWindowDesign& design) {
    const SecondaryWindow which = design.window;
    WindowDesign window{
        design.name, design.frame, {}, FrameLinesOf(which), WindowIconsOf(design.icon)};
    for (int category : Catalogue::CategoriesOf(which)) {
        PlacedControl heading = Placed(HeadingDesign(category));
        heading.name = HeadingName(category);
        window.controls.push_back(std::move(heading));
    }
    // A second pass over the categories, so that every heading comes before the first box or
    // field; then each row gives its box and its field: box 5.1, field 5.1, box 5.2 and so on.
    for (int category : Catalogue::CategoriesOf(which)) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            const ItemRef item{category, row};
            PlacedControl box = Placed(BoxDesign(item));
            box.name = BoxName(item);
            window.controls.push_back(std::move(box));
            PlacedControl field = Placed(FieldDesign(item));
            field.name = FieldName(item);
            window.controls.push_back(std::move(field));
        }
    }
    // These names must come from the same functions as the controls' names above, or a stop would
    // match no control.
    for (const FocusStop& stop : CatalogueFocusOrder(which)) {
        window.focusOrder.push_back(stop.control == RowControl::Box ? BoxName(stop.item)
                                                                    : FieldName(stop.item));
    }
    return window;
}

WindowDesign InfoWindowDesign(const SecondaryWindowDesign& design) {
    const InfoWindowParts parts = InfoWindowOf(design.window);
    WindowDesign window{design.name, design.frame, {}, {}, WindowIconsOf(design.icon)};
    for (const ControlDesign& row : parts.controls) {
        window.controls.push_back(Placed(row));
    }
    window.focusOrder.assign(parts.focusOrder.begin(), parts.focusOrder.end());
    return window;
}

}  // namespace

std::vector<WindowDesign> AllWindowDesigns() {
    std::vector<WindowDesign> windows;
    windows.push_back(MainWindowDesign());
    for (const SecondaryWindowDesign& design : kSecondaryWindowDesigns) {
        // Any kind but Catalogue falls to the info builder, and InfoWindowOf refuses windows other
        // than Form4 and Form5, so a new kind needs its own branch.
        windows.push_back(design.kind == WindowKind::Catalogue ? CatalogueWindowDesign(design)
                                                               : InfoWindowDesign(design));
    }
    return windows;
}

}  // namespace kvarcelot::designs
