// The main window as the player meets it: its controls against the design, the keyboard, and
// the quiz played with real mouse clicks through the whole program (controller, main window and
// the layer that follows the registry).
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "accessible_widgets.h"
#include "catalogue.h"
#include "catalogue_controls.h"
#include "catalogue_window.h"
#include "designs/secondary_windows.h"
#include "game.h"
#include "level_table.h"
#include "looks.h"
#include "records_access.h"
#include "score.h"

// Plays the whole game inside the test process and checks what the windows show against what the
// records say. Each test row gets a new Game, built and shown before the row and destroyed after
// it, so no state passes from one test to the next. Tests act by clicking widgets or by handing
// inputs to the game, then read three views of the result: the main window's controls, the
// registry of secondary windows and the layer that holds their widgets. A level has a fixed order:
// start the game, choose the level, begin it, tick items, press the done button.
Q_DECLARE_METATYPE(kvarcelot::MainControl)
Q_DECLARE_METATYPE(kvarcelot::SecondaryWindow)

using namespace kvarcelot;
using namespace kvarcelot::ui;
using enum MainControl;

namespace {

// The kind decides how far a design row is compared. A BorderedLabel gets the label checks plus a
// look at its drawn edge, and a Picture stops after geometry, visibility, enabled state and focus
// policy.
enum Kind { Button, Label, BorderedLabel, Picture };

// Colours that are the platform's rather than fixed ones.
constexpr auto kStandardFace = "standard face";
// The markers are plain strings that Expected compares by content before it reads a text as a
// colour name. A new marker needs its own branch there, or QColor receives a text it cannot parse
// and gives an invalid colour.
constexpr auto kButtonText = "button text";
constexpr auto kButtonHighlight = "button highlight";

// The action an assistive tool finds on every window of the game.
const QString kCloseAction = QStringLiteral("Close");

// Sizes are compared with QFont::pixelSize(), which returns -1 for a font set in points, so a
// control whose font is given in points fails even when it looks the same.
struct ExpectedFont {
    int pixelSize;
    bool bold;
};

// The position of a row in kDesign is part of its meaning: controlsMatchTheDesign casts the row
// index to MainControl, so the rows must keep the order of that enumeration.
struct ExpectedControl {
    const char* name;
    Kind kind;
    const char* caption;
    // Positions are relative to the main window's client area. At 15 twips to the pixel, the first
    // button's width of 89 stands for 1335 twips.
    QRect geometry;  // pixels at 96 dpi
    // Compared with the palette's Button role for a button and with its Window role for a label.
    const char* background;
    const char* text;
    ExpectedFont font;
    // Compared with isVisible(), which is true only while the main window itself is shown, so
    // these values hold only after init has run.
    bool visible;
    // Independent of visibility: "Сделано!" starts hidden yet enabled, while the level buttons
    // start visible yet disabled.
    bool enabled;
};

// The main window as designed, converted to pixels (15 twips to the pixel).
// clang-format off
const ExpectedControl kDesign[] = {
    {"Command1", Button, "НАЧТЬ ИГРУ", {8, 8, 89, 33}, "#8080ff", kButtonText, {11, true}, true, true},
    {"Command4", Button, "Помощь", {104, 8, 73, 33}, "#8080ff", kButtonText, {11, true}, true, true},
    {"Command3", Button, "", {176, 8, 49, 17}, "#c0c0ff", kButtonText, {11, false}, true, false},
    {"Command5", Button, "О программе", {224, 8, 81, 17}, "#c0c0ff", kButtonText, {11, false}, true, true},
    {"Command6", Button, "", {304, 8, 177, 17}, "#c0c0ff", kButtonText, {11, false}, true, false},
    {"Label5", BorderedLabel, "    Макс . кол-во очков для каждого уровня 1000", {176, 24, 305, 17}, "#8080ff", "#ffffff", {11, true}, true, true},
    {"Label2", BorderedLabel, "", {144, 56, 281, 17}, "#c0c0ff", kButtonText, {11, true}, false, true},
    {"Label3", Label, "Очки:", {184, 88, 97, 41}, "#8080ff", "#ffffff", {32, true}, false, true},
    {"Label4", Label, "0", {280, 88, 97, 41}, "#8080ff", "#ffffff", {32, true}, false, true},
    {"Label1", Label, "Игра:           Кварцелот", {104, 120, 305, 89}, "#ffffff", kButtonText, {32, true}, true, true},
    {"Command29", Button, "Системный блок", {128, 160, 297, 33}, "#ffffff", kButtonText, {11, true}, false, true},
    {"Command30", Button, "Оборудование", {128, 208, 297, 33}, "#ffffff", kButtonText, {11, true}, false, true},
    {"Command2", Button, "Сделано!", {216, 264, 129, 33}, kButtonHighlight, kButtonText, {13, true}, false, true},
    {"Command17", Button, "Начать", {224, 272, 81, 33}, kStandardFace, kButtonText, {13, true}, false, true},
    {"Command21", Button, "Начать", {224, 272, 81, 33}, kStandardFace, kButtonText, {13, true}, false, true},
    {"Command22", Button, "Начать", {224, 272, 81, 33}, kStandardFace, kButtonText, {13, true}, false, true},
    {"Command27", Button, "Начать", {224, 272, 81, 33}, kStandardFace, kButtonText, {13, true}, false, true},
    {"Command28", Button, "Начать", {224, 272, 81, 33}, kStandardFace, kButtonText, {13, true}, false, true},
    {"Command7", Button, "1 уровень", {8, 72, 65, 33}, "#ffffff", kButtonText, {11, false}, true, false},
    {"Command9", Button, "2 уровень", {8, 120, 65, 33}, "#ffffff", kButtonText, {11, false}, true, false},
    {"Command10", Button, "3 уровень", {8, 168, 65, 33}, "#ff8000", kButtonText, {11, false}, true, false},
    {"Command13", Button, "4 уровень", {8, 216, 65, 33}, "#c0c0c0", kButtonText, {11, false}, true, false},
    {"Command16", Button, "5 уровень", {8, 264, 65, 33}, "#ffff00", kButtonText, {11, false}, true, false},
    {"Image1", Picture, "", {88, 80, 485, 320}, kStandardFace, kButtonText, {11, false}, false, true},
    {"Image3", Picture, "", {88, 80, 387, 310}, kStandardFace, kButtonText, {11, false}, false, true},
    {"Image4", Picture, "", {88, 80, 500, 378}, kStandardFace, kButtonText, {11, false}, false, true},
    {"Image7", Picture, "", {104, 80, 360, 260}, kStandardFace, kButtonText, {11, false}, false, true},
    {"Image8", Picture, "", {112, 72, 343, 280}, kStandardFace, kButtonText, {11, false}, false, true},
};
// clang-format on

struct Level {
    // Counted from 1. It selects the level's scores in LevelTable, serves as the row ticked in
    // that level, and used as an index into kLevels it gives the next level.
    int number;
    MainControl levelButton;
    MainControl startButton;
    MainControl picture;
    // Appears in the task line when the level is chosen, and becomes the window's title only when
    // its start button is pressed.
    const char* prompt;
};
// Keep the entries in ascending order without gaps: fiveLevelsThenPlayAgain plays them in this
// order and finds the level after number n at index n.
const Level kLevels[] = {
    {1, LevelButton1, StartButton1, Picture1, "Кварцелот для писателя"},
    {2, LevelButton2, StartButton2, Picture2, "Кварцелот для офисного работника"},
    {3, LevelButton3, StartButton3, Picture3, "Кварцелот для мультипликатора"},
    {4, LevelButton4, StartButton4, Picture4, "Кварцелот для ДиДжея"},
    {5, LevelButton5, StartButton5, Picture5, "Кварцелот для программиста"},
};

// Reads the application's palette at each call, so the markers follow the palette in force at that
// moment. A text that is no marker is taken as a colour: "#8080ff" falls through the three
// comparisons and becomes red 128, green 128, blue 255.
QColor Expected(const char* colour) {
    const QPalette palette = QApplication::palette();
    if (qstrcmp(colour, kStandardFace) == 0) {
        return palette.color(QPalette::Button);
    }
    if (qstrcmp(colour, kButtonText) == 0) {
        return palette.color(QPalette::ButtonText);
    }
    if (qstrcmp(colour, kButtonHighlight) == 0) {
        return palette.color(QPalette::Light);
    }
    return QColor(QString::fromLatin1(colour));
}

// Compares field by field, so a field added to MainWindowState must be added here too, or a change
// in it goes unnoticed by atStartOnlyTheTopButtonsRespond.
bool SameRecord(const MainWindowState& a, const MainWindowState& b) {
    for (int i = 0; i < kMainControlCount; ++i) {
        if (a.controls[i].visible != b.controls[i].visible ||
            a.controls[i].enabled != b.controls[i].enabled) {
            return false;
        }
    }
    return a.doneCaption == b.doneCaption && a.taskLine == b.taskLine && a.total == b.total &&
           a.windowCaption == b.windowCaption && a.doneCount == b.doneCount;
}

// A real click as the window system delivers it, routed by position through the window.
void ClickOn(QWidget* control) {
    // The native window exists only once the top-level widget has been created on the platform, so
    // callers show the window first.
    QWidget* window = control->window();
    // The event goes to whatever lies at the mapped point, so a control that is hidden or covered
    // there does not receive the click.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

// Takes only a push button or a label. For another widget the second cast gives null, and the call
// on it would be invalid.
QString Caption(const QWidget* control) {
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        return button->text();
    }
    return qobject_cast<const QLabel*>(control)->text();
}

}  // namespace

