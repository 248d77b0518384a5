/*
 * Opens each catalogue window over a real quiz controller and checks its layout, drawing, names,
 * mouse, keyboard and screen reader behaviour. Most tests build a Fixture, whose callback passes
 * the window's input to the controller, counts what the record took and then redraws the window.
 * Expected values come from two places: geometry and tab order are written out here in twips and
 * rows, while captions, brands and list lines are read from Catalogue. Controls are looked up by
 * accessible name or caption, so a wrong name ends the run instead of failing one check. Tests
 * that click, type or follow the focus call Show() first, as those need an active window.
 */
#include "catalogue_window.h"
#include "accessible_widgets.h"
#include "catalogue_controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <variant>
#include <vector>

#include "catalogue.h"
#include "form_builder.h"
#include "locked_combo_box.h"
#include "looks.h"
#include "quiz_controller.h"
#include "records_access.h"
#include "score_text.h"
#include "spare_fields.h"
#include "twips.h"

namespace Catalogue = kvarcelot::Catalogue;
using kvarcelot::CatalogueWindowState;
using kvarcelot::Input;
using kvarcelot::ItemRef;
using kvarcelot::kRowsPerCategory;
using kvarcelot::QuizController;
using kvarcelot::RecordsAccess;
using kvarcelot::Score;
using kvarcelot::ScoreText;
using kvarcelot::SecondaryWindow;
using kvarcelot::TickInput;
using kvarcelot::ui::BoxOf;
using kvarcelot::ui::CatalogueWindow;
using kvarcelot::ui::FieldOf;
using kvarcelot::ui::FromUtf8;
using kvarcelot::ui::HeadingOf;
using kvarcelot::ui::LockedComboBox;
using kvarcelot::ui::Px;
using kvarcelot::ui::SpareFields;
using kvarcelot::ui::ToPixels;
using kvarcelot::ui::TwipRect;

// These let the types travel through Qt Test's data columns and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(SecondaryWindow)
Q_DECLARE_METATYPE(ItemRef)
Q_DECLARE_METATYPE(TwipRect)

namespace {

// The item state of a shown window of a game of its own, after `inputs`.
CatalogueWindowState& OpenedIn(QuizController& game, SecondaryWindow which,
                               std::initializer_list<Input> inputs = {}) {
    // The window is opened before the inputs are applied, so that the ticks meet a window the game
    // counts as open. The result refers to the game's own record and not to a copy, so the game
    // has to outlive whatever holds it.
    RecordsAccess::Open(game, which);
    for (const Input& input : inputs) {
        game.Apply(input);
    }
    return RecordsAccess::Items(game, which);
}

// One catalogue window over its own game's shown instance, as the window layer builds it, with
// an entry that applies what the window sends and redraws the window, as the program does.
struct Fixture {
    // The initialisers run in the order the members are declared, whatever their order here: the
    // controller exists before OpenedIn() uses it, and the counters and spare fields before the
    // window is built. The callback holds `this`, so a Fixture must stay where it was made and not
    // be copied or moved.
    explicit Fixture(SecondaryWindow which)
        : state(OpenedIn(controller, which)),
          window(
              state, [this](Input input) { OnInput(input); }, none) {}

    // Stands in for the program between window and quiz. Each input is counted and applied, but a
    // pick is counted only when the tick changed the record. A second tick of {3, 3}, for example,
    // takes `inputs` from 1 to 2 and leaves `picks` at 1.
    void OnInput(Input input) {
        ++inputs;
        const auto* tick = std::get_if<TickInput>(&input);
        // Has to be read before Apply(), which may set the tick; read afterwards, a repeated tick
        // could not be told from a new one.
        const bool wasTicked = tick != nullptr && state.IsTicked(tick->item);
        controller.Apply(input);
        if (tick != nullptr && !wasTicked && state.IsTicked(tick->item)) {
            ++picks;
            // Taken inside the callback, so a test can tell that the total already held the pick
            // at that moment, and not merely by the end of the click.
            totalsSeenAfterPick.push_back(controller.State().total);
        }
        // Runs after refused inputs too. Qt has already toggled the box by the time its click
        // arrives, and only the redraw brings the box back to what the record says.
        window.Refresh();
    }

    // Waits for the window to be active and not just exposed: QApplication::focusWidget() is null
    // while no window of the program is active, and the keyboard tests start from it.
    void Show() {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    QCheckBox* Box(ItemRef item) const { return BoxOf(window, item); }
    Score Total() const { return controller.State().total; }

    // Stays ahead of `state`, which refers into it, and of `window`, which is built over that
    // state. Destruction runs the other way, so the window goes first, while all it refers to
    // still exists.
    QuizController controller;
    // The game's own record, which the tests write scores into behind its back, as a level would.
    CatalogueWindowState& state;
    // Everything the window sent, taken or refused. Comparing it with `picks` tells a click that
    // never left the window from one the quiz turned down.
    int inputs = 0;
    int picks = 0;  // ticks that the game took
    std::vector<Score> totalsSeenAfterPick;
    QWidget home;
    SpareFields none{0, home};  // every field made anew
    CatalogueWindow window;
};

QString CaptionOf(int category) {
    return FromUtf8(Catalogue::Category(category).caption);
}
QString BrandOf(ItemRef item) {
    return FromUtf8(Catalogue::Item(item).brandText);
}

// The expected lines come straight from the catalogue and in its order, so the tests compare
// position by position.
QStringList ListLinesOf(ItemRef item) {
    QStringList lines;
    for (std::string_view line : Catalogue::Item(item).listLines()) {
        lines.append(FromUtf8(line));
    }
    return lines;
}

// A real click as the window system delivers it, routed by position through the window.
void ClickOn(QWidget* control) {
    // The click goes to the native window, and Qt finds the widget under the point, as it does for
    // a player. windowHandle() is null until the native window exists, so the fixture must be
    // shown first. The centre is a sound target although box and field overlap: it lies about 127
    // twips into the box, and the field starts at 240.
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

// Sends two complete clicks in quick succession, the second one marked by Qt as a double click.
void DoubleClickOn(QWidget* control) {
    QWidget* window = control->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       control->mapTo(window, control->rect().center()));
}

// Lists the window's items category by category, with rows counted from 1 as in the catalogue.
// With ten rows a category this gives 40 items for the equipment window and 60 for the system
// unit.
std::vector<ItemRef> ItemsOf(SecondaryWindow which) {
    std::vector<ItemRef> items;
    for (int category : Catalogue::CategoriesOf(which)) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            items.push_back({category, row});
        }
    }
    return items;
}

