// Long random games on the real windows, offscreen. At every step the inputs on offer are read
// from the widgets themselves (the buttons a player can press, the boxes a player can tick, the
// windows a player can close) and must be the inputs the separate model of the rules in
// tests/model allows; one of them, or now and then an input the rules refuse, is played, and then
// the core must agree with the model and every window must show its record. An allowed input is
// played through QTest, by mouse or by the space bar on the focused control; a refused one by a
// click on the disabled or inert control where the screen shows it, else straight through the
// program's one entry. KVARCELOT_SEED replays the game of a given seed; KVARCELOT_STEPS changes
// its length.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "accessible_widgets.h"
#include "catalogue_controls.h"
#include "catalogue_window.h"
#include "designs/main_window.h"
#include "designs/secondary_windows.h"
#include "form_builder.h"
#include "game.h"
#include "info_window.h"
#include "looks.h"
#include "model/quiz_model.h"
#include "records_access.h"
#include "score_text.h"

namespace kvarcelot::ui {
namespace {

using model::InputKind;

constexpr std::uint64_t kDefaultSteps = 12'000;
constexpr std::size_t kRecentInputs = 40;

// A main-window button and the input its press is.
struct ButtonInput {
    MainControl button;
    Input input;
};

// Every button that does something, in the order in which the model lists the inputs.
std::vector<ButtonInput> PressableButtons() {
    std::vector<MainControl> buttons{MainControl::StartGame};
    for (const model::ModelLevel& level : model::kModelLevels) {
        buttons.push_back(level.levelButton);
    }
    for (const model::ModelLevel& level : model::kModelLevels) {
        buttons.push_back(level.startButton);
    }
    buttons.push_back(MainControl::DoneButton);
    for (const designs::SecondaryWindowDesign& window : designs::kSecondaryWindowDesigns) {
        buttons.push_back(window.opener);
    }
    std::vector<ButtonInput> inputs;
    for (MainControl button : buttons) {
        inputs.push_back({button, PressInput(button)});
    }
    return inputs;
}

// The ways a player gets an input to the game, counted so that a run shows it tried them all.
enum class Way {
    Mouse,           // a click at a point of the control that no other control covers
    SpaceBar,        // the space bar on the focused control
    CoveredBySpace,  // a button that another one covers everywhere: only the keyboard reaches it
    CloseWidget,     // QWidget::close(), a close request of the program's own toolkit
    CloseEvent,      // a QCloseEvent sent to the window, as a window manager's request arrives
    CloseWindow,     // QWindow::close() on the window's native side
    ReopenedBeforeDeletion,  // a window's button pressed while its previous widget awaits deletion
    DeletionsFlushed,        // deferred deletions processed after a step
    RefusedOnScreen,         // a click on a disabled box or button, a label or a picture
    RefusedThroughEntry,     // a refused input that no widget on screen makes, through Apply
};
constexpr int kWayCount = 10;
constexpr std::array<std::string_view, kWayCount> kWayNames{
    "mouse click",
    "space bar",
    "covered button by space bar",
    "QWidget::close",
    "QCloseEvent",
    "QWindow::close",
    "reopened before the old widget was deleted",
    "deferred deletions flushed",
    "refused input clicked on screen",
    "refused input through the entry"};

QString Text(std::string_view utf8) {
    return FromUtf8(utf8);
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// One game on screen, played by a random player and watched after every step.
class WidgetGame {
  public:
    explicit WidgetGame(std::uint64_t seed) : random_(seed), buttons_(PressableButtons()) {
        game_.Window().show();
    }

    bool Start() {
        if (!QTest::qWaitForWindowExposed(&game_.Window())) {
            failure_ = "the main window never came on screen";
            return false;
        }
        return true;
    }

    // The inputs that the windows offer now, read from the widgets, in the model's order.
    std::vector<Input> Offered() {
        std::vector<Input> offered;
        for (const ButtonInput& button : buttons_) {
            const QWidget* control = game_.Window().Control(button.button);
            if (control->isVisible() && control->isEnabled()) {
                offered.push_back(button.input);
            }
        }
        for (int category = 1; category <= kCategoryCount; ++category) {
            const SecondaryWindow which = model::WindowOfCategory(category);
            const CatalogueWindow* window = ShownCatalogue(which);
            if (window == nullptr) {
                continue;
            }
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const QCheckBox* box = BoxOf(*window, {category, row});
                if (box->isVisible() && box->isEnabled() && !box->isChecked()) {
                    offered.push_back(TickInput({category, row}));
                }
            }
        }
        for (SecondaryWindow which : kSecondaryWindows) {
            const QWidget* window = Layer().WindowOf(which);
            if (window != nullptr && window->isVisible()) {
                offered.push_back(CloseInput(which));
            }
        }
        return offered;
    }

    // One step: the widgets' offer against the model's, one input played on both (one that the
    // rules allow, or now and then one that they refuse), then the check. The first
    // disagreement, if any.
    std::optional<std::string> Step() {
        const std::vector<Input> offered = Offered();
        const std::vector<Input> allowed = model_.Allowed();
        if (offered != allowed) {
            return "the windows offer" + List(offered) + "; the rules allow" + List(allowed);
        }
        if (offered.empty()) {
            return std::string("nothing to press");
        }
        const std::vector<Input> playable = model_.Offered();
        const Input input = model::PickWeighted(model_, playable, random_);
        const bool refused = model_.KindOf(input) == InputKind::Refused;
        last_ = model::Describe(input) + (refused ? " (refused)" : "");
        model_.Apply(input);
        // The offscreen platform says so when a window is brought to the front: the warning
        // shows that a press of a shown window's button does raise it.
        if (model_.LastOpened() && model_.LastOpened()->wasShown && offscreen_) {
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        }
        if (model_.LastOpened()) {
            for (const auto& [which, leaving] : leaving_) {
                if (which == model_.LastOpened()->window && !leaving.isNull()) {
                    Count(Way::ReopenedBeforeDeletion);
                }
            }
        }
        if (refused) {
            PlayRefused(input);
        } else {
            Play(input);
        }
        if (failure_) {
            return failure_;
        }
        // Deletions are left pending now and then, so that a window can be opened again while
        // the widget of its previous instance still waits to be deleted.
        const bool flush = std::bernoulli_distribution(0.6)(random_);
        if (flush) {
            Flush();
        }
        return Check(flush);
    }

    // Closing the main window ends the game: every secondary window goes with it, shown or
    // hidden, and nothing is left on screen.
    std::optional<std::string> CloseMainWindow() {
        game_.Window().close();
        for (SecondaryWindow which : kSecondaryWindows) {
            if (Registry().StateOf(which) != SlotState::Absent ||
                Layer().WindowOf(which) != nullptr) {
                return std::string(model::NameOf(which)) + " outlives the main window's closing";
            }
            if (known_[IndexOf(which)].serial != 0) {
                leaving_.push_back({which, known_[IndexOf(which)].widget});
            }
        }
        Flush();
        for (const auto& [which, widget] : leaving_) {
            if (!widget.isNull()) {
                return std::string(model::NameOf(which)) +
                       ": the widget outlives the deferred deletions";
            }
        }
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) {
                return "\"" + Utf8(widget->windowTitle()) + "\" is still on screen";
            }
        }
        return std::nullopt;
    }

