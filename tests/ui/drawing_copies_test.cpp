// The drawings the program keeps and copies (drawing_cache.h: the tick boxes and the fields'
// texts) give the very pixels that drawing anew gives: every window, rendered as the screen's
// backing store holds it at the screen's pixel ratio (QT_SCALE_FACTOR; tests/ui/CMakeLists.txt
// runs this at 1, 1.5, 2 and 3), in each state the widget tests bring the controls to, is the
// same with the copies on as with them off, the first time a look is drawn (when it is kept) and
// the times after (when it is copied).

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <iterator>
#include <vector>

#include "accessible_widgets.h"
#include "catalogue.h"
#include "catalogue_window.h"
#include "designs/secondary_windows.h"
#include "drawing_copies_access.h"
#include "game.h"
#include "level_table.h"
#include "locked_combo_box.h"
#include "looks.h"
#include "records_access.h"

namespace kvarcelot::ui {
namespace {

QImage Rendered(QWidget& window, QImage::Format format) {
    const qreal ratio = window.devicePixelRatioF();
    QImage image((QSizeF(window.size()) * ratio).toSize(), format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    window.render(&image);
    return image;
}

// Every window of a game in level 1 with a monitor ticked: the main window with its picture,
// both catalogue windows with a locked category, Help and About.
std::vector<QWidget*> EveryWindow(Game& game) {
    game.Window().show();
    game.Apply(PressInput(MainControl::StartGame));
    const LevelDefinition& level = LevelTable::Level(1);
    game.Apply(PressInput(level.levelButton));
    game.Apply(PressInput(level.startButton));
    for (SecondaryWindow window : kSecondaryWindows) {
        game.Apply(PressInput(OpenerOf(window)));
    }
    game.Apply(TickInput({1, 4}));
    std::vector<QWidget*> windows{&game.Window()};
    for (SecondaryWindow window : kSecondaryWindows) {
        windows.push_back(RecordsAccess::LayerOf(game).WindowOf(window));
    }
    return windows;
}

template <typename Control>
Control* FirstEnabled(QWidget* window) {
    for (Control* control : window->findChildren<Control*>()) {
        if (control->isEnabled()) {
            return control;
        }
    }
    return nullptr;
}

// What is done to the controls once every window is open; returns the windows it opened.
using Step = std::vector<QWidget*> (*)(Game&);

QWidget* Catalogue(Game& game) {
    return RecordsAccess::LayerOf(game).WindowOf(SecondaryWindow::Equipment);
}

// Focus moved there by the keyboard, which is when the style marks it.
std::vector<QWidget*> FocusOn(QWidget* control) {
    control->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(control->window())) {
        return {};  // the test finds the focus elsewhere
    }
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    return {};
}

// The states the widget tests bring the controls to.
struct StepRow {
    const char* name;
    const char* focused;  // the class of the control the step focuses, if any
    Step step;
};
const StepRow kSteps[]{
    {"ticked and locked", "", [](Game&) { return std::vector<QWidget*>{}; }},
    {"a box focused", "QCheckBox",
     [](Game& p) { return FocusOn(FirstEnabled<QCheckBox>(Catalogue(p))); }},
    {"a field focused", "QComboBox",
     [](Game& p) { return FocusOn(FirstEnabled<LockedComboBox>(Catalogue(p))); }},
    {"a field's list open", "",
     [](Game& p) {
         auto* field = FirstEnabled<LockedComboBox>(Catalogue(p));
         FocusOn(field);
         field->showPopup();
         return std::vector<QWidget*>{field->view()->window()};
     }},
    {"under the mouse", "",
     [](Game& p) {
         for (QWidget* control : {static_cast<QWidget*>(FirstEnabled<QCheckBox>(Catalogue(p))),
                                  static_cast<QWidget*>(FirstEnabled<LockedComboBox>(Catalogue(p))),
                                  static_cast<QWidget*>(FirstEnabled<QPushButton>(&p.Window()))}) {
             control->setAttribute(Qt::WA_UnderMouse);
         }
         return std::vector<QWidget*>{};
     }},
    {"pressed", "",
     [](Game& p) {
         FirstEnabled<QCheckBox>(Catalogue(p))->setDown(true);
         FirstEnabled<QPushButton>(&p.Window())->setDown(true);
         return std::vector<QWidget*>{};
     }},
};

}  // namespace

class DrawingCopiesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        InstallLooks(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        InstallAccessibility();
    }
    void cleanup() { DrawingCopiesAccess::SetEnabled(true); }

    void copiesGiveThePixelsOfDrawingAnew_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("step");  // in kSteps
        // The backing store's formats: an opaque window's, and a translucent one's.
        for (const auto& [format, formatName] :
             {std::pair{QImage::Format_RGB32, "RGB32"},
              std::pair{QImage::Format_ARGB32_Premultiplied, "ARGB32 premultiplied"}}) {
            for (int step = 0; step < static_cast<int>(std::size(kSteps)); ++step) {
                QTest::addRow("%s, %s", kSteps[step].name, formatName) << format << step;
            }
        }
    }
    void copiesGiveThePixelsOfDrawingAnew() {
        QFETCH(QImage::Format, format);
        QFETCH(int, step);
        const QString focused(kSteps[step].focused);
        Game game;
        std::vector<QWidget*> windows = EveryWindow(game);
        for (QWidget* window : windows) {
            QVERIFY(window != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        for (QWidget* opened : kSteps[step].step(game)) {
            QVERIFY(QTest::qWaitForWindowExposed(opened));
            windows.push_back(opened);
        }
        QCoreApplication::processEvents();
        if (!focused.isEmpty()) {
            QVERIFY(QApplication::focusWidget() != nullptr);
            QVERIFY(QApplication::focusWidget()->inherits(qPrintable(focused)));
        }
        DrawingCopiesAccess::SetEnabled(false);
        std::vector<QImage> drawnAnew;
        for (QWidget* window : windows) {
            drawnAnew.push_back(Rendered(*window, format));
        }
        DrawingCopiesAccess::SetEnabled(true);
        for (int time = 1; time <= 3; ++time) {
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const QImage copied = Rendered(*windows[i], format);
                QVERIFY2(copied == drawnAnew[i],
                         qPrintable(QStringLiteral("\"%1\" at ratio %2, drawn the %3. time")
                                        .arg(windows[i]->windowTitle())
                                        .arg(windows[i]->devicePixelRatioF())
                                        .arg(time)));
            }
        }
    }
};

}  // namespace kvarcelot::ui

QTEST_MAIN(kvarcelot::ui::DrawingCopiesTest)
#include "drawing_copies_test.moc"