// The tab order as the design lists it: runs of boxes or fields of one category.
enum class Kind { Box, Field };
// One place in the tab order: the box or the field of one item. Every item therefore appears twice
// in a full order, once for each kind.
struct Stop {
    Kind kind;
    ItemRef item;
};
// The rows are added in the order given, which is the order in which Tab is expected to reach
// them.
void Append(std::vector<Stop>& order, Kind kind, int category, std::initializer_list<int> rows) {
    for (int row : rows) {
        order.push_back({kind, {category, row}});
    }
}
// With `auto` these become std::initializer_list<int>, the type Append() takes. At namespace scope
// the arrays behind them last for the whole run, so handing them around leaves nothing dangling.
constexpr auto kUp = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr auto kDown = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// Starts at the box of row 9, and the box of row 10 in category 1 comes last of all. The count is
// 9 boxes and 10 fields, then 3 categories of 20 stops, then that last box: 80 stops for 40 items.
// Position 9 is the field {1, 9}, which the opening focus test relies on.
std::vector<Stop> EquipmentTabOrder() {
    std::vector<Stop> order;
    Append(order, Kind::Box, 1, {9, 8, 7, 6, 5, 4, 3, 2, 1});
    Append(order, Kind::Field, 1, {9, 8, 7, 6, 5, 4, 3, 2, 1});
    Append(order, Kind::Field, 1, {10});
    for (int category : {2, 3, 4}) {
        Append(order, Kind::Field, category, kUp);
        Append(order, Kind::Box, category, kUp);
    }
    Append(order, Kind::Box, 1, {10});
    return order;
}

// Starts at the field {5, 1} and ends at the field {5, 6}, which is left out of the first run. The
// count is 9 + 10 + 3 × 20 + 20 + 20 + 1 = 120 stops for 60 items.
std::vector<Stop> SystemUnitTabOrder() {
    std::vector<Stop> order;
    Append(order, Kind::Field, 5, {1, 2, 3, 4, 5, 7, 8, 9, 10});
    Append(order, Kind::Box, 5, kUp);
    for (int category : {6, 7, 8}) {
        Append(order, Kind::Box, category, kDown);
        Append(order, Kind::Field, category, kDown);
    }
    // The uneven runs here and for category 10 are part of the expected order: row 3 comes before
    // row 4 here, and row 1 comes between 9 and 8 there. Sorting them would make
    // tabWalksTheDesignedOrder fail.
    Append(order, Kind::Box, 9, {10, 9, 8, 7, 6, 5, 3, 4, 2, 1});
    Append(order, Kind::Field, 9, kDown);
    Append(order, Kind::Box, 10, {10, 9, 1, 8, 5, 6, 4, 3, 2, 7});
    Append(order, Kind::Field, 10, kDown);
    Append(order, Kind::Field, 5, {6});
    return order;
}

std::vector<Stop> TabOrderOf(SecondaryWindow which) {
    return which == SecondaryWindow::Equipment ? EquipmentTabOrder() : SystemUnitTabOrder();
}

// Never returns null, since BoxOf() and FieldOf() end the run when the window lacks the control. A
// comparison with a null focus widget therefore fails as it should.
QWidget* ControlAt(const CatalogueWindow& window, Stop stop) {
    if (stop.kind == Kind::Box) {
        return BoxOf(window, stop.item);
    }
    return FieldOf(window, stop.item);
}

// Boxes and fields carry their product's name, which makes a failure readable.
QString Describe(QWidget* widget) {
    // No widget may have the focus at all, for instance when the window is not active, and the
    // failure message still has to be built.
    if (widget == nullptr) {
        return QStringLiteral("nothing");
    }
    return widget->accessibleName().isEmpty()
               ? QString::fromLatin1(widget->metaObject()->className())
               : widget->accessibleName();
}

}  // namespace

class CatalogueWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before all the tests, so that every window here is built with the program's looks
    // and accessibility already installed.
    void initTestCase() {
        kvarcelot::ui::InstallLooks(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        kvarcelot::ui::InstallAccessibility();
    }

    // Qt Test runs the private slots in this order. A slot ending in _data is no test: it is
    // called first to supply the rows for the slot of the same name without the ending, so the two
    // must be renamed together.
    void windowsOpenWithTheirDesignedFrame_data();
    void windowsOpenWithTheirDesignedFrame();
    void rowsStandInTheirColumns_data();
    void rowsStandInTheirColumns();
    void everyRowHasAFieldBesideItsBox();
    void everySquareFitsCentredInItsBox();
    void framesAreDrawnWithBrokenTopEdges_data();
    void framesAreDrawnWithBrokenTopEdges();
    void headingsShowTheCategoryCaptions_data();
    void headingsShowTheCategoryCaptions();
    void headingsAndFramesFollowTheSystemColours();
    void fieldsAndBoxesShowTheirProducts();
    void tickByMouseAddsTheScoreAndLocksTheCategory_data();
    void tickByMouseAddsTheScoreAndLocksTheCategory();
    void lockedBoxesIgnoreClicks();
    void everyScreenReaderActionOnABoxIsAClick_data();
    void everyScreenReaderActionOnABoxIsAClick();
    void screenReadersNameEveryBoxAndField_data();
    void screenReadersNameEveryBoxAndField();
    void doubleClickAddsOnce();
    void spaceBarTicks();
    void choosingAListLineChangesNothing();
    void aFieldsListIsFilledWhenItFirstOpens();
    void windowOverTickedStateShowsTheTicks();
    void refreshPutsBackWhatTheStateSays();
    void aClickOnABoxIsATickTheQuizDecides_data();
    void aClickOnABoxIsATickTheQuizDecides();
    void tabWalksTheDesignedOrder_data();
    void tabWalksTheDesignedOrder();
    void tabSkipsLockedBoxes();
    void windowOpensWithFocusOnTheFirstControlOfItsOrder_data();
    void windowOpensWithFocusOnTheFirstControlOfItsOrder();
    void resizingMovesNothing();
};

