// Window lifetimes over many rounds: every secondary window opened and closed again and again,
// and whole passes through the five levels, must leave no widget behind once Qt has done its
// deferred deletions, but for the catalogue windows' spare fields (SpareFields): their holder
// may outlive the windows they came from, with no more than one window's worth in it, and a
// window built on them must be the twin of one built anew. The counts are Qt's own lists of
// live widgets, less the holder and what it holds; the sanitizer build adds
// LeakSanitizer's view and the valgrind run (tests/ui/CMakeLists.txt) memcheck's, with fewer
// rounds: KVARCELOT_LIFETIME_ROUNDS and KVARCELOT_LIFETIME_PASSES set them.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "accessible_widgets.h"
#include "catalogue.h"
#include "catalogue_controls.h"
#include "catalogue_window.h"
#include "catalogue_window_state.h"
#include "designs/catalogue_windows.h"
#include "designs/secondary_windows.h"
#include "game.h"
#include "level_table.h"
#include "locked_combo_box.h"
#include "looks.h"
#include "model/quiz_model.h"
#include "records_access.h"
#include "spare_fields.h"

Q_DECLARE_METATYPE(kvarcelot::SecondaryWindow)

namespace kvarcelot::ui {
namespace {

constexpr int kDefaultRounds = 2000;
constexpr int kDefaultPasses = 100;
// Every so many rounds a window is painted on screen before it closes.
constexpr int kPaintEvery = 10;

int FromEnvironment(const char* name, int fallback) {
    return static_cast<int>(model::FromEnvironment(name, static_cast<std::uint64_t>(fallback)));
}

struct WidgetCount {
    qsizetype all = 0;
    qsizetype topLevel = 0;

    friend bool operator==(WidgetCount, WidgetCount) = default;
};

// The spare fields' holder and what it holds, of a program's window layer.
QList<QWidget*> SpareWidgets(const Game& game) {
    const QWidget* holder = RecordsAccess::HolderOf(RecordsAccess::SparesOf(game));
    if (holder == nullptr) {
        return {};
    }
    return holder->findChildren<QWidget*>() << const_cast<QWidget*>(holder);
}

// One window's worth: the fields of the catalogue window that has the most.
qsizetype MostFieldsOfAWindow() {
    std::size_t most = 0;
    for (SecondaryWindow catalogue : kCatalogueWindows) {
        most = std::max(most, designs::CatalogueRows(catalogue).size());
    }
    return static_cast<qsizetype>(most);
}

// Live widgets once the windows discarded so far are really gone, less the spare fields of
// `game` and their holder.
WidgetCount CountWidgets(const Game* game = nullptr) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qsizetype spare = game != nullptr ? SpareWidgets(*game).size() : 0;
    return {QApplication::allWidgets().size() - spare, QApplication::topLevelWidgets().size()};
}

std::string Print(WidgetCount count) {
    return std::to_string(count.all) + " widgets, " + std::to_string(count.topLevel) + " top-level";
}

char* toString(WidgetCount count) {
    return qstrdup(Print(count).c_str());
}

// A press and release on the control itself. Unlike a click routed through the window, it
// leaves Qt's event queue alone, so a round costs what the window's life costs and not a full
// repaint; Paint() draws the windows when a round asks for it.
void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

// Delivers what is queued: the windows just shown are exposed and painted.
void Paint() {
    QCoreApplication::processEvents();
}

// The three ways a close request reaches a window, taken in turn.
void Close(QWidget* window, int way) {
    switch (way % 3) {
        case 0:
            window->close();
            break;
        case 1: {
            QCloseEvent close;
            QCoreApplication::sendEvent(window, &close);
            break;
        }
        default:
            window->windowHandle()->close();
            break;
    }
}

MainControl ButtonOf(SecondaryWindow window) {
    return designs::SecondaryWindowDesignOf(window).opener;
}

// The row that scores 100 in a category: the best pick of the level.
int BestRow(int level, int category) {
    for (int row = 1; row <= kRowsPerCategory; ++row) {
        if (LevelTable::ScoreOf(level, {category, row}) == 100) {
            return row;
        }
    }
    return 1;
}

// The program on screen, pressed through its real buttons.
struct Screen {
    Screen() { game.Window().show(); }