// Qt Test runs the private slots as tests in the order of their declaration, calls a slot ending
// in _data to fill the table of the test it is named after, and treats initTestCase, init and
// cleanup specially. The accessors and helpers stand outside the slots section for that reason.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // Owns the program under test. References got through the accessors below, and raw widget
    // pointers taken from them, are good only until cleanup resets it.
    std::unique_ptr<Game> game_;

    MainWindow& Window() { return game_->Window(); }
    // What the game keeps beside its main window, read through the tests' way in.
    QuizController& Controller() { return RecordsAccess::ControllerOf(*game_); }
    // The registry is the record of the secondary windows: the state of each slot and the serial
    // of the instance in it. The layer below holds the matching widgets, and many tests ask both
    // so that a difference between record and screen shows up.
    const WindowRegistry& Registry() { return Controller().Registry(); }
    const WindowLayer& Layer() { return RecordsAccess::LayerOf(*game_); }
    QWidget* Control(MainControl control) { return Window().Control(control); }
    // Null for labels and pictures, which lets a loop over all controls use it as a filter.
    QPushButton* ButtonOf(MainControl control) {
        return qobject_cast<QPushButton*>(Control(control));
    }
    QString Text(MainControl control) { return Caption(Control(control)); }
    bool Shown(MainControl control) { return Control(control)->isVisible(); }

    // A real click at the button's centre, delivered through the window like the player's.
    void Click(MainControl control) { QTest::mouseClick(Control(control), Qt::LeftButton); }

    void PlayLevel(const Level& level) {
        Click(level.levelButton);
        Click(level.startButton);
        Click(DoneButton);
    }

    // As if the player ticked the item in its catalogue window, opened first by its button
    // when it is not on screen. With `score` the item first gets a score that no level gives,
    // written into the game's records behind its back.
    void Tick(ItemRef item, std::optional<Score> score = std::nullopt) {
        // The item's category alone decides which catalogue window holds it, so callers name only
        // category and row.
        const SecondaryWindow window = Catalogue::WindowOf(item.category);
        // A catalogue that exists but is hidden, as after a level is chosen, is not in the Shown
        // state and gets opened here. One already on screen is left alone, since another press
        // would bring it to the front.
        if (Registry().StateOf(window) != SlotState::Shown) {
            game_->Apply(PressInput(OpenerOf(window)));
        }
        // The order matters: the score goes in after the window is open and before the tick,
        // because the tick is what adds it to the total.
        if (score) {
            RecordsAccess::Items(Controller(), window).SetScore(item, *score);
        }
        // Handed to the game directly, so the box needs no exposed window. Tests about the mouse
        // itself use ClickOn on the box instead.
        game_->Apply(TickInput(item));
    }

    static int TopLevelWidgets() {
        // A widget given to deleteLater() still counts as a top-level widget until its event is
        // delivered, and processEvents() by itself leaves such events waiting. Counting therefore
        // has a side effect: widgets awaiting deletion are gone afterwards, and a QPointer to one
        // turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<int>(QApplication::topLevelWidgets().size());
    }

  private slots:
    // Runs once before the first test, so the looks and the accessibility support are in place
    // before any Game builds its widgets.
    void initTestCase() {
        InstallLooks(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        InstallAccessibility();
    }

    // Runs before every test and every data row. Waiting for exposure makes sure the native window
    // is there before a test clicks, measures or draws.
    void init() {
        game_ = std::make_unique<Game>();
        Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    }

    // Deletions posted while the game goes down are carried out at once, so that leftover widgets
    // cannot raise the top-level counts of the next test.
    void cleanup() {
        game_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void controlsMatchTheDesign_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(kDesign)); ++row) {
            // The object name is the tag, so a failure names the control, while the row index is
            // the data because it also stands for the MainControl value.
            QTest::newRow(kDesign[row].name) << row;
        }
    }

    void controlsMatchTheDesign() {
        QFETCH(int, row);
        const ExpectedControl& expected = kDesign[row];
        auto* control = Window().findChild<QWidget*>(QString::fromLatin1(expected.name));
        QVERIFY(control != nullptr);
        // Ties three things together: the object name, the row's place in the table and the
        // enumeration value must all lead to the same widget.
        QCOMPARE(control, Control(static_cast<MainControl>(row)));
        QCOMPARE(control->geometry(), expected.geometry);
        QCOMPARE(control->isVisible(), expected.visible);
        QCOMPARE(control->isEnabled(), expected.enabled);
        // The caption, colours and font in a picture's row only fill the columns and are not
        // compared.
        if (expected.kind == Picture) {
            QVERIFY(qobject_cast<QLabel*>(control) != nullptr);
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            return;
        }
        QCOMPARE(Caption(control), QString::fromUtf8(expected.caption));
        QCOMPARE(control->font().pixelSize(), expected.font.pixelSize);
        QCOMPARE(control->font().bold(), expected.font.bold);
        const QPalette palette = control->palette();
        if (expected.kind == Button) {
            auto* button = qobject_cast<QPushButton*>(control);
            QVERIFY(button != nullptr);
            // Every colour group: the disabled bars and level buttons keep their faces.
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                QCOMPARE(palette.color(group, QPalette::Button), Expected(expected.background));
            }
            // Only the active group is compared for the text, so a disabled button may draw its
            // caption in another colour while its face must stay the same.
            QCOMPARE(palette.color(QPalette::Active, QPalette::ButtonText),
                     Expected(expected.text));
            // In a dialog Qt lets Enter press a default or auto-default button. Both flags must be
            // off, leaving Enter without such a target.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            return;
        }
        auto* label = qobject_cast<QLabel*>(control);
        QVERIFY(label != nullptr);
        // A label paints this colour only when it fills its own background, which is why
        // autoFillBackground() is checked as well.
        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), Expected(expected.background));
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), Expected(expected.text));
        QVERIFY(label->autoFillBackground());
        // Plain text keeps Qt from guessing from its content that a caption is rich text, and
        // keeps runs of spaces such as the one in the title.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // One comparison works both ways: a bordered label must have the box frame, and a plain
        // label must not.
        QCOMPARE(label->frameShape() == QFrame::Box, expected.kind == BorderedLabel);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        if (expected.kind == BorderedLabel) {
            // The line is black on every side, also around white text.
            const QImage drawn = label->grab().toImage();
            // Measured on the grabbed image rather than on the widget, so the points stay on the
            // edges when the display is scaled.
            const int midX = drawn.width() / 2;
            const int midY = drawn.height() / 2;
            // The middle of each of the four sides. For an image of 281 by 17 these are (0, 8),
            // (280, 8), (140, 0) and (140, 16). A plain QFrame box takes its line from the text
            // colour, so a label with white text would fail here unless its line is drawn black
            // separately.
            for (QPoint edge : {QPoint(0, midY), QPoint(drawn.width() - 1, midY), QPoint(midX, 0),
                                QPoint(midX, drawn.height() - 1)}) {
                QCOMPARE(drawn.pixelColor(edge), QColor(Qt::black));
            }
        }
    }

    void windowMatchesTheDesign() {
        QCOMPARE(Window().windowTitle(), QStringLiteral("Игра: Кварцелот"));
        // geometry() leaves out the window manager's frame, so this is the client area alone.
        QCOMPARE(Window().geometry(), QRect(185, 40, 479, 302));
        QCOMPARE(Window().palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(Window().autoFillBackground());
        // The controls stand at fixed positions; a layout would move them when the window or a
        // caption changes size.
        QVERIFY(Window().layout() == nullptr);
        // Children inherit the window's font unless they set their own, so this is the base for
        // controls without a font of their own.
        QCOMPARE(Window().font().pixelSize(), 11);
        QVERIFY(!Window().font().bold());
    }

    void resizingMovesAndScalesNothing() {
        QList<QRect> before;
        for (int i = 0; i < kMainControlCount; ++i) {
            before << Control(static_cast<MainControl>(i))->geometry();
        }
        // One size larger than the designed 479 by 302 and one so small that many controls fall
        // outside it. Neither may move or shrink anything.
        for (QSize size : {QSize(900, 700), QSize(120, 60)}) {
            Window().resize(size);
            // Lets events posted by the resize arrive first, so that a delayed move would be
            // caught too.
            QCoreApplication::processEvents();
            for (int i = 0; i < kMainControlCount; ++i) {
                QCOMPARE(Control(static_cast<MainControl>(i))->geometry(), before[i]);
            }
        }
    }

    void buttonsLieAboveLabelsAndPictures() {
        // Everything at once, which play never shows, so that every overlap is tested.
        for (int i = 0; i < kMainControlCount; ++i) {
            Control(static_cast<MainControl>(i))->show();
        }
        for (int i = 0; i < kMainControlCount; ++i) {
            QWidget* control = Control(static_cast<MainControl>(i));
            if (qobject_cast<QPushButton*>(control) == nullptr) {
                continue;
            }
            // childAt() passes over hidden children, hence the loop that shows everything first.
            // Any push button is accepted on top, not just this one, because buttons overlap each
            // other: the five "Начать" buttons share one rectangle, and the centre of it also lies
            // under or over "Сделано!".
            QWidget* onTop = Window().childAt(control->geometry().center());
            QVERIFY2(qobject_cast<QPushButton*>(onTop) != nullptr,
                     qPrintable(control->objectName()));
        }
    }

    void startButtonStandsOnItsPicture() {
        Click(StartGame);
        Click(LevelButton1);
        QVERIFY(Shown(Picture1));
        // The button's centre is (264, 288), well inside the picture, which covers x from 88 to
        // 572 and y from 80 to 399. Were the picture above the button, it would be returned here
        // and would take the player's click.
        QCOMPARE(Window().childAt(Control(StartButton1)->geometry().center()),
                 Control(StartButton1));
    }

    void focusStartsOnTheStartButton() {
        // focusWidget() is null while no window of the program is active, so the tests that read
        // the focus activate a window first.
        QApplication::setActiveWindow(&Window());
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        QCOMPARE(QApplication::focusWidget(), Control(StartGame));
    }

    void focusChainFollowsTheDesign() {
        const QList<MainControl> designOrder = {
            StartGame,    HelpButton,   AboutButton,  LevelButton1,     LevelButton2,
            LevelButton3, LevelButton4, LevelButton5, StartButton1,     StartButton2,
            StartButton3, StartButton4, StartButton5, SystemUnitButton, EquipmentButton,
            DoneButton,   LeftBar,      RightBar};
        QList<QWidget*> chain;
        // The chain is a ring through all child widgets, hidden and disabled ones included. The
        // walk therefore ends where it began, and filtering for push buttons leaves all 18 of them
        // whatever the state of the game.
        QWidget* widget = Control(StartGame);
        do {
            if (qobject_cast<QPushButton*>(widget) != nullptr) {
                chain << widget;
            }
            widget = widget->nextInFocusChain();
        } while (widget != Control(StartGame));
        QList<QWidget*> expected;
        for (MainControl control : designOrder) {
            expected << Control(control);
        }
        // The whole lists are compared, so a missing, extra or misplaced button fails.
        QCOMPARE(chain, expected);
    }

    void tabVisitsOnlyVisibleEnabledButtons() {
        QApplication::setActiveWindow(&Window());
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        // The last click was on a start button that is now hidden, so the focus is put on a known
        // button before counting tab stops.
        Control(StartGame)->setFocus();
        // Level 1 under way: the level buttons but the first are disabled, the "Начать" buttons
        // hidden, the bars disabled.
        const QList<MainControl> tabStops = {HelpButton,       AboutButton,     LevelButton1,
                                             SystemUnitButton, EquipmentButton, DoneButton,
                                             StartGame};
        for (MainControl stop : tabStops) {
            // Sent to whatever has the focus now, since each Tab moves it. The last expected stop
            // is the button the walk began on, which proves that the ring closes.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Control(stop));
        }
    }

    void spaceBarPressesTheFocusedButton() {
        QApplication::setActiveWindow(&Window());
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        // keyClick() sends both press and release, and a push button acts on the release. The
        // enabled level button shows that the press went through to the quiz.
        QTest::keyClick(Control(StartGame), Qt::Key_Space);
        QVERIFY(Control(LevelButton1)->isEnabled());
    }

    void noButtonHasAnAccessKey() {
        for (int i = 0; i < kMainControlCount; ++i) {
            if (QPushButton* button = ButtonOf(static_cast<MainControl>(i))) {
                // Qt makes a shortcut of a letter that follows an ampersand in a button's text, so
                // a caption with a stray ampersand is caught here.
                QVERIFY2(button->shortcut().isEmpty(), qPrintable(button->objectName()));
            }
        }
    }

    void atStartOnlyTheTopButtonsRespond() {
        // Held by value: a reference would follow the controller's state and the comparison would
        // always succeed.
        const MainWindowState before = Controller().State();
        for (MainControl disabled : {LevelButton1, LevelButton2, LevelButton3, LevelButton4,
                                     LevelButton5, LeftBar, RightBar}) {
            Click(disabled);
        }
        QVERIFY(SameRecord(Controller().State(), before));
        // The main window alone; no click on a disabled button has built a secondary window.
        QCOMPARE(TopLevelWidgets(), 1);
    }

    void levelOneFromStartToDone() {
        Click(StartGame);
        QVERIFY(Control(LevelButton1)->isEnabled());

        Click(LevelButton1);
        QVERIFY(!Shown(Title));
        QVERIFY(Shown(Picture1));
        QVERIFY(Shown(StartButton1));
        QVERIFY(Shown(TaskLine));
        QCOMPARE(Text(TaskLine), QStringLiteral("Кварцелот для писателя"));
        // Choosing a level changes the task line but not yet the title, which waits for the start
        // button.
        QCOMPARE(Window().windowTitle(), QStringLiteral("Игра: Кварцелот"));
        // The level's scores went into both catalogue windows, created but not shown.
        QCOMPARE(TopLevelWidgets(), 3);
        QVERIFY(!Layer().WindowOf(SecondaryWindow::Equipment)->isVisible());
        QVERIFY(!Layer().WindowOf(SecondaryWindow::SystemUnit)->isVisible());

        // Beginning the level swaps two sets of controls: the picture, its start button and the
        // task line go, while the catalogue buttons, the done button and the points come.
        Click(StartButton1);
        QCOMPARE(Window().windowTitle(), QStringLiteral("Кварцелот для писателя"));
        for (MainControl shown :
             {SystemUnitButton, EquipmentButton, DoneButton, ScoreCaption, Total}) {
            QVERIFY(Shown(shown));
        }
        for (MainControl hidden : {Picture1, StartButton1, TaskLine}) {
            QVERIFY(!Shown(hidden));
        }
        QCOMPARE(Text(Total), QStringLiteral("0"));
        QCOMPARE(Text(DoneButton), QStringLiteral("Сделано!"));

        Tick({1, 4});  // monitors row 4: 100 at level 1
        Tick({5, 9});  // processors row 9: 100
        QCOMPARE(Text(Total), QStringLiteral("200"));

        Click(DoneButton);
        for (MainControl hidden :
             {SystemUnitButton, EquipmentButton, DoneButton, ScoreCaption, Total}) {
            QVERIFY(!Shown(hidden));
        }
        // Finishing a level locks it and unlocks the next, so no level can be played twice in one
        // game.
        QVERIFY(!Control(LevelButton1)->isEnabled());
        QVERIFY(Control(LevelButton2)->isEnabled());
        // The title keeps the finished level's prompt until the next level is begun.
        QCOMPARE(Window().windowTitle(), QStringLiteral("Кварцелот для писателя"));
    }

    // Five levels as the help text tells them, every step a real click: both catalogue windows
    // opened from their buttons, one box ticked in every category (a row of its own in each
    // level), the windows closed, then "Сделано!". After every tick and every level the total
    // is the sum of the level table's scores of the ticked rows.
    void fiveLevelsThenPlayAgain() {
        Click(StartGame);
        // Carried through all five levels without a reset, as the game's own total is.
        Score expectedTotal = 0;
        for (const Level& level : kLevels) {
            Click(level.levelButton);
            QCOMPARE(Text(TaskLine), QString::fromUtf8(level.prompt));
            QVERIFY(Shown(level.picture));
            Click(level.startButton);
            QCOMPARE(Window().windowTitle(), QString::fromUtf8(level.prompt));
            QVERIFY(!Shown(level.picture));
            const int row = level.number;
            for (const designs::SecondaryWindowDesign& catalogue :
                 designs::kSecondaryWindowDesigns) {
                // The table of secondary windows also holds windows without items to tick, such as
                // help, so only catalogues are played.
                if (catalogue.kind != designs::WindowKind::Catalogue) {
                    continue;
                }
                Click(catalogue.opener);
                auto* window = dynamic_cast<CatalogueWindow*>(Layer().WindowOf(catalogue.window));
                QVERIFY(window != nullptr);
                // ClickOn works through the native window, so the window has to be on screen
                // first.
                QVERIFY(QTest::qWaitForWindowExposed(window));
                for (int category : Catalogue::CategoriesOf(catalogue.window)) {
                    const ItemRef item{category, row};
                    QVERIFY(BoxOf(*window, item)->isEnabled());
                    ClickOn(BoxOf(*window, item));
                    QVERIFY(BoxOf(*window, item)->isChecked());
                    // The expectation comes from the level table itself, so changed scores in the
                    // table need no change here.
                    expectedTotal += LevelTable::ScoreOf(level.number, item);
                    QCOMPARE(Text(Total), QString::number(expectedTotal));
                }
                // The way a window manager's close request arrives.
                window->windowHandle()->close();
                // The layer lets go of the window as soon as the close request is handled, even if
                // the widget's own deletion is still to come.
                QCOMPARE(Layer().WindowOf(catalogue.window), nullptr);
            }
            QCOMPARE(Text(Total), QString::number(expectedTotal));
            // After level 5 the same button offers a new game instead, so its caption and effect
            // are checked after the loop. The limit also keeps the index below inside kLevels.
            if (level.number < 5) {
                QCOMPARE(Text(DoneButton), QStringLiteral("Сделано!"));
                Click(DoneButton);
                QCOMPARE(Text(Total), QString::number(expectedTotal));
                QVERIFY(!Control(level.levelButton)->isEnabled());
                // The number counts from 1 and the index from 0: after level 2, kLevels[2] is
                // level 3.
                QVERIFY(Control(kLevels[level.number].levelButton)->isEnabled());
            }
        }
        QCOMPARE(Text(DoneButton), QStringLiteral("Играть снова"));

        // The same button now clears the total and hides itself, with its first caption restored
        // for the next game. It unlocks no level: only the start button pressed further down does
        // that.
        Click(DoneButton);
        QCOMPARE(Text(Total), QStringLiteral("0"));
        QVERIFY(!Shown(DoneButton));
        QCOMPARE(Text(DoneButton), QStringLiteral("Сделано!"));
        for (const Level& level : kLevels) {
            QVERIFY(!Control(level.levelButton)->isEnabled());
        }
        QCOMPARE(Window().windowTitle(), QStringLiteral("Кварцелот для программиста"));

        Click(StartGame);
        QVERIFY(Control(LevelButton1)->isEnabled());
    }

    void sixDigitTotalKeepsTheLayout() {
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        const QRect total = Control(Total)->geometry();
        const QRect points = Control(ScoreCaption)->geometry();
        const QRect window = Window().geometry();
        // The two items are from different categories because a tick disables the other rows of
        // its own category. Together they give 1999998, seven digits, wider than any sum of
        // ordinary hundreds in these tests.
        Tick({1, 1}, 999999);
        Tick({2, 1}, 999999);
        QCOMPARE(Text(Total), QStringLiteral("1999998"));
        QCoreApplication::processEvents();
        QCOMPARE(Control(Total)->geometry(), total);
        QCOMPARE(Control(ScoreCaption)->geometry(), points);
        QCOMPARE(Window().geometry(), window);
    }

    void selectingALevelKeepsAShownCatalogueShown() {
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        Click(EquipmentButton);
        // A QPointer turns null when its widget is deleted, so the later checks would notice the
        // window being destroyed and rebuilt behind the same slot.
        QPointer<QWidget> equipment = Layer().WindowOf(SecondaryWindow::Equipment);
        QVERIFY(equipment != nullptr);
        QVERIFY(equipment->isVisible());
        // The serial tells one instance of a window from the next. The same serial and the same
        // widget after the level change mean that neither record nor window was replaced.
        const auto serial = Registry().Find(SecondaryWindow::Equipment)->serial;

        Click(DoneButton);
        Click(LevelButton2);
        // The main window and the two catalogues: the second level reuses the one on screen
        // instead of adding another.
        QCOMPARE(TopLevelWidgets(), 3);
        QVERIFY(equipment != nullptr);
        QVERIFY(equipment->isVisible());
        QCOMPARE(Layer().WindowOf(SecondaryWindow::Equipment), equipment.data());
        QCOMPARE(Registry().Find(SecondaryWindow::Equipment)->serial, serial);
        QCOMPARE(Registry().StateOf(SecondaryWindow::Equipment), SlotState::Shown);
    }

    void pressingAnOpenWindowsButtonAgainKeepsThatWindow() {
        Click(HelpButton);
        QPointer<QWidget> help = Layer().WindowOf(SecondaryWindow::Help);
        QVERIFY(help != nullptr && help->isVisible());
        Click(HelpButton);
        QCOMPARE(Layer().WindowOf(SecondaryWindow::Help), help.data());
        // The main window and one help window; a second press must not open a second copy.
        QCOMPARE(TopLevelWidgets(), 2);
    }

    void closingASecondaryWindowDestroysIt_data() {
        QTest::addColumn<MainControl>("button");
        QTest::addColumn<SecondaryWindow>("window");
        QTest::addColumn<bool>("byAssistiveTool");
        for (const designs::SecondaryWindowDesign& design : designs::kSecondaryWindowDesigns) {
            // Both ways of closing are crossed with every secondary window, since each way reaches
            // the window by a different path and must end in the same state.
            for (const bool byAssistiveTool : {false, true}) {
                QTest::newRow((std::string(design.frame.caption) +
                               (byAssistiveTool ? ", by its Close action" : ""))
                                  .c_str())
                    << design.opener << design.window << byAssistiveTool;
            }
        }
    }

    // Closes a window the way a window manager's close request arrives, or the way an assistive
    // tool (switch access, voice control) does where it can send no key.
    static void CloseWindow(QWidget& window, bool byAssistiveTool) {
        // Its parameters keep Qt Test from running this slot as a test.
        if (!byAssistiveTool) {
            window.windowHandle()->close();
            return;
        }
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(&window)->actionInterface();
        // A failed check here leaves only this helper. The test is marked as failed, but its body
        // goes on with a window that was not closed.
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(kCloseAction));
        actions->doAction(kCloseAction);
    }

    void closingASecondaryWindowDestroysIt() {
        QFETCH(MainControl, button);
        QFETCH(SecondaryWindow, window);
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        // Taken once the level is under way, so it counts three: the main window and both
        // catalogues, still hidden.
        const int before = TopLevelWidgets();

        Click(button);
        QPointer<QWidget> opened = Layer().WindowOf(window);
        QVERIFY(opened != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(opened.data()));
        QVERIFY(opened->parentWidget() == nullptr);
        const auto serial = Registry().Find(window)->serial;

        QFETCH(bool, byAssistiveTool);
        CloseWindow(*opened, byAssistiveTool);
        // Either state is allowed at this point because deletion may be deferred; what matters is
        // that the window is off the screen.
        QVERIFY(opened.isNull() || !opened->isVisible());
        QCOMPARE(Registry().StateOf(window), SlotState::Absent);
        QCOMPARE(Layer().WindowOf(window), nullptr);
        // A catalogue was already counted in before while hidden, so closing it goes from 3 to 2.
        // Another window was not: it raises the count to 4 when opened and closing it brings 3
        // back.
        QCOMPARE(TopLevelWidgets(), before - (designs::SecondaryWindowDesignOf(window).kind ==
                                                      designs::WindowKind::Catalogue
                                                  ? 1
                                                  : 0));
        // Must follow the count above, which delivers the pending deletions.
        QVERIFY(opened.isNull());
        QVERIFY(Window().isVisible());

        // Opened again: a new instance in a new window.
        Click(button);
        QVERIFY(Layer().WindowOf(window) != nullptr);
        QVERIFY(Layer().WindowOf(window)->isVisible());
        // A new serial shows that the record was made anew, not just the widget.
        QVERIFY(Registry().Find(window)->serial != serial);
    }

    // Minimised by the player, a window comes back with a press of its button, where it was and
    // at its size (tests/e2e/play_level.sh does the same under a window manager).
    void aMinimisedWindowComesBackWithItsButton_data() { closingASecondaryWindowDestroysIt_data(); }

    void aMinimisedWindowComesBackWithItsButton() {
        QFETCH(MainControl, button);
        QFETCH(SecondaryWindow, window);
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        Click(button);
        QWidget* opened = Layer().WindowOf(window);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        // Taken after exposure, when the window has its final place, to compare with the place it
        // returns to.
        const QRect placed = opened->geometry();
        // Adds the minimised flag and keeps the other state flags as they are.
        opened->setWindowState(opened->windowState() | Qt::WindowMinimized);
        QVERIFY(opened->isMinimized());

        Click(button);
        // The same widget must come back; a closed and rebuilt window would also be visible but
        // would have lost its ticks.
        QCOMPARE(Layer().WindowOf(window), opened);
        QVERIFY(!opened->isMinimized());
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->geometry(), placed);
    }

    void reopenedCatalogueStartsAfresh() {
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        Click(SystemUnitButton);
        Tick({5, 9});
        Tick({6, 1});
        Layer().WindowOf(SecondaryWindow::SystemUnit)->close();
        Click(SystemUnitButton);
        // Fetched only after the window is opened again, because closing it ended the earlier
        // instance and its record. Only catalogue windows have this part of the record.
        const CatalogueWindowState& state =
            *Registry().Find(SecondaryWindow::SystemUnit)->catalogue;
        QVERIFY(!state.IsTicked({5, 9}));
        QVERIFY(state.IsEnabled({5, 9}));
        QVERIFY(state.IsEnabled({6, 1}));
        QCOMPARE(Text(Total), QStringLiteral("200"));  // points already added stay
    }

    // The redraw after each input, where the windows and the records could part: a view built
    // hidden by a level's selection, a view closed and opened again before Qt has deleted the old
    // widget, and a press on the button of a window that is on screen.
    void aCatalogueBuiltHiddenByALevelPlaysThatLevel() {
        const ItemRef item = kNewWindowScoredItem;
        // A condition of the test rather than a result: if the level gave this item the same score
        // as a newly made window does, the total could not tell which of the two was used.
        QVERIFY(LevelTable::ScoreOf(1, item) != kNewWindowScore);
        Click(StartGame);
        Click(LevelButton1);
        QPointer<QWidget> built = Layer().WindowOf(SecondaryWindow::Equipment);
        // Choosing the level built the window, and the press below must show this very widget with
        // its level scores, not a new one.
        QVERIFY(built != nullptr && !built->isVisible());
        Click(StartButton1);

        Click(EquipmentButton);
        auto* window = dynamic_cast<CatalogueWindow*>(Layer().WindowOf(SecondaryWindow::Equipment));
        QCOMPARE(window, built.data());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ClickOn(BoxOf(*window, item));

        QCOMPARE(Text(Total), QString::number(LevelTable::ScoreOf(1, item)));
        // A single tick settles the whole category: only the chosen row is checked, and every row
        // is disabled, the chosen one included, so it cannot be taken back.
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            QCOMPARE(BoxOf(*window, {item.category, row})->isChecked(), row == item.row);
            QVERIFY(!BoxOf(*window, {item.category, row})->isEnabled());
        }
        // The lock stops at the category; the next one in the same window is still open.
        QVERIFY(BoxOf(*window, {item.category + 1, 1})->isEnabled());
    }

    void aWindowOpenedAgainBeforeItsOldWidgetIsDeletedIsNew() {
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        Click(SystemUnitButton);
        QPointer<QWidget> old = Layer().WindowOf(SecondaryWindow::SystemUnit);
        ClickOn(BoxOf(*old, {5, 9}));
        const Score total = LevelTable::ScoreOf(1, {5, 9});
        QCOMPARE(Text(Total), QString::number(total));
        old->windowHandle()->close();
        // TopLevelWidgets must not be called before this point, as it would delete the old widget
        // and remove the very situation under test.
        QVERIFY(!old.isNull() && !old->isVisible());  // its deletion is still to come

        Click(SystemUnitButton);
        auto* fresh = dynamic_cast<CatalogueWindow*>(Layer().WindowOf(SecondaryWindow::SystemUnit));
        // Both widgets are alive here, so different pointers do mean different windows.
        QVERIFY(fresh != nullptr && fresh != old.data());
        QVERIFY(fresh->isVisible());
        QVERIFY(!BoxOf(*fresh, {5, 9})->isChecked());
        QVERIFY(BoxOf(*fresh, {5, 9})->isEnabled());
        // A close request that still reaches the old widget is not the new window's.
        QCloseEvent close;
        // Delivered at once to the hidden old widget. If its close were still taken for its slot,
        // the slot's new window would disappear from the registry and the layer.
        QCoreApplication::sendEvent(old.data(), &close);
        QCOMPARE(Registry().StateOf(SecondaryWindow::SystemUnit), SlotState::Shown);
        QCOMPARE(Layer().WindowOf(SecondaryWindow::SystemUnit), fresh);
        // The main window, the hidden equipment catalogue and the new system unit window. This
        // count also deletes the old widget, which the next check relies on.
        QCOMPARE(TopLevelWidgets(), 3);
        QVERIFY(old.isNull());

        // A new instance holds no level's scores: the tick adds nothing.
        ClickOn(BoxOf(*fresh, {5, 9}));
        QVERIFY(BoxOf(*fresh, {5, 9})->isChecked());
        QVERIFY(!BoxOf(*fresh, {5, 1})->isEnabled());
        QCOMPARE(Text(Total), QString::number(total));
    }

    void pressingAShownWindowsButtonBringsItToTheFront_data() {
        // The third column, the way of closing, is not read by this test, so each window simply
        // runs twice.
        closingASecondaryWindowDestroysIt_data();
    }

    void pressingAShownWindowsButtonBringsItToTheFront() {
        QFETCH(MainControl, button);
        QFETCH(SecondaryWindow, window);
        // Any window but the one under test will do to cover it, so help is used except when help
        // itself is tested.
        const SecondaryWindow other =
            window == SecondaryWindow::Help ? SecondaryWindow::About : SecondaryWindow::Help;
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        Click(button);
        QWidget* opened = Layer().WindowOf(window);
        QVERIFY(QTest::qWaitForWindowActive(opened));
        Click(designs::SecondaryWindowDesignOf(other).opener);
        // Only when the other window is really active does the press below have something to
        // change.
        QVERIFY(QTest::qWaitForWindowActive(Layer().WindowOf(other)));
        const int windows = TopLevelWidgets();

        // The offscreen platform says so when a window is brought to the front.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // Has to come before the press that causes the message. Qt Test fails a test whose
            // expected message never arrives, so on this platform the line also checks that the
            // window was raised.
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        }
        Click(button);
        QCOMPARE(Layer().WindowOf(window), opened);
        // Activation is reported by the window system later, so the check is repeated until it
        // holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), opened);
        QVERIFY(Layer().WindowOf(other)->isVisible());
        QCOMPARE(TopLevelWidgets(), windows);
    }

    void theWindowAskedForLastTakesTheFront_data() {
        QTest::addColumn<SecondaryWindow>("first");
        QTest::addColumn<SecondaryWindow>("last");
        // Both orders are run, because code that always raised the windows in one fixed order
        // would pass one of them.
        QTest::newRow("help, then about") << SecondaryWindow::Help << SecondaryWindow::About;
        QTest::newRow("about, then help") << SecondaryWindow::About << SecondaryWindow::Help;
    }

    // Of two windows on screen asked for again before one redraw, the one asked for last ends
    // in front with the focus, whatever their order among the secondary windows.
    void theWindowAskedForLastTakesTheFront() {
        QFETCH(SecondaryWindow, first);
        QFETCH(SecondaryWindow, last);
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        // The window asked for last is opened first, so it starts behind the other and has to be
        // brought forward to pass.
        Click(designs::SecondaryWindowDesignOf(last).opener);
        Click(designs::SecondaryWindowDesignOf(first).opener);
        QVERIFY(QTest::qWaitForWindowActive(Layer().WindowOf(first)));
        // These two calls change only the records. Both requests are then waiting when the next
        // input brings the windows up to date.
        RecordsAccess::Open(Controller(), first);
        RecordsAccess::Open(Controller(), last);

        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        }
        game_->Apply(CloseInput(SecondaryWindow::Equipment));  // not on screen: only a redraw
        QTRY_COMPARE(QApplication::activeWindow(), Layer().WindowOf(last));
        QVERIFY(Layer().WindowOf(first)->isVisible());
    }

    void closingTheMainWindowEndsTheProgram_data() {
        QTest::addColumn<bool>("byAssistiveTool");
        QTest::newRow("by the window manager") << false;
        QTest::newRow("by its Close action") << true;
    }

    void closingTheMainWindowEndsTheProgram() {
        QFETCH(bool, byAssistiveTool);
        Click(StartGame);
        Click(LevelButton1);  // both catalogue windows now exist, hidden
        Click(StartButton1);
        Click(EquipmentButton);  // "Оборудование" shown, "Системный блок" still hidden
        Click(HelpButton);
        // The main window, both catalogues and help. The hidden catalogue matters: it too has to
        // go when the main window closes.
        QCOMPARE(TopLevelWidgets(), 4);

        // Queued to run once exec() below has started, because ending the program can only be seen
        // from a running event loop. The lambda may use local variables by reference since exec()
        // returns within this function.
        QTimer::singleShot(0, &Window(), [&] { CloseWindow(Window(), byAssistiveTool); });
        // A guard, not a measurement: a program that does not quit would hang the test.
        QTimer guard;
        guard.setSingleShot(true);
        // The exit code 2 differs from the 0 of a normal end, so running into the guard fails the
        // comparison below.
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        guard.start(10000);
        QCOMPARE(QApplication::exec(), 0);

        // The main window is closed but still owned by the game; every secondary window has been
        // destroyed, the hidden one too.
        QCOMPARE(TopLevelWidgets(), 1);
        QVERIFY(!Window().isVisible());
        for (SecondaryWindow window : kSecondaryWindows) {
            QCOMPARE(Registry().StateOf(window), SlotState::Absent);
        }
    }

    void accessibleNames_data() {
        QTest::addColumn<MainControl>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("start") << StartGame << QStringLiteral("НАЧТЬ ИГРУ");
        QTest::newRow("bar") << LeftBar << QStringLiteral("Декоративная полоса");
        // The caption holds a long run of spaces for its looks on screen; the spoken name has a
        // single one.
        QTest::newRow("title") << Title << QStringLiteral("Игра: Кварцелот");
        QTest::newRow("points") << ScoreCaption << QStringLiteral("Очки:");
        // The name joins the caption beside it and the number, since "0" alone would tell a
        // listener nothing.
        QTest::newRow("total") << Total << QStringLiteral("Очки: 0");
        QTest::newRow("task") << TaskLine << QStringLiteral("Задание");
        // The five start buttons share one caption, so the name adds the level to tell them apart.
        QTest::newRow("begin 3") << StartButton3 << QStringLiteral("Начать уровень 3");
        QTest::newRow("level 2") << LevelButton2 << QStringLiteral("2 уровень");
        QTest::newRow("writer") << Picture1 << QStringLiteral("Писатель за работой");
        QTest::newRow("programmer")
            << Picture5 << QStringLiteral("Программист ликует за клавиатурой");
    }

    void accessibleNames() {
        QFETCH(MainControl, control);
        QFETCH(QString, name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(control));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void everyControlHasAnAccessibleName() {
        for (int i = 0; i < kMainControlCount; ++i) {
            QWidget* control = Control(static_cast<MainControl>(i));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr);
            // Trimmed first, so a name made of spaces counts as missing. Hidden controls and the
            // bars with empty captions are held to this too.
            QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    // What a screen reader reads of the total and the task line, and what the window tells it
    // has changed, after each step of a level as a sighted player sees it.
    void screenReadersHearEachChange() {
        // One action and the three texts expected right after it. The texts are names and
        // announcements as assistive tools get them, not captions.
        struct Step {
            const char* what;
            std::function<void()> take;
            QString total;
            QString task;
            QString told;  // the announcer's text after the step
        };
        const QString task = QStringLiteral("Кварцелот для писателя");
        // The steps build on each other and must stay in this order. Once the level begins the
        // task line is hidden, and its name falls back from the prompt to "Задание".
        const Step steps[] = {
            {"start", [this] { Click(StartGame); }, "Очки: 0", "Задание", "1 уровень"},
            {"choose", [this] { Click(LevelButton1); }, "Очки: 0", task, task},
            {"begin", [this] { Click(StartButton1); }, "Очки: 0", "Задание", "Очки: 0"},
            {"tick",
             [this] {
                 Tick({1, 4});
             },
             "Очки: 100", "Задание", "Очки: 100"},
            {"tick again",
             [this] {
                 Tick({5, 9});
             },
             "Очки: 200", "Задание", "Очки: 200"},
            {"done", [this] { Click(DoneButton); }, "Очки: 200", "Задание", "Сделано! 2 уровень"},
        };
        for (const Step& step : steps) {
            step.take();
            // Asks for the name again after every step, so a name fixed when the control was built
            // would be found out.
            const auto nameOf = [this](MainControl control) {
                return QAccessible::queryAccessibleInterface(Control(control))
                    ->text(QAccessible::Name);
            };
            QVERIFY2(nameOf(Total) == step.total, step.what);
            QVERIFY2(nameOf(TaskLine) == step.task, step.what);
            QVERIFY2(RecordsAccess::ToldBy(Window()).Text() == step.told, step.what);
            // The tests' access gives a const reference, while the accessibility query takes a
            // pointer to a changeable object. Nothing is altered through it.
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(
                const_cast<Announcer*>(&RecordsAccess::ToldBy(Window())));
            // The role marks the object as a message to be read out rather than an ordinary label.
            QCOMPARE(told->role(), QAccessible::Notification);
            QVERIFY2(told->text(QAccessible::Name) == step.told, step.what);
        }
    }

    // Escape closes the secondary window that has the focus; F6 sends the window in front to
    // the back and brings the one behind it forward, Shift+F6 brings the one at the back
    // forward, each window keeping its focus.
    void windowKeysGoBetweenAndCloseTheWindows() {
        Click(StartGame);
        Click(LevelButton1);
        Click(StartButton1);
        const auto open = [this](SecondaryWindow window) {
            game_->Apply(PressInput(OpenerOf(window)));
            QWidget* widget = Layer().WindowOf(window);
            QVERIFY(widget != nullptr);
            // Each window must be active before the next is opened, since the order of opening
            // makes the order from front to back that the keys work on.
            QVERIFY(QTest::qWaitForWindowActive(widget));
        };
        open(SecondaryWindow::Equipment);
        QWidget* equipment = Layer().WindowOf(SecondaryWindow::Equipment);
        QWidget* equipmentFocus = QApplication::focusWidget();
        // Moves the focus away from the widget that has it on opening. Otherwise a window that
        // merely reset its focus on return could not be told from one that kept it.
        QTest::keyClick(equipmentFocus, Qt::Key_Tab);
        equipmentFocus = QApplication::focusWidget();
        QCOMPARE(equipmentFocus->window(), equipment);
        open(SecondaryWindow::Help);
        QWidget* help = Layer().WindowOf(SecondaryWindow::Help);

        // Front to back: help, equipment, main.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), equipment);
        QCOMPARE(QApplication::focusWidget(), equipmentFocus);
        // The first F6 left the order equipment, main, help. This one sends equipment to the back,
        // giving main, help, equipment, so Shift+F6 then fetches equipment from the back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), &Window());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::activeWindow(), equipment);
        QCOMPARE(QApplication::focusWidget(), equipmentFocus);

        // Escape in a secondary window closes it; in the main window it does nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Only the window with the focus goes: help, though a secondary window as well, stays
        // open.
        QCOMPARE(Registry().StateOf(SecondaryWindow::Equipment), SlotState::Absent);
        QVERIFY(help->isVisible());
        QCOMPARE(Registry().StateOf(SecondaryWindow::Help), SlotState::Shown);
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        QTest::keyClick(&Window(), Qt::Key_Escape);
        QVERIFY(Window().isVisible());
        QCOMPARE(Registry().StateOf(SecondaryWindow::Help), SlotState::Shown);
    }

    // A screen reader's press on a button is the player's press: it reaches the quiz.
    void aButtonsPressActionIsAPress() {
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(Control(StartGame));
        QVERIFY(start->actionInterface() != nullptr);
        start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press action may take effect only after doAction() has returned, so the result is
        // waited for. The next line then checks the controller's own state and not just the
        // widget.
        QTRY_VERIFY(Control(LevelButton1)->isEnabled());
        QVERIFY(Controller().State().IsEnabled(LevelButton1));
    }

    // The two bars are drawn only: the window's accessible children leave them out, and keep
    // every other control.
    void decorativeBarsAreNotInTheAccessibleTree() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Window());
        QList<QObject*> children;
        for (int i = 0; i < window->childCount(); ++i) {
            children.append(window->child(i)->object());
            // The index has to lead back to the same child; leaving some controls out must not
            // shift the two directions against each other.
            QCOMPARE(window->indexOfChild(window->child(i)), i);
        }
        for (int i = 0; i < kMainControlCount; ++i) {
            const auto control = static_cast<MainControl>(i);
            const bool bar = control == LeftBar || control == RightBar;
            // Contained and bar must differ: a bar that is listed fails, and so does any other
            // control that is missing.
            QVERIFY2(children.contains(Control(control)) != bar,
                     qPrintable(Control(control)->objectName()));
        }
    }

    void picturesTakeAPixmapAtNaturalSize() {
        Click(StartGame);
        Click(LevelButton1);
        // Found by its object name, which the design table ties to the first level's picture.
        auto* picture = qobject_cast<QLabel*>(Window().findChild<QWidget*>("Image1"));
        QCOMPARE(picture->pixmap().size(), QSize(485, 320));
        // The pixmap's size equals the designed size of the control, so taking it neither resizes
        // nor moves the label, and with scaled contents off it is drawn pixel for pixel.
        QCOMPARE(picture->geometry(), QRect(88, 80, 485, 320));
        QVERIFY(!picture->hasScaledContents());
    }
};

// Supplies main(), creating the QApplication that initTestCase casts to. The class is declared in
// a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