void CatalogueWindowTest::windowsOpenWithTheirDesignedFrame_data() {
    QTest::addColumn<SecondaryWindow>("which");
    QTest::addColumn<QRect>("client");  // twips
    QTest::newRow("equipment") << SecondaryWindow::Equipment << QRect(450, 4710, 11295, 4095);
    QTest::newRow("system unit") << SecondaryWindow::SystemUnit << QRect(450, 2550, 11310, 6345);
}

void CatalogueWindowTest::windowsOpenWithTheirDesignedFrame() {
    QFETCH(SecondaryWindow, which);
    QFETCH(QRect, client);
    Fixture fixture(which);
    const CatalogueWindow& window = fixture.window;

    // The QRect only carries four twip numbers here. They are read back by width() and height(),
    // because QRect's right() and bottom() are one less than the sum: 450 + 11295 would come back
    // as 11744.
    QCOMPARE(window.geometry(),
             ToPixels({client.left(), client.top(), client.width(), client.height()}));
    QVERIFY(window.autoFillBackground());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(window.isWindow());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void CatalogueWindowTest::rowsStandInTheirColumns_data() {
    QTest::addColumn<SecondaryWindow>("which");
    QTest::addColumn<ItemRef>("item");
    QTest::addColumn<TwipRect>("box");
    QTest::addColumn<TwipRect>("field");
    const auto equipment = SecondaryWindow::Equipment;
    const auto systemUnit = SecondaryWindow::SystemUnit;
    // Only what differs between rows is passed in. Box and field share their top, the box is
    // always 255 twips wide and the field always 2295 by 315. "monitors 3" thus expects the box
    // {240, 1080, 255, 315} beside the field {480, 1080, 2295, 315}.
    auto row = [](const char* name, SecondaryWindow which, ItemRef item, int boxLeft, int top,
                  int boxHeight, int fieldLeft) {
        QTest::newRow(name) << which << item << TwipRect{boxLeft, top, 255, boxHeight}
                            << TwipRect{fieldLeft, top, 2295, 315};
    };
    // In categories 1 to 8 the rows stand 360 twips apart, beginning at 360, so the top is 360
    // times the row: 1080 for row 3 and 3600 for row 10. Columns are 2760 twips apart: 240, 3000,
    // 5760 and 8520.
    row("monitors 1", equipment, {1, 1}, 240, 360, 255, 480);
    row("monitors 3, taller box", equipment, {1, 3}, 240, 1080, 315, 480);
    row("monitors 10", equipment, {1, 10}, 240, 3600, 255, 480);
    row("printers 3, taller box", equipment, {2, 3}, 3000, 1080, 315, 3240);
    row("printers 10", equipment, {2, 10}, 3000, 3600, 255, 3240);
    row("keyboards 3, taller box", equipment, {3, 3}, 5760, 1080, 315, 6000);
    row("keyboards 4", equipment, {3, 4}, 5760, 1440, 255, 6000);
    row("modems 3, taller box", equipment, {4, 3}, 8520, 1080, 315, 8760);
    row("modems 7", equipment, {4, 7}, 8520, 2520, 255, 8760);
    row("processors 1", systemUnit, {5, 1}, 240, 360, 255, 480);
    row("processors 3", systemUnit, {5, 3}, 240, 1080, 255, 480);
    row("processors 4, lower box", systemUnit, {5, 4}, 240, 1440, 195, 480);
    row("memory 4, lower box", systemUnit, {6, 4}, 3000, 1440, 195, 3240);
    row("motherboards 4, lower box", systemUnit, {7, 4}, 5760, 1440, 195, 6000);
    row("video cards 4", systemUnit, {8, 4}, 8520, 1440, 255, 8760);
    row("video cards 10", systemUnit, {8, 10}, 8520, 3600, 255, 8760);
    // Categories 9 and 10 spread over two columns of five rows. Rows 1 to 5 begin at 4440 and go
    // down by 360, so row 4 is at 4440 + 1080 = 5520; row 6 starts again at 4440 in the next
    // column, and row 10 ends level with row 5 at 5880.
    row("disks 1", systemUnit, {9, 1}, 240, 4440, 255, 480);
    row("disks 4, lower box", systemUnit, {9, 4}, 240, 5520, 195, 480);
    row("disks 5", systemUnit, {9, 5}, 240, 5880, 255, 480);
    row("disks 6, right column", systemUnit, {9, 6}, 3000, 4440, 255, 3240);
    row("disks 10", systemUnit, {9, 10}, 3000, 5880, 255, 3240);
    row("network 1", systemUnit, {10, 1}, 5760, 4440, 255, 6000);
    row("network 4", systemUnit, {10, 4}, 5760, 5520, 255, 6000);
    row("network 5", systemUnit, {10, 5}, 5760, 5880, 255, 6000);
    row("network 6, right column, lower box", systemUnit, {10, 6}, 8520, 4440, 195, 8760);
    row("network 7", systemUnit, {10, 7}, 8520, 4800, 255, 8760);
    row("network 10", systemUnit, {10, 10}, 8520, 5880, 255, 8760);
}

void CatalogueWindowTest::rowsStandInTheirColumns() {
    QFETCH(SecondaryWindow, which);
    QFETCH(ItemRef, item);
    QFETCH(TwipRect, box);
    QFETCH(TwipRect, field);
    Fixture fixture(which);

    QCOMPARE(BoxOf(fixture.window, item)->geometry(), ToPixels(box));
    QCOMPARE(FieldOf(fixture.window, item)->geometry(), ToPixels(field));
}

// Covers all rows of both windows by the rules they share, where rowsStandInTheirColumns checks
// chosen rows against exact numbers. A box's height is left out, as it varies from row to row.
void CatalogueWindowTest::everyRowHasAFieldBesideItsBox() {
    for (SecondaryWindow which : kvarcelot::kCatalogueWindows) {
        Fixture fixture(which);
        const QRect client = fixture.window.rect();
        for (ItemRef item : ItemsOf(which)) {
            const QRect box = BoxOf(fixture.window, item)->geometry();
            const QRect field = FieldOf(fixture.window, item)->geometry();
            QCOMPARE(box.top(), field.top());
            QCOMPARE(box.width(), Px(255));
            QCOMPARE(field.size(), QSize(Px(2295), Px(315)));
            // The field starts 240 twips after the box, which is 255 wide, so the two overlap by
            // 15 twips by design.
            QCOMPARE(field.left() - box.left(), Px(240));
            QVERIFY(client.contains(box) && client.contains(field));
            QCOMPARE(BoxOf(fixture.window, item)->parentWidget(), &fixture.window);
        }
    }
}

void CatalogueWindowTest::everySquareFitsCentredInItsBox() {
    for (SecondaryWindow which : kvarcelot::kCatalogueWindows) {
        Fixture fixture(which);
        for (ItemRef item : ItemsOf(which)) {
            QCheckBox* box = BoxOf(fixture.window, item);
            QStyleOptionButton option;
            option.initFrom(box);
            // Asks the style where it would draw the square, with the box's own size and state
            // filled in by initFrom(). The square's place depends on the installed style, so it is
            // not written down here.
            const QRect square =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const QString where = QStringLiteral("%1 row %2").arg(item.category).arg(item.row);
            QVERIFY2(box->rect().contains(square), qPrintable(where));
            // QRect::bottom() is the last row inside the square, hence the extra 1 below. A
            // difference of one pixel is allowed because an odd remainder cannot be split: a
            // 13-pixel square in an 18-pixel box leaves 5, as 2 above (rows 2 to 14) and 3 below.
            const int above = square.top();
            const int below = box->height() - 1 - square.bottom();
            QVERIFY2(qAbs(above - below) <= 1, qPrintable(where));
        }
    }
}

void CatalogueWindowTest::framesAreDrawnWithBrokenTopEdges_data() {
    QTest::addColumn<SecondaryWindow>("which");
    QTest::addColumn<QList<int>>("frame");  // left, right, top, bottom, gap left, gap right
    const auto equipment = SecondaryWindow::Equipment;
    const auto systemUnit = SecondaryWindow::SystemUnit;
    // Neighbouring frames share an edge: 2880 is the right side of the monitors and the left side
    // of the printers. The gaps differ from frame to frame, as each is set for its own heading.
    QTest::newRow("monitors") << equipment << QList<int>{120, 2880, 120, 3960, 840, 1920};
    QTest::newRow("printers") << equipment << QList<int>{2880, 5640, 120, 3960, 3600, 4680};
    QTest::newRow("keyboards") << equipment << QList<int>{5640, 8400, 120, 3960, 6240, 7560};
    QTest::newRow("modems") << equipment << QList<int>{8400, 11160, 120, 3960, 9240, 10200};
    QTest::newRow("processors") << systemUnit << QList<int>{120, 2880, 120, 3960, 720, 2040};
    QTest::newRow("memory") << systemUnit << QList<int>{2880, 5640, 120, 3960, 3240, 5400};
    QTest::newRow("motherboards") << systemUnit << QList<int>{5640, 8400, 120, 3960, 6000, 8040};
    QTest::newRow("video cards") << systemUnit << QList<int>{8400, 11160, 120, 3960, 9240, 10320};
    QTest::newRow("disks") << systemUnit << QList<int>{120, 5640, 4200, 6240, 2160, 3600};
    QTest::newRow("network") << systemUnit << QList<int>{5640, 11160, 4200, 6240, 7560, 9120};
}

void CatalogueWindowTest::framesAreDrawnWithBrokenTopEdges() {
    QFETCH(SecondaryWindow, which);
    QFETCH(QList<int>, frame);
    Fixture fixture(which);
    // Without the headings the whole gap in the top edge shows.
    for (int category : Catalogue::CategoriesOf(which)) {
        HeadingOf(fixture.window, category)->hide();
    }
    // grab() renders the widget into a pixmap by itself, so the window need not be on screen.
    const QImage image = fixture.window.grab().toImage();
    const QRgb line = kvarcelot::ui::SystemColourValue(8).rgb();
    const QRgb background = QColor(Qt::white).rgb();
    const int left = Px(frame[0]), right = Px(frame[1]), top = Px(frame[2]);
    const int bottom = Px(frame[3]), gapLeft = Px(frame[4]), gapRight = Px(frame[5]);

    // Both ends are part of the frame, and the pixels at gapLeft and gapRight still belong to the
    // line; only those strictly between are background. The rows just outside the top and bottom
    // edges must be white, which proves that the lines there are no thicker outwards.
    for (int x = left; x <= right; ++x) {
        const bool inGap = x > gapLeft && x < gapRight;
        QCOMPARE(image.pixel(x, top), inGap ? background : line);
        QCOMPARE(image.pixel(x, bottom), line);
        QCOMPARE(image.pixel(x, top - 1), background);
        QCOMPARE(image.pixel(x, bottom + 1), background);
    }
    for (int y = top; y <= bottom; ++y) {
        QCOMPARE(image.pixel(left, y), line);
        QCOMPARE(image.pixel(right, y), line);
        // The top and bottom rows are left out, because the pixels next to the corners there
        // belong to the horizontal edges and have the line's colour.
        if (y > top && y < bottom) {
            QCOMPARE(image.pixel(left + 1, y), background);
            QCOMPARE(image.pixel(right - 1, y), background);
        }
    }
}

void CatalogueWindowTest::headingsShowTheCategoryCaptions_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<TwipRect>("box");
    QTest::newRow("monitors") << 1 << TwipRect{960, 0, 975, 255};
    QTest::newRow("printers") << 2 << TwipRect{3720, 0, 975, 255};
    QTest::newRow("keyboards") << 3 << TwipRect{6360, 0, 1095, 255};
    QTest::newRow("modems") << 4 << TwipRect{9360, 0, 855, 255};
    QTest::newRow("processors") << 5 << TwipRect{840, 0, 1215, 255};
    QTest::newRow("memory") << 6 << TwipRect{3360, 0, 1935, 255};
    QTest::newRow("motherboards") << 7 << TwipRect{6120, 0, 1815, 255};
    QTest::newRow("video cards") << 8 << TwipRect{9240, 0, 1095, 255};
    QTest::newRow("disks") << 9 << TwipRect{2160, 4080, 1455, 255};
    QTest::newRow("network") << 10 << TwipRect{7680, 4080, 1455, 255};
}