    QPushButton* Button(MainControl control) {
        return static_cast<QPushButton*>(game.Window().Control(control));
    }
    void Press(MainControl control) { Click(Button(control)); }
    QWidget* WindowOf(SecondaryWindow window) {
        return RecordsAccess::LayerOf(game).WindowOf(window);
    }
    QString Total() {
        return static_cast<QLabel*>(game.Window().Control(MainControl::Total))->text();
    }
    WidgetCount Count() const { return CountWidgets(&game); }
    // Held fields only: the holder is a plain widget in the main window, no window.
    bool HoldsAtMostOneWindowsWorth() const {
        const QList<QWidget*> spare = SpareWidgets(game);
        return spare.size() <= MostFieldsOfAWindow() + 1 &&
               std::ranges::all_of(spare, [&](const QWidget* widget) {
                   return !widget->isWindow() && !widget->isVisible() &&
                          (dynamic_cast<const LockedComboBox*>(widget) != nullptr ||
                           widget == RecordsAccess::HolderOf(RecordsAccess::SparesOf(game)));
               });
    }

    Game game;
};

// What a player or a screen reader can tell of a window's controls, in their stacking order, and
// where the focus goes. What the screen reader is asked comes last: asking a field for its
// lines makes its list.
QStringList Describe(QWidget& window) {
    QStringList lines;
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        const QRect place = control->geometry();
        lines << QStringLiteral(
                     "%1 '%2' %3,%4 %5x%6 shown %7 enabled %8 policy %9 font %10 "
                     "widgets %11")
                     .arg(QString::fromLatin1(control->metaObject()->className()),
                          control->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(control->isVisible())
                     .arg(control->isEnabled())
                     .arg(control->focusPolicy())
                     .arg(control->font().toString())
                     .arg(control->findChildren<QWidget*>().size());
    }
    QStringList chain;
    for (QWidget* next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        chain << QString::number(controls.indexOf(next));
    }
    lines << "chain " + chain.join(' ')
          << "focus " + QString::number(controls.indexOf(window.focusWidget()));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&window);
    for (int index = 0; index < reader->childCount(); ++index) {
        QAccessibleInterface* child = reader->child(index);
        const QAccessible::State state = child->state();
        lines << QStringLiteral(
                     "%1 role %2 name '%3' description '%4' value '%5' focusable %6 "
                     "focused %7 invisible %8 expandable %9 children %10")
                     .arg(controls.indexOf(qobject_cast<QWidget*>(child->object())))
                     .arg(child->role())
                     .arg(child->text(QAccessible::Name), child->text(QAccessible::Description),
                          child->text(QAccessible::Value))
                     .arg(state.focusable)
                     .arg(state.focused)
                     .arg(state.invisible)
                     .arg(state.expandable)
                     .arg(child->childCount());
    }
    return lines;
}

// A window's pixels and description as the active window.
struct Look {
    QImage pixels;
    QStringList description;
};

Look LookAt(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return {};
    }
    return {window.grab().toImage(), Describe(window)};
}

QList<LockedComboBox*> FieldsOf(const QWidget& window) {
    return window.findChildren<LockedComboBox*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

class WindowLifetimeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        InstallLooks(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        InstallAccessibility();
        before_ = CountWidgets();
    }
    // Whatever a test built, the program's end takes every widget with it.
    void cleanup() { QCOMPARE(CountWidgets(), before_); }

    void openingAndClosingAWindowLeavesNoWidget_data();
    void openingAndClosingAWindowLeavesNoWidget();
    void wholePassesLeaveNoWidget();
    void closingTheMainWindowTakesEveryWindow();
    void aWindowOnSpareFieldsIsTheTwinOfANewOne();
    void fieldsThePlayerTouchedAreNotHeld();

  private:
    WidgetCount before_;
};

void WindowLifetimeTest::openingAndClosingAWindowLeavesNoWidget_data() {
    QTest::addColumn<SecondaryWindow>("window");
    for (const designs::SecondaryWindowDesign& design : designs::kSecondaryWindowDesigns) {
        QTest::newRow(std::string(design.name).c_str()) << design.window;
    }
}