    const std::string& Last() const { return last_; }
    const model::Coverage& Counts() const { return model_.Counts(); }
    const std::array<std::uint64_t, kWayCount>& Ways() const { return ways_; }

  private:
    struct Known {
        std::uint64_t serial = 0;  // 0: no instance
        QPointer<QWidget> widget;
    };

    static std::string List(const std::vector<Input>& inputs) {
        std::string text;
        for (const Input& input : inputs) {
            text += " " + model::Describe(input);
        }
        return text.empty() ? std::string(" nothing") : text;
    }

    const CatalogueWindow* ShownCatalogue(SecondaryWindow which) {
        const QWidget* window = Layer().WindowOf(which);
        if (window == nullptr || !window->isVisible()) {
            return nullptr;
        }
        return dynamic_cast<const CatalogueWindow*>(window);
    }

    void Count(Way way) { ++ways_[static_cast<int>(way)]; }

    void Play(const Input& input) {
        if (const auto* tick = std::get_if<TickInput>(&input)) {
            Press(BoxOf(*ShownCatalogue(Catalogue::WindowOf(tick->item.category)), tick->item));
        } else if (const auto* close = std::get_if<CloseInput>(&input)) {
            Close(Layer().WindowOf(close->window));
        } else {
            for (const ButtonInput& button : buttons_) {
                if (button.input == input) {
                    Press(game_.Window().Control(button.button));
                }
            }
        }
    }

