#pragma once

// A catalogue window's controls, found as a screen reader finds them: a product's box and its
// field by the name the designs give both (designs::BoxAccessibleName, FieldAccessibleName),
// each of its own kind, and a category's heading by its caption. A control the window does not
// hold ends the test with its name.

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "catalogue.h"
#include "designs/catalogue_windows.h"
#include "form_builder.h"
#include "item_ref.h"
#include "locked_combo_box.h"

namespace kvarcelot::ui {

// The window's own control of that kind whose `Name` is `name`.
template <typename Control, typename Name>
Control* CatalogueControl(const QWidget& window, const QString& name, Name nameOf) {
    for (QObject* child : window.children()) {
        auto* control = dynamic_cast<Control*>(child);
        if (control != nullptr && nameOf(*control) == name) {
            return control;
        }
    }
    qFatal("the window holds no such control named \"%s\"", qPrintable(name));
}

inline QString AccessibleNameOf(const QWidget& control) {
    return control.accessibleName();
}

inline QCheckBox* BoxOf(const QWidget& window, ItemRef item) {
    return CatalogueControl<QCheckBox>(window, FromUtf8(designs::BoxAccessibleName(item)),
                                       AccessibleNameOf);
}

inline LockedComboBox* FieldOf(const QWidget& window, ItemRef item) {
    return CatalogueControl<LockedComboBox>(window, FromUtf8(designs::FieldAccessibleName(item)),
                                            AccessibleNameOf);
}

inline QLabel* HeadingOf(const QWidget& window, int category) {
    return CatalogueControl<QLabel>(window, FromUtf8(Catalogue::Category(category).caption),
                                    [](const QLabel& heading) { return heading.text(); });
}

}  // namespace kvarcelot::ui