void CatalogueWindowTest::headingsShowTheCategoryCaptions() {
    QFETCH(int, category);
    QFETCH(TwipRect, box);
    // The window follows from the category, so the rows need no window column.
    Fixture fixture(Catalogue::WindowOf(category));
    const QLabel* heading = HeadingOf(fixture.window, category);

    QCOMPARE(heading->text(), CaptionOf(category));
    QCOMPARE(heading->textFormat(), Qt::PlainText);
    QCOMPARE(heading->geometry(), ToPixels(box));
    QCOMPARE(heading->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The heading lies across the frame's top edge, which runs at 120 twips through a box from 0
    // to 255, and its white fill hides any line beneath it. The monitors' heading needs that: it
    // ends at 960 + 975 = 1935, and the line resumes at 1920.
    QVERIFY(heading->autoFillBackground());
    QCOMPARE(heading->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->font().pixelSize(), 11);
    QCOMPARE(heading->focusPolicy(), Qt::NoFocus);
    // The caption fits its box in one line.
    QVERIFY(heading->fontMetrics().horizontalAdvance(heading->text()) <= heading->width());
}

void CatalogueWindowTest::headingsAndFramesFollowTheSystemColours() {
    // A desktop whose button text and window text are not black tells the colours apart.
    const QPalette original = QApplication::palette();
    QPalette desktop = original;
    desktop.setColor(QPalette::ButtonText, QColor(0x80, 0x20, 0x40));
    desktop.setColor(QPalette::WindowText, QColor(0x20, 0x40, 0x80));
    // Set before the fixture is made, so that the window takes its colours from this palette while
    // it is built.
    QApplication::setPalette(desktop);
    {
        // The inner block destroys the window before the original palette comes back, so it is
        // never repainted in between.
        Fixture fixture(SecondaryWindow::SystemUnit);
        for (int category : Catalogue::CategoriesOf(SecondaryWindow::SystemUnit)) {
            // The heading of category 5 stays black on any desktop, while the others take the
            // button text colour. Neither of the two colours set above is black, so the cases
            // cannot pass for one another.
            const QColor expected = category == 5 ? QColor(Qt::black) : QColor(0x80, 0x20, 0x40);
            QCOMPARE(HeadingOf(fixture.window, category)->palette().color(QPalette::WindowText),
                     expected);
        }
        const QImage image = fixture.window.grab().toImage();
        // This point lies on the left edge of the processors' frame, at x 120 and between its top
        // at 120 and its bottom at 3960. The frame follows the window text colour, not the button
        // text colour of the headings.
        QCOMPARE(QColor(image.pixel(Px(120), Px(2000))), QColor(0x20, 0x40, 0x80));
    }
    QApplication::setPalette(original);
}

void CatalogueWindowTest::fieldsAndBoxesShowTheirProducts() {
    for (SecondaryWindow which : kvarcelot::kCatalogueWindows) {
        Fixture fixture(which);
        for (ItemRef item : ItemsOf(which)) {
            const QString where = QStringLiteral("%1 row %2").arg(item.category).arg(item.row);
            const QCheckBox* box = BoxOf(fixture.window, item);
            const LockedComboBox* field = FieldOf(fixture.window, item);
            const QStringList lines = ListLinesOf(item);

            // The product's name stands in the field beside the box. The box has no caption of its
            // own, so its accessible name and description carry the words for screen readers.
            QVERIFY2(box->text().isEmpty(), qPrintable(where));
            QCOMPARE(box->accessibleName(), QStringLiteral("%1, %2: %3")
                                                .arg(CaptionOf(item.category))
                                                .arg(item.row)
                                                .arg(BrandOf(item)));
            QCOMPARE(box->accessibleDescription(), lines.join(QLatin1Char('\n')));

            QCOMPARE(field->Text(), BrandOf(item));
            // The field shows the brand without any line being current: the brand is text of the
            // field's own and not a choice from its list.
            QCOMPARE(field->currentIndex(), -1);
            QCOMPARE(field->accessibleName(), box->accessibleName());
            QCOMPARE(field->LineCount(), lines.size());
            for (int i = 0; i < lines.size(); ++i) {
                QCOMPARE(field->Line(i), lines[i]);
            }
            // All lines fit into the opened list, so it needs no scrolling.
            QVERIFY2(field->maxVisibleItems() >= lines.size(), qPrintable(where));
            QCOMPARE(field->font(), fixture.window.font());
        }
    }
}

void CatalogueWindowTest::tickByMouseAddsTheScoreAndLocksTheCategory_data() {
    QTest::addColumn<SecondaryWindow>("which");
    QTest::addColumn<ItemRef>("item");
    QTest::addColumn<QString>("score");  // empty: the score the window starts with, if any
    QTest::addColumn<QString>("total");
    const auto equipment = SecondaryWindow::Equipment;
    const auto systemUnit = SecondaryWindow::SystemUnit;
    QTest::newRow("monitors 1, default score") << equipment << ItemRef{1, 1} << ""
                                               << "10";
    // A product without a score is still a full pick: the total stays 0, but the tick is taken and
    // the category locked, which the test checks for this row as for the others.
    QTest::newRow("monitors 2, no score") << equipment << ItemRef{1, 2} << ""
                                          << "0";
    QTest::newRow("printers 3, taller box") << equipment << ItemRef{2, 3} << "70"
                                            << "70";
    QTest::newRow("modems 10") << equipment << ItemRef{4, 10} << "100"
                               << "100";
    QTest::newRow("processors 4, lower box") << systemUnit << ItemRef{5, 4} << "40"
                                             << "40";
    QTest::newRow("video cards 8") << systemUnit << ItemRef{8, 8} << "90"
                                   << "90";
    QTest::newRow("disks 6, right column") << systemUnit << ItemRef{9, 6} << "30"
                                           << "30";
    QTest::newRow("network 6, lower box") << systemUnit << ItemRef{10, 6} << "20"
                                          << "20";
}

void CatalogueWindowTest::tickByMouseAddsTheScoreAndLocksTheCategory() {
    QFETCH(SecondaryWindow, which);
    QFETCH(ItemRef, item);
    QFETCH(QString, score);
    QFETCH(QString, total);
    Fixture fixture(which);
    if (!score.isEmpty()) {
        // Written into the game's record before the click, as the quiz adds whatever score the
        // record holds when the tick arrives.
        fixture.state.SetScore(item, score.toLongLong());
    }
    fixture.Show();

    ClickOn(fixture.Box(item));

    QCOMPARE(QString::fromStdString(ScoreText(fixture.Total())), total);
    // Also guards front() further down: each counted pick adds one total, so after this check the
    // list is not empty.
    QCOMPARE(fixture.picks, 1);
    QVERIFY(fixture.state.IsTicked(item));
    // With {2, 3} ticked, {2, 1} is disabled and unticked, {2, 3} is disabled and ticked, and {3,
    // 1} is still enabled. The record has to agree with the boxes on what is enabled.
    for (ItemRef other : ItemsOf(which)) {
        const bool sameCategory = other.category == item.category;
        QCOMPARE(fixture.Box(other)->isEnabled(), !sameCategory);
        QCOMPARE(fixture.Box(other)->isChecked(), other == item);
        QCOMPARE(fixture.state.IsEnabled(other), !sameCategory);
    }
    // The main window is told only once the total holds the pick.
    QCOMPARE(QString::fromStdString(ScoreText(fixture.totalsSeenAfterPick.front())), total);
}

void CatalogueWindowTest::lockedBoxesIgnoreClicks() {
    Fixture fixture(SecondaryWindow::Equipment);
    fixture.state.SetScore({3, 5}, 50);
    fixture.state.SetScore({3, 6}, 60);
    fixture.Show();
    ClickOn(fixture.Box({3, 5}));

    ClickOn(fixture.Box({3, 5}));  // the ticked one cannot be unticked
    ClickOn(fixture.Box({3, 6}));  // nor a second one ticked
    QTest::keyClick(fixture.Box({3, 5}), Qt::Key_Space);

    // Still the first score alone: taking the second box as well would give 110, and unticking the
    // first would give 0.
    QCOMPARE(fixture.Total(), Score{50});
    QCOMPARE(fixture.picks, 1);
    QCOMPARE(fixture.inputs, 1);  // a locked box sends nothing
    QVERIFY(fixture.Box({3, 5})->isChecked());
    QVERIFY(!fixture.Box({3, 6})->isChecked());
    QVERIFY(!fixture.state.IsTicked({3, 6}));
}

void CatalogueWindowTest::everyScreenReaderActionOnABoxIsAClick_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
}

