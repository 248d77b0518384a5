/*
 * Checks the Help and About windows against fixed tables of geometry, text, colour and font, then
 * drives them with mouse and keys to see that the samples stay mere samples. Each test builds its
 * own InfoWindow, so ticks, focus and size do not carry over from one test to the next; only the
 * looks and accessibility installed at the start are shared. Tests of input, focus or layout show
 * the window first, while those of the tables and wording read it unshown. Controls are looked up
 * by object name among the window's direct children, so those names tie the tables, the focus
 * order and the lookups together.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <memory>

#include "accessible_widgets.h"
#include "info_window.h"
#include "locked_combo_box.h"
#include "looks.h"

using kvarcelot::SecondaryWindow;
using namespace kvarcelot::ui;

namespace {

// An invalid colour in a case stands for the platform's own colour of that role.
const QColor kStandard;

// The window arrives unshown and is owned by the caller. Any name other than "help" gives the
// About window, so the data rows have to spell "help" exactly.
std::unique_ptr<QWidget> MakeWindow(const QString& which) {
    return std::make_unique<InfoWindow>(which == "help" ? SecondaryWindow::Help
                                                        : SecondaryWindow::About);
}

// A plain call picks this overload, because the template below cannot deduce its Widget from the
// arguments and has to be named, as in Control<QLabel>(help, "score").
QWidget* Control(QWidget& window, const QString& name) {
    // Only direct children are searched, so the widgets inside a control, such as a drop-down
    // field's edit line, cannot be taken for a control of the window.
    return window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

template <typename Widget>
Widget* Control(QWidget& window, const QString& name) {
    // Null when no direct child has both this type and this name.
    return window.findChild<Widget*>(name, Qt::FindDirectChildrenOnly);
}

// The design name of the control that holds the focus; a drop-down field's focus sits on its
// inner edit line.
QString FocusedControl(const QWidget& window) {
    // Climbs from the focused widget until its parent is the window, so a field's inner edit line
    // yields the field's own name. If the focus is nowhere, on the window itself or in another
    // window, the climb runs out of parents and the result is an empty string.
    QWidget* focused = QApplication::focusWidget();
    while (focused != nullptr && focused->parentWidget() != &window) {
        focused = focused->parentWidget();
    }
    return focused != nullptr ? focused->objectName() : QString();
}

// QVERIFY leaves the function it stands in with a bare return, so this helper must return void. A
// window that never becomes active is recorded as a failure here, while the calling test carries
// on with its next line.
void ShowAndActivate(QWidget& window) {
    window.show();
    window.activateWindow();
    // Activation is up to the window system and comes later than the request. Key and focus checks
    // made before it could find no focus widget at all.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The colour roles that paint a control's face and its text.
std::pair<QPalette::ColorRole, QPalette::ColorRole> FaceAndInkRoles(const QWidget& control) {
    if (qobject_cast<const QPushButton*>(&control) != nullptr) {
        return {QPalette::Button, QPalette::ButtonText};
    }
    // The test is for the base class, so a LockedComboBox is covered too. Its text stands on the
    // Base colour, as in an entry field, and not on the Button colour.
    if (qobject_cast<const QComboBox*>(&control) != nullptr) {
        return {QPalette::Base, QPalette::Text};
    }
    // Labels and tick boxes end up here, so a tick box's face in the table is read from the Window
    // role.
    return {QPalette::Window, QPalette::WindowText};
}

// What a player can see or change of each control, to tell whether anything happened.
QStringList Snapshot(const QWidget& window) {
    QStringList lines;
    // One line for each direct child, so two snapshots are equal only if the same controls stand
    // in the same order with the same state. The focus is left out: moving it does not count as a
    // change.
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
            // The mark makes a toggled button or tick box differ from its former self even though
            // its text stays the same.
            text = button->text() + (button->isChecked() ? " [x]" : " [ ]");
        } else if (auto* field = dynamic_cast<const LockedComboBox*>(control)) {
            text = field->Text();
        }
        const QRect rect = control->geometry();
        // The two-string arg call fills %1 and %2 together, and each later call fills the lowest
        // marker left. The "done" button, unticked and shown, gives "done Сделано! [ ] 600,360
        // 129x33 visible=1 enabled=1".
        lines << QString("%1 %2 %3,%4 %5x%6 visible=%7 enabled=%8")
                     .arg(control->objectName(), text)
                     .arg(rect.x())
                     .arg(rect.y())
                     .arg(rect.width())
                     .arg(rect.height())
                     .arg(control->isVisible())
                     .arg(control->isEnabled());
    }
    return lines;
}

// The 13 controls that Tab reaches, in order: nine buttons, two fields and two tick boxes. The
// other seven of the Help window's 20 controls are labels. In each product row the field comes
// before its tick box, although the box stands to its left.
const QStringList kHelpFocusOrder = {
    "startQuizTop", "level1",    "startLevel",      "systemUnit", "equipment",
    "productUpper", "tickUpper", "productLower",    "tickLower",  "done",
    "level2",       "playAgain", "startQuizBottom",
};

}  // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the first test, so every window in the tests is built after
    // both installations. The cast holds because QTEST_MAIN creates a QApplication in a test that
    // uses widgets.
    void initTestCase() {
        InstallLooks(*static_cast<QApplication*>(QCoreApplication::instance()));
        InstallAccessibility();
    }

    // Qt Test pairs these slots by name: the one ending in _data fills a table, and its partner
    // then runs once for each row, reading the columns with QFETCH. The column names and types
    // must therefore agree in both.
    void windowFrames_data();
    void windowFrames();
    void controlsFollowTheirTable_data();
    void controlsFollowTheirTable();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void helpTextIsOneLineOf1352Characters();
    void aboutTextHasItsCreditShape();
    void labelsCanNeitherBeSelectedNorEdited_data();
    void labelsCanNeitherBeSelectedNorEdited();
    void resizingMovesScalesAndRewrapsNothing_data();
    void resizingMovesScalesAndRewrapsNothing();
    void topSampleButtonHasTheFocusWhenShown();
    void tabWalksDownTheSampleColumn();
    void sampleTicksToggleAndANewWindowStartsAfresh();
    void sampleButtonsDoNothing();
    void productFieldsKeepTheirTextWhenALineIsChosen_data();
    void productFieldsKeepTheirTextWhenALineIsChosen();
    void screenReadersCanNameEveryControl_data();
    void screenReadersCanNameEveryControl();
};

void InfoWindowsTest::windowFrames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("clientArea");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("controlCount");

    // QColor takes a bare 0xRRGGBB number as opaque, ignoring the alpha byte, so 0xFFFFFF is solid
    // white. The last figure must match the number of "help" rows in
    // controlsFollowTheirTable_data, 20; a control added to the window needs a change in both.
    QTest::newRow("help") << "help"
                          << "Помощь" << QRect(17, 53, 758, 540) << QColor(0xFFFFFF) << 20;
    QTest::newRow("about") << "about"
                           << "О программе" << QRect(199, 320, 395, 241) << QColor(0xC0C0FF) << 1;
}

void InfoWindowsTest::windowFrames() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QRect, clientArea);
    QFETCH(QColor, background);
    QFETCH(int, controlCount);

    const auto built = MakeWindow(window);
    QCOMPARE(built->windowTitle(), caption);
    QCOMPARE(built->geometry(), clientArea);
    QVERIFY(built->autoFillBackground());
    QCOMPARE(built->palette().color(QPalette::Window), background);
    QVERIFY(built->isWindow());
    // Building a window must not show it; that is left to whoever opens it.
    QVERIFY(!built->isVisible());
    QCOMPARE(built->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), controlCount);
}

void InfoWindowsTest::controlsFollowTheirTable_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");  // null where a test of its own reads the text
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("bordered");

    // Names each row "window/control", such as "help/done", so a failure points at one control.
    // The order of the values streamed here must be that of the columns above.
    const auto add = [](const char* window, const char* name, const char* className, QRect rect,
                        const QString& text, const QColor& face, const QColor& ink, int pixelSize,
                        bool bold, bool bordered) {
        QTest::addRow("%s/%s", window, name)
            << QString(window) << QString(name) << QString(className) << rect << text << face << ink
            << pixelSize << bold << bordered;
    };
    // clang-format off
    add("help", "heading", "QLabel", {240, 8, 81, 25}, "Помощь",
        QColor(0xC0C0FF), kStandard, 18, true, false);
    add("help", "helpText", "QLabel", {16, 40, 553, 489}, QString(),
        QColor(0x8080FF), SystemColourValue(14), 16, true, false);
    add("help", "columnHeading", "QLabel", {576, 8, 153, 33}, "Примерный вид надписей и кнопок",
        QColor(0xC0C0FF), kStandard, 13, true, false);
    add("help", "startQuizTop", "QPushButton", {608, 48, 97, 25}, "НАЧТЬ ИГРУ",
        QColor(0x8080FF), kStandard, 11, true, false);
    add("help", "level1", "QPushButton", {624, 80, 65, 33}, "1 уровень",
        QColor(0xFFFFFF), kStandard, 11, false, false);
    add("help", "taskTop", "QLabel", {576, 120, 177, 17}, "Кварцелот для....",
        QColor(0xC0C0FF), kStandard, 11, true, true);
    // Both colours are kStandard, so this button is compared with the application's palette
    // instead of with fixed colours.
    add("help", "startLevel", "QPushButton", {616, 144, 81, 33}, "Начать",
        kStandard, kStandard, 13, true, false);
    add("help", "systemUnit", "QPushButton", {576, 184, 169, 33}, "Системный блок",
        QColor(0xFFFFFF), kStandard, 11, true, false);
    add("help", "equipment", "QPushButton", {576, 224, 169, 33}, "Оборудование",
        QColor(0xFFFFFF), kStandard, 11, true, false);
    add("help", "tickUpper", "QCheckBox", {576, 264, 17, 17}, "",
        QColor(0xFFFFFF), kStandard, 11, false, false);
    add("help", "productUpper", "QComboBox", {592, 264, 153, 21}, "Intel Pentium E5400",
        kStandard, kStandard, 11, false, false);
    add("help", "tickLower", "QCheckBox", {576, 288, 17, 17}, "",
        QColor(0xFFFFFF), kStandard, 11, false, false);
    add("help", "productLower", "QComboBox", {592, 288, 153, 21}, "AMD Phenom II",
        kStandard, kStandard, 11, false, false);
    add("help", "scoreCaption", "QLabel", {576, 312, 97, 41}, "Очки:",
        QColor(0x8080FF), QColor(0xFFFFFF), 32, true, false);
    add("help", "score", "QLabel", {672, 312, 65, 41}, "70",
        QColor(0x8080FF), QColor(0xFFFFFF), 32, true, false);
    add("help", "done", "QPushButton", {600, 360, 129, 33}, "Сделано!",
        SystemColourValue(20), kStandard, 13, true, false);
    add("help", "level2", "QPushButton", {632, 400, 65, 33}, "2 уровень",
        QColor(0xFFFFFF), kStandard, 11, false, false);
    add("help", "taskBottom", "QLabel", {576, 440, 177, 17}, "Кварцелот для....",
        QColor(0xC0C0FF), kStandard, 11, true, true);
    add("help", "playAgain", "QPushButton", {600, 464, 129, 33}, "Играть снова",
        SystemColourValue(20), kStandard, 13, true, false);
    add("help", "startQuizBottom", "QPushButton", {616, 504, 97, 25}, "НАЧТЬ ИГРУ",
        QColor(0x8080FF), kStandard, 11, true, false);
    add("about", "aboutText", "QLabel", {16, 16, 361, 209}, QString(),
        QColor(0xFFFFFF), kStandard, 16, false, false);
    // clang-format on
}

void InfoWindowsTest::controlsFollowTheirTable() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(QColor, face);
    QFETCH(QColor, ink);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, bordered);

    const auto built = MakeWindow(window);
    QWidget* control = Control(*built, name);
    QVERIFY(control != nullptr);
    // inherits() accepts base classes, which is why the table can say "QComboBox" for a control
    // that is a LockedComboBox.
    QVERIFY(control->inherits(className.toLatin1()));
    QCOMPARE(control->geometry(), rect);

    // Asks for null and not merely for empty: a row with an empty text still has it compared, and
    // only one built with QString() skips the check.
    if (!text.isNull()) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QCOMPARE(button->text(), text);
        } else if (auto* field = dynamic_cast<LockedComboBox*>(control)) {
            QCOMPARE(field->Text(), text);
            // No line of the list is selected, so the text the field shows is its own and not that
            // of a chosen line.
            QCOMPARE(field->currentIndex(), -1);
        }
    }

    // A designed colour holds in every colour group; a standard one is the platform's own.
    const auto [faceRole, inkRole] = FaceAndInkRoles(*control);
    const QPalette standard = QApplication::palette();
    // All three groups are looked at, because a colour set for the active group alone would change
    // as soon as the window lost the focus or the control was disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (face.isValid()) {
            QCOMPARE(control->palette().color(group, faceRole), face);
        }
        if (ink.isValid()) {
            QCOMPARE(control->palette().color(group, inkRole), ink);
        }
    }
    // The platform's colours may differ between groups, so here only the palette's current group
    // is compared, with no fixed value expected.
    if (!face.isValid()) {
        QCOMPARE(control->palette().color(faceRole), standard.color(faceRole));
    }
    if (!ink.isValid()) {
        QCOMPARE(control->palette().color(inkRole), standard.color(inkRole));
    }
    if (qobject_cast<QLabel*>(control) != nullptr) {
        QVERIFY2(control->autoFillBackground(), "labels are opaque");
    }

    // font() reports the family that was asked for, whether or not the machine has it. The font
    // really used comes from QFontInfo, as in everyTextFitsItsControl.
    QCOMPARE(control->font().family(), QString("MS Sans Serif"));
    // pixelSize() is -1 for a font sized in points, so this also requires the size to be set in
    // pixels, which keeps it independent of the screen's resolution.
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().weight(), bold ? QFont::Bold : QFont::Normal);

    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->frameShape(), bordered ? QFrame::Box : QFrame::NoFrame);
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(label->wordWrap());
        // With plain text, characters such as "<" or "&" in the wording are shown as they are and
        // not read as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void InfoWindowsTest::everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << "help";
    QTest::newRow("about") << "about";
}

void InfoWindowsTest::everyTextFitsItsControl() {
    QFETCH(QString, window);
    const auto built = MakeWindow(window);
    // Shown, so that each drop-down field has laid out its edit line.
    built->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.get()));

    for (QWidget* control : built->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The family really used goes into the failure message, because a substitute font has
        // other widths and a text may fit in one and not in another.
        const QString family = QFontInfo(control->font()).family();
        const QString where = control->objectName() + " in " + family;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // For a label that wraps, heightForWidth() gives the height its text needs at that
            // width. The help text, for instance, must wrap within 553 pixels to no more than 489
            // in height.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(where));
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            // The style's own borders are taken off first: "1 уровень" has less than the full 65
            // pixels of its button to fit in.
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QFontMetrics metrics(button->font());
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= contents.width(),
                     qPrintable(where));
            QVERIFY2(metrics.height() <= contents.height(), qPrintable(where));
        } else if (auto* field = dynamic_cast<LockedComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(field);
            // initFrom() fills only what all widgets have in common, so this is set by hand; the
            // style may lay out the edit line of an editable field differently from the text of a
            // fixed one.
            option.editable = true;
            const QRect text = field->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, field);
            const QFontMetrics metrics(field->font());
            // Strictly less, unlike the buttons, so at least one pixel stays free beside the text.
            // Tick boxes match none of the three branches and are not measured.
            QVERIFY2(metrics.horizontalAdvance(field->Text()) < text.width(), qPrintable(where));
        }
    }
}

void InfoWindowsTest::helpTextIsOneLineOf1352Characters() {
    InfoWindow help(SecondaryWindow::Help);
    const QString text = Control<QLabel>(help, "helpText")->text();
    // size() counts UTF-16 units, and a Cyrillic letter is one of them, so here it is the number
    // of characters. The single blank at the start is part of the count.
    QCOMPARE(text.size(), 1352);
    QVERIFY(text.startsWith(" Для начала игры нажмите \"Начать игру\""));
    QVERIFY(text.endsWith("Для начала новой игры жмите \"Начать игру\"."));
    QVERIFY(!text.contains('\n'));
    QVERIFY(!text.contains("  "));
}

void InfoWindowsTest::aboutTextHasItsCreditShape() {
    InfoWindow about(SecondaryWindow::About);
    const QString text = Control<QLabel>(about, "aboutText")->text();
    QVERIFY(!text.contains('\n'));

    // The opening sentences: 270 characters up to a full stop, then one blank.
    const QString opening = text.left(270);
    QVERIFY(opening.startsWith("Игра Кварцелот (бета версия) скоращенная версия игры"));
    QVERIFY(opening.endsWith("планируется \"Програмное обеспечение\"."));
    // left(270) took positions 0 to 269, so the blank is at 270 and the credits begin at 271.
    QCOMPARE(text.mid(270, 1), QString(" "));

    // Author and co-author, each as first name, «nickname» and surname; 23 blanks; the notice.
    static const QRegularExpression credits(
        "^Автор: \\S+ «[^»]+» \\S+\\. Соавтор: \\S+ «[^»]+» \\S+\\.( +)(© \\d{4}[^ ]* .+)$");
    // The pattern is anchored at both ends, so nothing may stand before the author or outside the
    // notice. Its first group lies between a full stop and the © sign and so takes the whole gap,
    // which makes its length the count of blanks.
    const QRegularExpressionMatch match = credits.match(text.mid(271));
    QVERIFY2(match.hasMatch(), qPrintable(text.mid(271)));
    QCOMPARE(match.capturedLength(1), 23);
    QVERIFY(!match.captured(2).contains("  "));
    QVERIFY(match.captured(2).contains("Все права защищены"));
}

void InfoWindowsTest::labelsCanNeitherBeSelectedNorEdited_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << "help";
    QTest::newRow("about") << "about";
}

void InfoWindowsTest::labelsCanNeitherBeSelectedNorEdited() {
    QFETCH(QString, window);
    const auto built = MakeWindow(window);
    ShowAndActivate(*built);

    for (QLabel* label : built->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // The flags and the focus policy are checked first, then the input below tries what they
        // are meant to prevent.
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        const QString before = label->text();
        // A drag from the top left to the bottom right corner would select the whole text of a
        // selectable label, and the double click would select a word.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(label, QPoint(label->width() - 2, label->height() - 2));
        QTest::mouseRelease(label, Qt::LeftButton, {},
                            QPoint(label->width() - 2, label->height() - 2));
        QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center());
        // The keys go straight to the label, which could not get them by way of the focus. Ctrl+A
        // would select everything and X would then replace it.
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(label, Qt::Key_X);
        QVERIFY2(!label->hasSelectedText(), qPrintable(label->objectName()));
        QCOMPARE(label->text(), before);
    }
}

void InfoWindowsTest::resizingMovesScalesAndRewrapsNothing_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    // The window is built at 758 by 540, so this size leaves the whole sample column, which starts
    // at x 576, outside it, and the next row leaves room to spare.
    QTest::newRow("help smaller") << "help" << QSize(200, 150);
    QTest::newRow("help larger") << "help" << QSize(1200, 900);
    QTest::newRow("about smaller") << "about" << QSize(120, 80);
    QTest::newRow("about larger") << "about" << QSize(900, 700);
}

void InfoWindowsTest::resizingMovesScalesAndRewrapsNothing() {
    QFETCH(QString, window);
    QFETCH(QSize, size);
    const auto built = MakeWindow(window);
    built->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.get()));
    // Taken after the window is shown, since each line records visibility and would otherwise
    // differ for that reason alone.
    const QStringList before = Snapshot(*built);

    built->resize(size);
    QCoreApplication::processEvents();
    // The window system may grant the new size late, so this waits for it; comparing earlier could
    // pass without any resize. Controls cut off by a smaller window still count as visible, so
    // their lines stay the same.
    QTRY_COMPARE(built->size(), size);
    QCOMPARE(Snapshot(*built), before);
}

void InfoWindowsTest::topSampleButtonHasTheFocusWhenShown() {
    InfoWindow help(SecondaryWindow::Help);
    ShowAndActivate(help);
    QCOMPARE(FocusedControl(help), QString("startQuizTop"));
}

void InfoWindowsTest::tabWalksDownTheSampleColumn() {
    InfoWindow help(SecondaryWindow::Help);
    ShowAndActivate(help);
    // Fixes the starting point, so the walk does not depend on which control gets the focus when
    // the window is shown.
    Control(help, kHelpFocusOrder.front())->setFocus(Qt::TabFocusReason);

    // Forward down the column and round to the top again, then back up the same way.
    QStringList forward = kHelpFocusOrder.mid(1);
    // The 12 names after the first, then the first again: 13 presses of Tab, the last of which
    // wraps from "startQuizBottom" to "startQuizTop".
    forward << kHelpFocusOrder.front();
    for (const QString& expected : forward) {
        // Sent to whichever widget has the focus now, since each press moves it, and in a field
        // that widget is the inner edit line.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(help), expected);
    }
    QStringList backward = kHelpFocusOrder;
    std::reverse(backward.begin(), backward.end());
    // The focus is back on the first control, so the first Backtab has to wrap round to
    // "startQuizBottom" and the thirteenth ends on "startQuizTop" again.
    for (const QString& expected : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusedControl(help), expected);
    }
}

void InfoWindowsTest::sampleTicksToggleAndANewWindowStartsAfresh() {
    {
        InfoWindow help(SecondaryWindow::Help);
        ShowAndActivate(help);
        auto* upper = Control<QCheckBox>(help, "tickUpper");
        auto* lower = Control<QCheckBox>(help, "tickLower");
        QVERIFY(upper->isChecked());
        QVERIFY(!lower->isChecked());

        // One click each reverses the starting state, to upper off and lower on. The pairs of
        // presses and clicks that follow must each bring a box back to where it was.
        QTest::mouseClick(upper, Qt::LeftButton);
        QTest::mouseClick(lower, Qt::LeftButton);
        QVERIFY(!upper->isChecked());
        QVERIFY(lower->isChecked());

        lower->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lower, Qt::Key_Space);
        QTest::keyClick(lower, Qt::Key_Space);
        QVERIFY(lower->isChecked());
        QTest::mouseClick(upper, Qt::LeftButton);
        QTest::mouseClick(upper, Qt::LeftButton);
        QVERIFY(!upper->isChecked());
    }
    // The first window was left with both ticks reversed and has been destroyed at the end of its
    // block, so a state kept anywhere outside the window would show up here.
    InfoWindow reopened(SecondaryWindow::Help);
    QVERIFY(Control<QCheckBox>(reopened, "tickUpper")->isChecked());
    QVERIFY(!Control<QCheckBox>(reopened, "tickLower")->isChecked());
}

void InfoWindowsTest::sampleButtonsDoNothing() {
    InfoWindow help(SecondaryWindow::Help);
    ShowAndActivate(help);
    const QStringList before = Snapshot(help);

    const QList<QPushButton*> buttons = help.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    // Guards the loop below, which would pass without testing anything if no buttons were found.
    // Tick boxes are not QPushButtons and are not among the nine.
    QCOMPARE(buttons.size(), 9);
    for (QPushButton* button : buttons) {
        QTest::mouseClick(button, Qt::LeftButton);
        // Space presses the button that has the focus, so each button is tried by keyboard as well
        // as by mouse.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }
    QCOMPARE(Snapshot(help), before);
    QVERIFY(help.isVisible());
    QCOMPARE(QApplication::topLevelWidgets().count(&help), 1);
}

void InfoWindowsTest::productFieldsKeepTheirTextWhenALineIsChosen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // The blanks at the ends of some lines belong to the expected text and are compared with the
    // rest.
    QTest::newRow("upper") << "productUpper"
                           << "Intel Pentium E5400"
                           << QStringList{"2.7 GHz 800MHz 2Mb ", "LGA775 BOX w/cooler"};
    QTest::newRow("lower") << "productLower"
                           << "AMD Phenom II"
                           << QStringList{"X4 965 3.4 GHz 8Mb Socket-", "AM3 Black Edition BOX ",
                                          "w/cooler"};
}

void InfoWindowsTest::productFieldsKeepTheirTextWhenALineIsChosen() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    InfoWindow help(SecondaryWindow::Help);
    ShowAndActivate(help);
    auto* field = Control<LockedComboBox>(help, name);

    QStringList listed;
    for (int row = 0; row < field->LineCount(); ++row) {
        listed << field->Line(row);
    }
    QCOMPARE(listed, lines);
    // The whole list fits in its popup without scrolling.
    QVERIFY(field->maxVisibleItems() >= lines.size());

    for (int row = 0; row < lines.size(); ++row) {
        field->showPopup();
        QAbstractItemView* list = field->view();
        QTRY_VERIFY(list->isVisible());
        // Moves to the row within the open list, and Return then chooses it as a user would. Each
        // row needs the popup opened anew, because choosing closes it.
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        // In an ordinary drop-down field the index would now be the chosen row, 0 for the first;
        // here it has to stay at -1.
        QCOMPARE(field->currentIndex(), -1);
    }

    field->setFocus(Qt::TabFocusReason);
    // Taken after the field gets the focus, so the focus mark is in this picture as well as in the
    // later ones and only a change in the field's contents can tell them apart.
    const QImage shown = field->grab().toImage();
    // Down, End and Up would move through the lines of an ordinary field, while Delete and X would
    // edit its text.
    for (auto key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Delete, Qt::Key_X}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(field->currentIndex(), -1);
        QCOMPARE(field->grab().toImage(), shown);
    }
}

void InfoWindowsTest::screenReadersCanNameEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("tick box, upper")
        << "tickUpper" << QAccessible::CheckBox << "Образец отметки, верхний";
    // Both boxes look alike to a screen reader unless their names differ, so each name says which
    // of the two it is.
    QTest::newRow("tick box, lower")
        << "tickLower" << QAccessible::CheckBox << "Образец отметки, нижний";
    QTest::newRow("product field, upper")
        << "productUpper" << QAccessible::ComboBox << "Intel Pentium E5400";
    QTest::newRow("product field, lower")
        << "productLower" << QAccessible::ComboBox << "AMD Phenom II";
    QTest::newRow("heading") << "heading" << QAccessible::StaticText << "Помощь";
    QTest::newRow("score") << "score" << QAccessible::StaticText << "70";
    QTest::newRow("sample button") << "done" << QAccessible::Button << "Сделано!";
}

void InfoWindowsTest::screenReadersCanNameEveryControl() {
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);

    InfoWindow help(SecondaryWindow::Help);
    // The interface belongs to Qt's accessibility cache and must not be deleted here. The window
    // need not be shown for it to be queried.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(help, name));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
}

// Supplies main() with a QApplication. The .moc file included after it holds the code generated
// for Q_OBJECT; as the class is defined in a source file, that include has to come after the
// class.
QTEST_MAIN(InfoWindowsTest)
#include "info_windows_test.moc"