void WindowLifetimeTest::openingAndClosingAWindowLeavesNoWidget() {
    QFETCH(SecondaryWindow, window);
    const int rounds = FromEnvironment("KVARCELOT_LIFETIME_ROUNDS", kDefaultRounds);
    Screen screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen.game.Window()));
    // The catalogue buttons come with a level; its selection creates both catalogue windows,
    // hidden, and they stay so.
    screen.Press(MainControl::StartGame);
    screen.Press(MainControl::LevelButton1);
    screen.Press(MainControl::StartButton1);
    QVERIFY(screen.Button(ButtonOf(window))->isVisible());
    if (screen.WindowOf(window) != nullptr) {
        screen.Press(ButtonOf(window));
        Close(screen.WindowOf(window), 0);
    }
    const WidgetCount closed = screen.Count();
    std::optional<WidgetCount> open;
    for (int round = 1; round <= rounds; ++round) {
        screen.Press(ButtonOf(window));
        QPointer<QWidget> widget = screen.WindowOf(window);
        QVERIFY2(widget != nullptr && widget->isVisible(), qPrintable(QString::number(round)));
        // A window that a tick changed is closed as readily as an untouched one.
        if (auto* catalogue = dynamic_cast<CatalogueWindow*>(widget.data())) {
            const ItemRef item{Catalogue::CategoriesOf(window)[round % 4],
                               round % kRowsPerCategory + 1};
            Click(BoxOf(*catalogue, item));
            QVERIFY(BoxOf(*catalogue, item)->isChecked());
        }
        if (round % kPaintEvery == 1) {
            Paint();
        }
        const WidgetCount now = screen.Count();
        if (!open) {
            open = now;
            QVERIFY2(open->all > closed.all && open->topLevel > closed.topLevel,
                     Print(*open).c_str());
        }
        QVERIFY2(now == *open, ("round " + std::to_string(round) + ": " + Print(now) + " open, " +
                                Print(*open) + " the first time")
                                   .c_str());

        Close(widget, round);
        QCOMPARE(RecordsAccess::ControllerOf(screen.game).Registry().StateOf(window),
                 SlotState::Absent);
        QVERIFY(screen.WindowOf(window) == nullptr);
        const WidgetCount after = screen.Count();
        QVERIFY2(widget.isNull(), qPrintable(QString::number(round)));
        QVERIFY2(screen.HoldsAtMostOneWindowsWorth(), qPrintable(QString::number(round)));
        QVERIFY2(after == closed, ("round " + std::to_string(round) + ": " + Print(after) +
                                   " after closing, " + Print(closed) + " before")
                                      .c_str());
    }
    std::cout << QTest::currentDataTag() << ", " << rounds << " rounds: " << Print(closed)
              << " before, " << Print(*open) << " while open, " << Print(screen.Count()) << " after"
              << std::endl;
}

// Passes through the five levels as the help text tells them: both catalogue windows opened,
// one tick per category, both closed, then Done; Help and About opened and closed on the way.
void WindowLifetimeTest::wholePassesLeaveNoWidget() {
    const int passes = FromEnvironment("KVARCELOT_LIFETIME_PASSES", kDefaultPasses);
    Screen screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen.game.Window()));
    const WidgetCount start = screen.Count();
    int closes = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        screen.Press(MainControl::StartGame);
        for (int level = 1; level <= kLevelCount; ++level) {
            const LevelDefinition& definition = LevelTable::Level(level);
            screen.Press(definition.levelButton);
            screen.Press(definition.startButton);
            for (SecondaryWindow which : kCatalogueWindows) {
                screen.Press(ButtonOf(which));
                auto* window = dynamic_cast<CatalogueWindow*>(screen.WindowOf(which));
                QVERIFY(window != nullptr && window->isVisible());
                for (int category : Catalogue::CategoriesOf(which)) {
                    Click(BoxOf(*window, {category, BestRow(level, category)}));
                }
            }
            Paint();
            const SecondaryWindow info =
                level % 2 == 0 ? SecondaryWindow::Help : SecondaryWindow::About;
            screen.Press(ButtonOf(info));
            for (SecondaryWindow which :
                 {SecondaryWindow::Equipment, SecondaryWindow::SystemUnit, info}) {
                QPointer<QWidget> window = screen.WindowOf(which);
                Close(window, closes++);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(window.isNull());
                QVERIFY(screen.HoldsAtMostOneWindowsWorth());
            }
            QCOMPARE(screen.Total(), QString::number(1000 * level));
            // The first Done of a later pass only turns the counter over; the next one acts.
            const std::optional<MainControl> next =
                level < kLevelCount ? std::optional(LevelTable::Level(level + 1).levelButton)
                                    : std::nullopt;
            for (int press = 0; press < 2; ++press) {
                screen.Press(MainControl::DoneButton);
                if (next ? screen.Button(*next)->isEnabled()
                         : !screen.Button(MainControl::DoneButton)->isVisible()) {
                    break;
                }
            }
            QVERIFY2(next ? screen.Button(*next)->isEnabled() : screen.Total() == "0",
                     qPrintable(QStringLiteral("pass %1, level %2").arg(pass).arg(level)));
        }
    }
    const WidgetCount end = screen.Count();
    std::cout << passes << " passes: " << Print(start) << " before, " << Print(end) << " after"
              << std::endl;
    QCOMPARE(end, start);
}

