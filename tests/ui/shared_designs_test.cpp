// The desktop's windows and colours against the shared designs that a page reads too: what the
// designs say (and design_dump prints) is what the desktop builds.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "accessible_widgets.h"
#include "catalogue_controls.h"
#include "catalogue_window.h"
#include "designs/colours.h"
#include "designs/secondary_windows.h"
#include "designs/windows.h"
#include "form_builder.h"
#include "game.h"
#include "info_window.h"
#include "locked_combo_box.h"
#include "looks.h"
#include "main_window.h"
#include "records_access.h"

using namespace kvarcelot;
using namespace kvarcelot::ui;

namespace {

// QColor::rgb() gives an opaque alpha byte on top, which is masked off so that the result compares
// with plain 0xRRGGBB values: pure red comes back as 0xFFFF0000 and leaves as 0xFF0000.
QRgb Rgb(const QColor& colour) {
    return colour.rgb() & 0xFFFFFF;
}

// The five windows as the program builds them, every secondary window opened once.
struct Windows {
    Windows() {
        for (const designs::SecondaryWindowDesign& design : designs::kSecondaryWindowDesigns) {
            RecordsAccess::Open(game, design.window);
        }
    }

    // Looks the name up among the secondary designs; any name not found there, the main window's
    // included, gives the main window.
    QWidget& Window(std::string_view name) {
        for (const designs::SecondaryWindowDesign& design : designs::kSecondaryWindowDesigns) {
            if (design.name == name) {
                return *RecordsAccess::LayerOf(game).WindowOf(design.window);
            }
        }
        return game.Window();
    }

    Game game;
    // Must stay below game: members are initialised in declaration order, and this reference is
    // bound by a call on game.
    MainWindow& main = game.Window();
};

// A catalogue control by its outside name: "heading 5", "box 5.3", "field 5.3".
QWidget* CatalogueControl(const CatalogueWindow& window, const std::string& name) {
    const auto space = name.find(' ');
    const std::string part = name.substr(0, space);
    const std::string key = name.substr(space + 1);
    const auto dot = key.find('.');
    // A heading's key has no dot, so it has to return before dot is used. With npos, dot + 1 wraps
    // to 0 and "5" would be read as item {5, 5}.
    if (part == "heading") {
        return HeadingOf(window, std::stoi(key));
    }
    const ItemRef item{std::stoi(key.substr(0, dot)), std::stoi(key.substr(dot + 1))};
    return part == "box" ? static_cast<QWidget*>(BoxOf(window, item)) : FieldOf(window, item);
}

// Catalogue controls are found by parsing their outside name, those of other windows by object
// name among the direct children, so a namesake nested deeper is not picked up. The latter search
// gives null when nothing matches, which the caller has to check.
QWidget* ControlOf(Windows& windows, std::string_view window, const designs::PlacedControl& c) {
    if (auto* catalogue = dynamic_cast<CatalogueWindow*>(&windows.Window(window))) {
        return CatalogueControl(*catalogue, c.name);
    }
    return windows.Window(window).findChild<QWidget*>(FromUtf8(c.name), Qt::FindDirectChildrenOnly);
}

// Kinds without a branch here, such as a check box, give an empty string, so their design's
// caption has to be empty to match. A label showing a pixmap has empty text too.
QString CaptionOf(QWidget* control) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        return button->text();
    }
    if (auto* field = dynamic_cast<LockedComboBox*>(control)) {
        return field->Text();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    return {};
}

// Compares the Qt class only: kinds that share a class, such as ColouredButton and StandardButton,
// are not told apart. The last return covers a value outside the enumeration.
bool IsOfKind(QWidget* control, ControlKind kind) {
    switch (kind) {
        case ControlKind::ColouredButton:
        case ControlKind::StandardButton:
            return qobject_cast<QPushButton*>(control) != nullptr;
        case ControlKind::Label:
        case ControlKind::BorderedLabel:
        case ControlKind::Picture:
            return qobject_cast<QLabel*>(control) != nullptr;
        case ControlKind::CheckBox:
            return qobject_cast<QCheckBox*>(control) != nullptr;
        case ControlKind::LockedComboBox:
            return dynamic_cast<LockedComboBox*>(control) != nullptr;
    }
    return false;
}

}  // namespace