// What switch access, voice control or a screen reader's "activate" does to a box is what a
// click does: the score is added, the category locked and every box drawn again from the
// record; on a locked box, or on the ticked one, it changes nothing.
void CatalogueWindowTest::everyScreenReaderActionOnABoxIsAClick() {
    QFETCH(QString, action);
    Fixture fixture(SecondaryWindow::Equipment);
    fixture.state.SetScore({3, 5}, 50);
    fixture.state.SetScore({3, 6}, 60);
    fixture.Show();
    // Reaches the box only through its accessible interface, as assistive software does, and first
    // checks that the action is on offer there.
    const auto act = [&](ItemRef item) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(fixture.Box(item));
        QVERIFY(box->actionInterface() != nullptr);
        QVERIFY(box->actionInterface()->actionNames().contains(action));
        QCOMPARE(box->role(), QAccessible::CheckBox);
        box->actionInterface()->doAction(action);
    };

    act({3, 5});
    QCOMPARE(fixture.Total(), Score{50});
    QCOMPARE(fixture.picks, 1);
    QVERIFY(fixture.Box({3, 5})->isChecked());
    QVERIFY(QAccessible::queryAccessibleInterface(fixture.Box({3, 5}))->state().checked);
    for (ItemRef other : ItemsOf(SecondaryWindow::Equipment)) {
        QCOMPARE(fixture.Box(other)->isEnabled(), other.category != 3);
        QCOMPARE(fixture.Box(other)->isChecked(), (other == ItemRef{3, 5}));
    }

    act({3, 6});  // locked
    act({3, 5});  // ticked already
    QCOMPARE(fixture.Total(), Score{50});
    // Neither of the two later actions reached the quiz, so they were stopped at the box and not
    // refused by the record.
    QCOMPARE(fixture.inputs, 1);
    QVERIFY(!fixture.Box({3, 6})->isChecked());
    QVERIFY(fixture.Box({3, 5})->isChecked());
    // A redraw shows what the record holds, which the action did not bypass.
    fixture.window.Refresh();
    QVERIFY(!fixture.Box({3, 6})->isChecked());
    QVERIFY(fixture.Box({3, 5})->isChecked());
}

