// The program's heap over many openings of the catalogue windows: once the first rounds have
// filled what the program keeps for good (its icons, fonts and drawings, Qt's glyphs and
// pixmaps), opening and closing both windows again and again must leave the heap where it
// was, give or take a small bound. A window, a model or a cached drawing kept per opening
// would add tens of kilobytes a round.
//
// The heap is the allocator's own count of the bytes handed out and not yet freed: glibc's
// mallinfo2() (its arenas' blocks and those mapped on their own), or AddressSanitizer's count in
// the sanitizer build, whose allocator glibc's statistics do not see.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstddef>
#include <iostream>
#include <string>

#include "accessible_widgets.h"
#include "catalogue.h"
#include "catalogue_controls.h"
#include "catalogue_window.h"
#include "designs/secondary_windows.h"
#include "game.h"
#include "locked_combo_box.h"
#include "looks.h"
#include "records_access.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace kvarcelot::ui {
namespace {

// Rounds until the caches are full: a drawing is kept from its second showing on, and the
// lists opened below go round the fields of every category.
constexpr int kWarmUpRounds = 60;
constexpr int kMeasuredRounds = 300;
// Per round, less than a thousandth of one catalogue window's widgets.
constexpr std::size_t kMostGrowthBytes = 256 * 1024;

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Small blocks from the arenas and large ones mapped on their own.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

void Press(Game& game, MainControl control) {
    static_cast<QPushButton*>(game.Window().Control(control))->click();
}

MainControl ButtonOf(SecondaryWindow window) {
    return designs::SecondaryWindowDesignOf(window).opener;
}

// Both windows opened by their buttons, drawn, one box ticked, every fifth round one field's
// list opened, and closed as the player closes them.
void OneRound(Game& game, int round) {
    for (SecondaryWindow catalogue : kCatalogueWindows) {
        Press(game, ButtonOf(catalogue));
        QPointer<QWidget> shown = RecordsAccess::LayerOf(game).WindowOf(catalogue);
        QVERIFY(shown != nullptr && shown->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        auto* window = static_cast<CatalogueWindow*>(shown.data());
        const std::span<const int> categories = Catalogue::CategoriesOf(catalogue);
        const ItemRef item{categories[static_cast<std::size_t>(round) % categories.size()],
                           round % kRowsPerCategory + 1};
        BoxOf(*window, item)->click();
        if (round % 5 == 0) {
            LockedComboBox* field = FieldOf(*window, item);
            field->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(field->view()->window()));
            field->hidePopup();
        }
        QCoreApplication::processEvents();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.isNull());
    }
}

}  // namespace

class CatalogueMemoryTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        InstallLooks(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        InstallAccessibility();
    }

    void openingBothWindowsAgainLeavesTheHeapWhereItWas() {
        Game game;
        game.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.Window()));
        // Level 1 started: the catalogue buttons are on screen. The windows that the
        // selection built, hidden, go first: shown by their buttons and closed.
        Press(game, MainControl::StartGame);
        Press(game, MainControl::LevelButton1);
        Press(game, MainControl::StartButton1);
        for (SecondaryWindow window : kCatalogueWindows) {
            Press(game, ButtonOf(window));
            RecordsAccess::LayerOf(game).WindowOf(window)->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (SecondaryWindow window : kCatalogueWindows) {
            QCOMPARE(RecordsAccess::ControllerOf(game).Registry().StateOf(window),
                     SlotState::Absent);
        }

        for (int round = 0; round < kWarmUpRounds; ++round) {
            OneRound(game, round);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        const std::size_t before = HeapInUse();
        for (int round = kWarmUpRounds; round < kWarmUpRounds + kMeasuredRounds; ++round) {
            OneRound(game, round);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        const std::size_t after = HeapInUse();
        const long long growth = static_cast<long long>(after) - static_cast<long long>(before);
        std::cout << kMeasuredRounds << " rounds of both windows: heap " << before << " -> "
                  << after << " bytes (" << growth << ")" << std::endl;
        QVERIFY2(growth <= static_cast<long long>(kMostGrowthBytes),
                 ("the heap grew by " + std::to_string(growth) + " bytes over " +
                  std::to_string(kMeasuredRounds) + " rounds")
                     .c_str());
    }
};

}  // namespace kvarcelot::ui

QTEST_MAIN(kvarcelot::ui::CatalogueMemoryTest)
#include "catalogue_memory_test.moc"