// Qt Test runs initTestCase first and then the other private slots in order of declaration. A
// failed QCOMPARE or QVERIFY2 returns from its slot, so the rest of that slot's loop is skipped.
class SharedDesignsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Has to run before the other slots, which read the application palette and build windows
        // that take their colours from it.
        InstallLooks(*static_cast<QApplication*>(QCoreApplication::instance()));
        InstallAccessibility();
    }

    // Both front ends paint the designs' colours; the desktop's controls read them from the
    // palette InstallLooks builds of them, each from the role and group Qt draws it from.
    void systemColoursAreThePalettes() {
        for (const designs::SystemColourEntry& colour : designs::kSystemColours) {
            QCOMPARE(Rgb(SystemColourValue(colour.index)), colour.rgb);
        }
    }

    void standardColoursAreThePalettes() {
        using designs::StandardRole;
        const struct {
            StandardRole role;
            QPalette::ColorGroup group;
            QPalette::ColorRole paletteRole;
        } cases[] = {
            {StandardRole::ButtonFace, QPalette::Active, QPalette::Button},
            {StandardRole::ButtonText, QPalette::Active, QPalette::ButtonText},
            {StandardRole::DisabledButtonText, QPalette::Disabled, QPalette::ButtonText},
            {StandardRole::WindowFace, QPalette::Active, QPalette::Window},
            {StandardRole::FieldBase, QPalette::Active, QPalette::Base},
            {StandardRole::FieldText, QPalette::Active, QPalette::Text},
        };
        const QPalette palette = QApplication::palette();
        for (const auto& c : cases) {
            QCOMPARE(Rgb(palette.color(c.group, c.paletteRole)), designs::StandardRgb(c.role));
        }
        // What a standard button and a label without colours of their own really get.
        Windows windows;
        // Asked without a group, color() uses the palette's current group, which
        // QWidget::palette() sets from the widget's own state.
        QWidget* start = windows.main.Control(MainControl::StartButton1);
        QCOMPARE(Rgb(start->palette().color(QPalette::Button)),
                 designs::StandardRgb(StandardRole::ButtonFace));
        // The label draws with WindowText, yet the colour expected of it is the design's
        // ButtonText.
        QCOMPARE(
            Rgb(windows.main.Control(MainControl::Title)->palette().color(QPalette::WindowText)),
            designs::StandardRgb(StandardRole::ButtonText));
    }

    // Every window of the walk, every control of it: the desktop builds what the walk says.
    void everyWindowIsBuiltAsItsDesignSays() {
        Windows windows;
        for (const designs::WindowDesign& design : designs::AllWindowDesigns()) {
            QWidget& window = windows.Window(design.name);
            const QString where = FromUtf8(design.name);
            QCOMPARE(window.windowTitle(), FromUtf8(design.frame.caption));
            // geometry() leaves out the window frame, so it is compared with the client rectangle.
            QCOMPARE(window.geometry(), ToPixels(design.frame.client));
            for (const designs::PlacedControl& placed : design.controls) {
                QWidget* control = ControlOf(windows, design.name, placed);
                const QByteArray name = (where + ": " + FromUtf8(placed.name)).toUtf8();
                // Must come before the checks below, which dereference control; on null it ends
                // the slot with the window and control named.
                QVERIFY2(control != nullptr, name.constData());
                QVERIFY2(IsOfKind(control, placed.design.kind), name.constData());
                QVERIFY2(control->geometry() == ToPixels(placed.design.rect), name.constData());
                QVERIFY2(CaptionOf(control) == FromUtf8(placed.caption), name.constData());
                // isVisibleTo() asks whether the control would show if its window did, so the
                // answer does not depend on the window being on screen.
                QVERIFY2(control->isVisibleTo(&window) == placed.visible, name.constData());
                QVERIFY2(control->isEnabled() == placed.enabled, name.constData());
                // An empty accessible name in the design means that nothing is checked, not that
                // the control must have none.
                if (!placed.accessibleName.empty()) {
                    QVERIFY2(control->accessibleName() == FromUtf8(placed.accessibleName),
                             name.constData());
                }
            }
        }
    }
};

QTEST_MAIN(SharedDesignsTest)
#include "shared_designs_test.moc"