void CatalogueWindowTest::screenReadersNameEveryBoxAndField_data() {
    QTest::addColumn<SecondaryWindow>("which");
    QTest::newRow("equipment") << SecondaryWindow::Equipment;
    QTest::newRow("system unit") << SecondaryWindow::SystemUnit;
}

// Each box and each field is named by its category, row and product, as the page names them.
void CatalogueWindowTest::screenReadersNameEveryBoxAndField() {
    QFETCH(SecondaryWindow, which);
    Fixture fixture(which);
    fixture.Show();
    // Reads the names through the accessible interfaces, which is what a screen reader gets;
    // fieldsAndBoxesShowTheirProducts reads the widgets' own properties instead.
    for (ItemRef item : ItemsOf(which)) {
        const QString name = QStringLiteral("%1, %2: %3")
                                 .arg(CaptionOf(item.category))
                                 .arg(item.row)
                                 .arg(BrandOf(item));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(fixture.Box(item));
        QAccessibleInterface* field =
            QAccessible::queryAccessibleInterface(FieldOf(fixture.window, item));
        QCOMPARE(box->text(QAccessible::Name), name);
        QCOMPARE(field->text(QAccessible::Name), name);
        QCOMPARE(field->role(), QAccessible::ComboBox);
    }
}

void CatalogueWindowTest::doubleClickAddsOnce() {
    Fixture fixture(SecondaryWindow::SystemUnit);
    fixture.state.SetScore({7, 2}, 80);
    fixture.Show();

    // The first of the two clicks ticks the box and locks its category, so the second finds a
    // disabled box and sends nothing. That is why one input is expected and not two.
    DoubleClickOn(fixture.Box({7, 2}));

    QCOMPARE(fixture.Total(), Score{80});
    QCOMPARE(fixture.picks, 1);
    QCOMPARE(fixture.inputs, 1);
    QVERIFY(fixture.Box({7, 2})->isChecked());
    QVERIFY(!fixture.Box({7, 2})->isEnabled());
}