// Windows shown and hidden alike go with the main window.
void WindowLifetimeTest::closingTheMainWindowTakesEveryWindow() {
    Screen screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen.game.Window()));
    const WidgetCount start = screen.Count();
    screen.Press(MainControl::StartGame);
    screen.Press(MainControl::LevelButton1);  // both catalogue windows created, hidden
    screen.Press(MainControl::StartButton1);
    screen.Press(MainControl::EquipmentButton);
    screen.Press(MainControl::HelpButton);
    screen.Press(MainControl::AboutButton);
    std::vector<QPointer<QWidget>> windows;
    for (const designs::SecondaryWindowDesign& design : designs::kSecondaryWindowDesigns) {
        QVERIFY(screen.WindowOf(design.window) != nullptr);
        windows.emplace_back(screen.WindowOf(design.window));
    }
    QVERIFY(!screen.WindowOf(SecondaryWindow::SystemUnit)->isVisible());

    screen.game.Window().close();
    const WidgetCount end = screen.Count();
    for (const QPointer<QWidget>& window : windows) {
        QVERIFY(window.isNull());
    }
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        QVERIFY2(!widget->isVisible(), qPrintable(widget->windowTitle()));
    }
    QCOMPARE(end, start);
}

// The "Оборудование" window after both windows of a level left, on fields of both: drawn,
// stacked, chained and read as one built anew from the same state.
void WindowLifetimeTest::aWindowOnSpareFieldsIsTheTwinOfANewOne() {
    Screen screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen.game.Window()));
    screen.Press(MainControl::StartGame);
    screen.Press(MainControl::LevelButton1);
    screen.Press(MainControl::StartButton1);
    for (SecondaryWindow which : kCatalogueWindows) {
        screen.Press(ButtonOf(which));
        QVERIFY(QTest::qWaitForWindowExposed(screen.WindowOf(which)));
        Close(screen.WindowOf(which), 0);
    }
    QCOMPARE(SpareWidgets(screen.game).size(), MostFieldsOfAWindow() + 1);
    const QList<QWidget*> spare = SpareWidgets(screen.game);

    screen.Press(MainControl::EquipmentButton);
    QWidget& opened = *screen.WindowOf(SecondaryWindow::Equipment);
    QVERIFY(QTest::qWaitForWindowExposed(&opened));
    const QList<LockedComboBox*> fields = FieldsOf(opened);
    QVERIFY(std::ranges::all_of(fields, [&](QWidget* field) { return spare.contains(field); }));
    QCOMPARE(SpareWidgets(screen.game).size(), spare.size() - fields.size());

    QWidget home;
    SpareFields none(0, home);  // the twin makes every field anew
    CatalogueWindow twin(
        *RecordsAccess::ControllerOf(screen.game)
             .Registry()
             .Find(SecondaryWindow::Equipment)
             ->catalogue,
        [](Input) {}, none);
    twin.setAttribute(Qt::WA_QuitOnClose, false);
    twin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&twin));
    const Look reused = LookAt(opened);
    const Look anew = LookAt(twin);
    QVERIFY(!reused.pixels.isNull() && !anew.pixels.isNull());
    QCOMPARE(reused.pixels, anew.pixels);
    QCOMPARE(reused.description, anew.description);
}

// A field whose list was opened, that had the focus or was pointed at stays with its window and
// goes with it; every other field is held.
void WindowLifetimeTest::fieldsThePlayerTouchedAreNotHeld() {
    Screen screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen.game.Window()));
    screen.Press(MainControl::StartGame);
    screen.Press(MainControl::LevelButton1);
    screen.Press(MainControl::StartButton1);
    screen.Press(MainControl::SystemUnitButton);
    auto* window = dynamic_cast<CatalogueWindow*>(screen.WindowOf(SecondaryWindow::SystemUnit));
    QVERIFY(window != nullptr && QTest::qWaitForWindowActive(window));
    const int category = Catalogue::CategoriesOf(SecondaryWindow::SystemUnit).front();
    LockedComboBox* opened = FieldOf(*window, {category, 1});
    LockedComboBox* focused = FieldOf(*window, {category, 2});
    LockedComboBox* pointed = FieldOf(*window, {category, 3});
    opened->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(opened->view()->window()));
    opened->hidePopup();
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());
    BoxOf(*window, {category, 1})->setFocus(Qt::TabFocusReason);
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), pointed->mapToGlobal(QPointF(4, 4)));
    QCoreApplication::sendEvent(pointed, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(pointed, &leave);
    const QList<LockedComboBox*> touched{opened, focused, pointed};
    const QList<QPointer<LockedComboBox>> watched(touched.begin(), touched.end());
    const QList<LockedComboBox*> fields = FieldsOf(*window);

    Close(window, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(std::ranges::all_of(watched, &QPointer<LockedComboBox>::isNull));
    const QList<QWidget*> spare = SpareWidgets(screen.game);
    QCOMPARE(spare.size(), fields.size() - touched.size() + 1);
    for (LockedComboBox* field : fields) {
        QVERIFY(touched.contains(field) || spare.contains(field));
    }
}

}  // namespace kvarcelot::ui

QTEST_MAIN(kvarcelot::ui::WindowLifetimeTest)
#include "window_lifetime_test.moc"