    // A refused input where the screen shows its control is a click on it: on a disabled box or
    // button, a label or a picture, which must reach nothing. No widget makes the others (a press
    // of a hidden control; a tick in a window that is not on screen; a close of a window that is
    // not on screen): they go through the program's one entry, which must refuse them.
    void PlayRefused(const Input& input) {
        QWidget* control = nullptr;
        if (const auto* press = std::get_if<PressInput>(&input)) {
            QWidget* widget = game_.Window().Control(press->control);
            const bool pressable =
                qobject_cast<QAbstractButton*>(widget) != nullptr && widget->isEnabled();
            if (widget->isVisible() && !pressable) {
                control = widget;
            }
        } else if (const auto* tick = std::get_if<TickInput>(&input)) {
            if (const CatalogueWindow* window =
                    ShownCatalogue(Catalogue::WindowOf(tick->item.category))) {
                control = BoxOf(*window, tick->item);
            }
        }
        const std::optional<QPoint> point =
            control != nullptr ? UncoveredPoint(control) : std::nullopt;
        if (point) {
            Count(Way::RefusedOnScreen);
            QWidget* window = control->window();
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              control->mapTo(window, *point));
            return;
        }
        Count(Way::RefusedThroughEntry);
        game_.Apply(input);
    }

    // A point of the control where a click reaches the control itself, if there is one.
    static std::optional<QPoint> UncoveredPoint(QWidget* control) {
        QWidget* window = control->window();
        const QRect inner = control->rect().adjusted(2, 2, -2, -2);
        for (const QPoint point : {inner.center(), inner.topLeft(), inner.topRight(),
                                   inner.bottomLeft(), inner.bottomRight()}) {
            if (window->childAt(control->mapTo(window, point)) == control) {
                return point;
            }
        }
        return std::nullopt;
    }

    void Press(QWidget* control) {
        QWidget* window = control->window();
        const std::optional<QPoint> point = UncoveredPoint(control);
        if (point && std::bernoulli_distribution(0.75)(random_)) {
            Count(Way::Mouse);
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              control->mapTo(window, *point));
            return;
        }
        Count(point ? Way::SpaceBar : Way::CoveredBySpace);
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window)) {
                failure_ = Utf8(window->windowTitle()) + " cannot be made the active window";
                return;
            }
        }
        control->setFocus(Qt::TabFocusReason);
        if (!control->hasFocus()) {
            failure_ = Utf8(control->accessibleName()) + " takes no focus";
            return;
        }
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    }

    void Close(QWidget* window) {
        switch (std::uniform_int_distribution<int>(0, 2)(random_)) {
            case 0:
                Count(Way::CloseWidget);
                window->close();
                break;
            case 1: {
                Count(Way::CloseEvent);
                QCloseEvent close;
                QCoreApplication::sendEvent(window, &close);
                break;
            }
            default:
                Count(Way::CloseWindow);
                window->windowHandle()->close();
                break;
        }
    }

    void Flush() {
        Count(Way::DeletionsFlushed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::optional<std::string> Check(bool flushed) {
        if (auto failure = checker_.Check(model_, Controller().State(), Registry())) {
            return "core: " + *failure;
        }
        if (auto failure = CheckMainWindow()) {
            return "main window: " + *failure;
        }
        int shown = 0;
        for (SecondaryWindow which : kSecondaryWindows) {
            if (auto failure = CheckSecondaryWindow(which)) {
                return std::string(model::NameOf(which)) + ": " + *failure;
            }
            shown += Registry().StateOf(which) == SlotState::Shown ? 1 : 0;
        }
        // A discarded window leaves the screen at once and its widget goes with the next
        // round of deferred deletions.
        for (const auto& [which, widget] : leaving_) {
            if (flushed && !widget.isNull()) {
                return std::string(model::NameOf(which)) +
                       ": a discarded window's widget outlives the deferred deletions";
            }
            if (!widget.isNull() && widget->isVisible()) {
                return std::string(model::NameOf(which)) +
                       ": a discarded window is still on screen";
            }
        }
        if (flushed) {
            leaving_.clear();
        }
        int onScreen = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            onScreen += widget->isVisible() ? 1 : 0;
        }
        const int expected = shown + 1;
        if (onScreen != expected) {
            return std::to_string(onScreen) + " windows on screen, expected " +
                   std::to_string(expected);
        }
        return std::nullopt;
    }

    std::optional<std::string> CheckMainWindow() {
        const MainWindow& window = game_.Window();
        if (!window.isVisible()) {
            return std::string("off screen");
        }
        const MainWindowState& state = Controller().State();
        for (int c = 0; c < kMainControlCount; ++c) {
            const auto control = static_cast<MainControl>(c);
            const QWidget* widget = window.Control(control);
            if (widget->isVisible() != state.IsVisible(control) ||
                widget->isEnabled() != state.IsEnabled(control)) {
                return std::string(model::NameOf(control)) + " shows visible/enabled " +
                       std::to_string(widget->isVisible()) + "/" +
                       std::to_string(widget->isEnabled()) + ", its record says " +
                       std::to_string(state.IsVisible(control)) + "/" +
                       std::to_string(state.IsEnabled(control));
            }
        }
        const auto* done = static_cast<const QPushButton*>(window.Control(MainControl::DoneButton));
        const auto* task = static_cast<const QLabel*>(window.Control(MainControl::TaskLine));
        const auto* total = static_cast<const QLabel*>(window.Control(MainControl::Total));
        const std::string totalText = ScoreText(state.total);
        const struct {
            const char* what;
            QString shows;
            std::string_view record;
        } captions[] = {
            {"Command2 caption", done->text(), state.doneCaption},
            {"Label2 caption", task->text(), state.taskLine},
            {"Label4 caption", total->text(), totalText},
            {"window caption", window.windowTitle(), state.windowCaption},
        };
        for (const auto& caption : captions) {
            if (caption.shows != Text(caption.record)) {
                return std::string(caption.what) + " \"" + Utf8(caption.shows) +
                       "\", its record says \"" + std::string(caption.record) + "\"";
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> CheckSecondaryWindow(SecondaryWindow which) {
        const SlotState slot = Registry().StateOf(which);
        QWidget* widget = Layer().WindowOf(which);
        Known& known = known_[IndexOf(which)];
        if (slot == SlotState::Absent) {
            if (widget != nullptr) {
                return std::string("a widget without an instance");
            }
            if (known.serial != 0) {
                leaving_.push_back({which, known.widget});
                known = {};
            }
            return std::nullopt;
        }
        if (widget == nullptr) {
            return std::string("an instance without a widget");
        }
        if (widget->isVisible() != (slot == SlotState::Shown)) {
            return std::string(widget->isVisible() ? "on screen while hidden"
                                                   : "off screen while shown");
        }
        const std::uint64_t serial = Registry().Find(which)->serial;
        if (serial != known.serial) {
            for (const auto& [leavingWindow, leaving] : leaving_) {
                if (leaving == widget) {
                    return std::string("a new instance got the discarded instance's widget");
                }
            }
            known = {serial, widget};
        } else if (known.widget != widget) {
            return std::string("the widget changed while the instance stayed");
        }
        if (widget->windowTitle() != Text(designs::SecondaryWindowDesignOf(which).frame.caption)) {
            return "caption \"" + Utf8(widget->windowTitle()) + "\"";
        }
        if (!model::ShowsTheCatalogue(which)) {
            // Which of the text windows it is, its caption (above) tells.
            const bool right = dynamic_cast<const InfoWindow*>(widget) != nullptr;
            return right ? std::nullopt : std::optional<std::string>("not its own kind of window");
        }
        const auto* window = dynamic_cast<const CatalogueWindow*>(widget);
        if (window == nullptr) {
            return std::string("not a catalogue window");
        }
        const CatalogueWindowState& items = *Registry().Find(which)->catalogue;
        for (int category = 1; category <= kCategoryCount; ++category) {
            if (model::WindowOfCategory(category) != which) {
                continue;
            }
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const ItemRef item{category, row};
                const QCheckBox* box = BoxOf(*window, item);
                if (box->isChecked() != items.IsTicked(item) ||
                    box->isEnabled() != items.IsEnabled(item)) {
                    return "box " + std::to_string(category) + "/" + std::to_string(row) +
                           " shows ticked/enabled " + std::to_string(box->isChecked()) + "/" +
                           std::to_string(box->isEnabled()) + ", its state says " +
                           std::to_string(items.IsTicked(item)) + "/" +
                           std::to_string(items.IsEnabled(item));
                }
            }
        }
        return std::nullopt;
    }

    // What the game keeps beside its main window, read through the tests' way in.
    const QuizController& Controller() { return RecordsAccess::ControllerOf(game_); }
    const WindowRegistry& Registry() { return Controller().Registry(); }
    const WindowLayer& Layer() { return RecordsAccess::LayerOf(game_); }

    Game game_;
    model::QuizModel model_;
    model::CoreChecker checker_;
    std::mt19937_64 random_;
    std::vector<ButtonInput> buttons_;
    std::array<Known, kSecondaryWindowCount> known_{};
    std::vector<std::pair<SecondaryWindow, QPointer<QWidget>>> leaving_;
    std::array<std::uint64_t, kWayCount> ways_{};
    std::optional<std::string> failure_;
    std::string last_;
    const bool offscreen_ = QGuiApplication::platformName() == QLatin1String("offscreen");
};

void PrintCounts(const model::Coverage& coverage,
                 const std::array<std::uint64_t, kWayCount>& ways) {
    std::cout << "inputs played:\n";
    for (int k = 0; k < model::kInputKindCount; ++k) {
        std::cout << "  " << model::kInputKindNames[k] << ": " << coverage.inputs[k] << "\n";
    }
    std::cout << "paths taken:\n";
    for (int p = 0; p < model::kPathCount; ++p) {
        std::cout << "  " << model::kPathNames[p] << ": " << coverage.paths[p] << "\n";
    }
    std::cout << "ways of input:\n";
    for (int w = 0; w < kWayCount; ++w) {
        std::cout << "  " << kWayNames[w] << ": " << ways[w] << "\n";
    }
    std::cout << std::flush;
}

}  // namespace

class RandomPlayWidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        InstallLooks(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        InstallAccessibility();
    }

    void windowsFollowTheRulesThroughALongGame();
};