void CatalogueWindowTest::spaceBarTicks() {
    Fixture fixture(SecondaryWindow::Equipment);
    fixture.state.SetScore({1, 9}, 90);
    fixture.Show();
    // Row 9 is the first stop of the equipment window's tab order, so its box has the focus
    // without the test setting it.
    QCOMPARE(QApplication::focusWidget(), fixture.Box({1, 9}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QCOMPARE(fixture.Total(), Score{90});
    QCOMPARE(fixture.picks, 1);
    QVERIFY(fixture.Box({1, 9})->isChecked());
    QVERIFY(!fixture.Box({1, 1})->isEnabled());
}

void CatalogueWindowTest::choosingAListLineChangesNothing() {
    Fixture fixture(SecondaryWindow::Equipment);
    fixture.Show();
    const ItemRef item{4, 3};  // the longest list of the window
    LockedComboBox* field = FieldOf(fixture.window, item);
    // The focus is set before the picture is taken, because a focused field may be drawn
    // differently and the later comparisons are made with the field focused again.
    field->setFocus();
    const QImage shown = field->grab().toImage();

    field->showPopup();
    QAbstractItemView* list = field->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QVERIFY(!list->verticalScrollBar()->isVisible());
    // The list drops below the field and leaves its text in sight.
    const int fieldBottom = field->mapToGlobal(QPoint(0, field->height() - 1)).y();
    QVERIFY2(list->window()->geometry().top() >= fieldBottom,
             qPrintable(QString("list at %1, field ends at %2")
                            .arg(list->window()->geometry().top())
                            .arg(fieldBottom)));
    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());

    // The list closes and the focus returns through the event loop, so both are waited for before
    // the field is compared with its first picture.
    QTRY_VERIFY(!list->window()->isVisible());
    QCOMPARE(field->currentIndex(), -1);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->grab().toImage(), shown);
    // Nor do the arrow keys, typing or the wheel, which step through the lines of a plain
    // drop-down.
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Up);
    // One notch of the wheel towards the user: 120 units of angle are one step of an ordinary
    // wheel.
    QWheelEvent wheel(QPointF(10, 10), field->mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(field, &wheel);
    QTest::keyClicks(field, "AD");
    QCOMPARE(field->currentIndex(), -1);
    QCOMPARE(field->grab().toImage(), shown);
    QCOMPARE(fixture.Total(), Score{0});
    QCOMPARE(fixture.picks, 0);
    for (ItemRef other : ItemsOf(SecondaryWindow::Equipment)) {
        QVERIFY(fixture.Box(other)->isEnabled());
        QVERIFY(!fixture.Box(other)->isChecked());
    }
}

// Until a field's list first opens, anything that asks the QComboBox itself (a screen reader's
// view of the list) finds no lines, and LineCount() and Line() give them; once it has opened,
// both give the same lines, and none of them is current.
void CatalogueWindowTest::aFieldsListIsFilledWhenItFirstOpens() {
    Fixture fixture(SecondaryWindow::SystemUnit);
    fixture.Show();
    const ItemRef item = ItemsOf(SecondaryWindow::SystemUnit).front();
    LockedComboBox* field = FieldOf(fixture.window, item);
    // QComboBox's count() and itemText() are not virtual, so calls through this pointer reach Qt's
    // own list, whatever LockedComboBox itself offers.
    const QComboBox* asComboBox = field;
    const QStringList lines = ListLinesOf(item);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(asComboBox->count(), 0);
    QCOMPARE(field->LineCount(), lines.size());
    // Both ends just outside the valid range, 0 to LineCount() - 1, must give an empty string.
    QCOMPARE(field->Line(-1), QString());
    QCOMPARE(field->Line(field->LineCount()), QString());

    field->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(field->view()->window()));
    field->hidePopup();
    QCOMPARE(asComboBox->count(), lines.size());
    QCOMPARE(field->LineCount(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(asComboBox->itemText(i), lines[i]);
        QCOMPARE(field->Line(i), lines[i]);
    }
    QCOMPARE(field->currentIndex(), -1);
    QCOMPARE(field->Text(), BrandOf(item));
}

void CatalogueWindowTest::windowOverTickedStateShowsTheTicks() {
    QuizController game;
    const CatalogueWindowState& state =
        OpenedIn(game, SecondaryWindow::SystemUnit, {TickInput({7, 2}), TickInput({10, 9})});

    QWidget home;
    SpareFields none(0, home);  // every field made anew
    CatalogueWindow window(
        state, [](Input) {}, none);

    for (ItemRef item : ItemsOf(SecondaryWindow::SystemUnit)) {
        const bool locked = item.category == 7 || item.category == 10;
        QCOMPARE(BoxOf(window, item)->isEnabled(), !locked);
        // A locked category has one ticked box and nine plain ones: {7, 2} is ticked, while {7, 1}
        // is disabled only.
        const bool ticked = item == ItemRef{7, 2} || item == ItemRef{10, 9};
        QCOMPARE(BoxOf(window, item)->isChecked(), ticked);
    }
}

void CatalogueWindowTest::refreshPutsBackWhatTheStateSays() {
    Fixture fixture(SecondaryWindow::Equipment);
    fixture.Show();
    ClickOn(fixture.Box({2, 2}));
    // setChecked() emits no clicked signal, so the quiz hears nothing of these two changes. The
    // boxes now contradict the record both ways: a tick is missing in category 2, and one too many
    // is shown in category 3.
    fixture.Box({2, 2})->setChecked(false);
    fixture.Box({3, 3})->setChecked(true);

    fixture.window.Refresh();

    QVERIFY(fixture.Box({2, 2})->isChecked());
    QVERIFY(!fixture.Box({2, 2})->isEnabled());
    QVERIFY(!fixture.Box({3, 3})->isChecked());
    QVERIFY(fixture.Box({3, 3})->isEnabled());
}

void CatalogueWindowTest::aClickOnABoxIsATickTheQuizDecides_data() {
    QTest::addColumn<bool>("tickedBefore");
    QTest::newRow("a ticked box made clickable: the quiz refuses the untick") << true;
    QTest::newRow("an open box drawn ticked: the quiz takes the tick") << false;
}

// Whatever Qt shows of a box, a click on it is a tick asked of the quiz, which alone decides;
// the redraw after it shows the box as the state holds it. Each box here is made, behind the
// state's back, one that Qt unticks on a click.
void CatalogueWindowTest::aClickOnABoxIsATickTheQuizDecides() {
    QFETCH(bool, tickedBefore);
    Fixture fixture(SecondaryWindow::Equipment);
    fixture.state.SetScore({3, 3}, 30);
    fixture.Show();
    // In the first case the real click has made one pick, so the second click brings `inputs` to 2
    // and leaves `picks` at 1. In the other case nothing was sent before, so the click is the
    // first input and the only pick. Both end with a total of 30.
    if (tickedBefore) {
        ClickOn(fixture.Box({3, 3}));
        fixture.Box({3, 3})->setEnabled(true);
    } else {
        fixture.Box({3, 3})->setChecked(true);
    }
    const int inputsBefore = fixture.inputs;

    ClickOn(fixture.Box({3, 3}));

    QCOMPARE(fixture.inputs, inputsBefore + 1);
    QCOMPARE(fixture.picks, 1);
    QCOMPARE(fixture.Total(), Score{30});
    QVERIFY(fixture.state.IsTicked({3, 3}));
    QVERIFY(fixture.Box({3, 3})->isChecked());
    QVERIFY(!fixture.Box({3, 3})->isEnabled());
}

void CatalogueWindowTest::tabWalksTheDesignedOrder_data() {
    QTest::addColumn<SecondaryWindow>("which");
    QTest::newRow("equipment") << SecondaryWindow::Equipment;
    QTest::newRow("system unit") << SecondaryWindow::SystemUnit;
}

void CatalogueWindowTest::tabWalksTheDesignedOrder() {
    QFETCH(SecondaryWindow, which);
    Fixture fixture(which);
    fixture.Show();
    const std::vector<Stop> order = TabOrderOf(which);
    // Makes sure that the written order is complete before it is walked: 80 stops for the
    // equipment window and 120 for the system unit.
    QCOMPARE(order.size(), ItemsOf(which).size() * 2);

    // Twice round, so that the last control leads back to the first.
    for (std::size_t step = 0; step < 2 * order.size(); ++step) {
        const Stop expected = order[step % order.size()];
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus == ControlAt(fixture.window, expected),
                 qPrintable(QStringLiteral("step %1: %2 %3 row %4 expected, %5 has the focus")
                                .arg(step)
                                .arg(expected.kind == Kind::Box ? "box" : "field")
                                .arg(expected.item.category)
                                .arg(expected.item.row)
                                .arg(Describe(focus))));
        // Tab is pressed only after the check, so step 0 tests the focus the window opened with.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

void CatalogueWindowTest::tabSkipsLockedBoxes() {
    Fixture fixture(SecondaryWindow::SystemUnit);
    fixture.Show();
    ClickOn(fixture.Box({9, 3}));
    std::vector<Stop> order;
    for (Stop stop : SystemUnitTabOrder()) {
        // Ticking {9, 3} disables the ten boxes of category 9 but none of its fields, so 110 of
        // the 120 stops remain.
        if (stop.kind == Kind::Field || stop.item.category != 9) {
            order.push_back(stop);
        }
    }

    // The click on the box has moved the focus into the middle of the order, so the walk is put
    // back to its first stop.
    FieldOf(fixture.window, {5, 1})->setFocus(Qt::TabFocusReason);
    // One step more than there are stops, so that the last one checks the return to the first
    // field.
    for (std::size_t step = 0; step <= order.size(); ++step) {
        const Stop expected = order[step % order.size()];
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(
            focus == ControlAt(fixture.window, expected),
            qPrintable(QStringLiteral("step %1: %2 has the focus").arg(step).arg(Describe(focus))));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

void CatalogueWindowTest::windowOpensWithFocusOnTheFirstControlOfItsOrder_data() {
    QTest::addColumn<SecondaryWindow>("which");
    QTest::addColumn<int>("lockedCategory");  // 0: none
    QTest::addColumn<int>("first");           // position in the tab order
    QTest::newRow("equipment") << SecondaryWindow::Equipment << 0 << 0;
    QTest::newRow("system unit") << SecondaryWindow::SystemUnit << 0 << 0;
    // Over a state whose monitors are locked, the first nine boxes cannot take the focus.
    QTest::newRow("equipment, monitors locked") << SecondaryWindow::Equipment << 1 << 9;
}

void CatalogueWindowTest::windowOpensWithFocusOnTheFirstControlOfItsOrder() {
    QFETCH(SecondaryWindow, which);
    QFETCH(int, lockedCategory);
    QFETCH(int, first);
    QuizController game;
    const CatalogueWindowState& state =
        lockedCategory != 0 ? OpenedIn(game, which, {TickInput({lockedCategory, 1})})
                            : OpenedIn(game, which);
    QWidget home;
    SpareFields none(0, home);  // every field made anew
    CatalogueWindow window(
        state, [](Input) {}, none);
    QWidget* expected = ControlAt(window, TabOrderOf(which)[static_cast<std::size_t>(first)]);
    // Kept as the window's focus widget until it is shown, however the window gets shown.
    QCOMPARE(window.focusWidget(), expected);

    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(QApplication::focusWidget(), expected);
}

void CatalogueWindowTest::resizingMovesNothing() {
    Fixture fixture(SecondaryWindow::SystemUnit);
    fixture.Show();
    std::vector<QRect> before;
    // Takes in the labels, boxes and fields alike; children that are not widgets have no geometry
    // and are skipped. The second pass below skips the same ones, so an index means the same
    // widget in both.
    for (QObject* child : fixture.window.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            before.push_back(widget->geometry());
        }
    }

    for (QSize size : {QSize(1200, 900), QSize(300, 200)}) {
        fixture.window.resize(size);
        // The window system may apply the new size later, so the size is waited for; comparing at
        // once could check the layout before the resize.
        QTRY_COMPARE(fixture.window.size(), size);
        std::size_t index = 0;
        for (QObject* child : fixture.window.children()) {
            if (auto* widget = qobject_cast<QWidget*>(child)) {
                QCOMPARE(widget->geometry(), before[index++]);
            }
        }
    }
}

// Supplies the main function with the QApplication that initTestCase() casts to and that widgets
// cannot be made without.
QTEST_MAIN(CatalogueWindowTest)
#include "catalogue_window_test.moc"