void RandomPlayWidgetsTest::windowsFollowTheRulesThroughALongGame() {
    const std::uint64_t seed = model::FromEnvironment("KVARCELOT_SEED", model::kDefaultSeed);
    const std::uint64_t steps = model::FromEnvironment("KVARCELOT_STEPS", kDefaultSteps);
    std::cout << "random play on the windows: seed " << seed
              << " (replay with KVARCELOT_SEED=" << seed << "), " << steps << " steps" << std::endl;

    WidgetGame game(seed);
    QVERIFY(game.Start());
    std::deque<std::string> recent;
    for (std::uint64_t step = 1; step <= steps; ++step) {
        const std::optional<std::string> failure = game.Step();
        recent.push_back(game.Last());
        if (recent.size() > kRecentInputs) {
            recent.pop_front();
        }
        if (failure) {
            std::string trail;
            for (const std::string& text : recent) {
                trail += "\n  " + text;
            }
            QFAIL(("seed " + std::to_string(seed) + ", step " + std::to_string(step) + ", after " +
                   game.Last() + ": " + *failure + "\nlast inputs:" + trail)
                      .c_str());
        }
    }
    const std::optional<std::string> closing = game.CloseMainWindow();
    QVERIFY2(!closing, closing.value_or("").c_str());

    PrintCounts(game.Counts(), game.Ways());
    // A run that never takes a path or a way checks nothing about it.
    for (int k = 0; k < model::kInputKindCount; ++k) {
        QVERIFY2(game.Counts().inputs[k] > 0, model::kInputKindNames[k].data());
    }
    for (int p = 0; p < model::kPathCount; ++p) {
        QVERIFY2(game.Counts().paths[p] > 0, model::kPathNames[p].data());
    }
    for (int w = 0; w < kWayCount; ++w) {
        QVERIFY2(game.Ways()[w] > 0, kWayNames[w].data());
    }
}

}  // namespace kvarcelot::ui

QTEST_MAIN(kvarcelot::ui::RandomPlayWidgetsTest)
#include "random_play_widgets_test.moc"
