// The drawings the program keeps and copies (drawing_cache.h, the fields' texts, the labels) give
// the very pixels that drawing anew gives: every window, rendered as the screen's backing store
// holds it at the screen's pixel ratio (QT_SCALE_FACTOR; tests/ui/CMakeLists.txt runs this at 1,
// 1.5, 2 and 3), is the same with the copies on as with them off, the first time a look is drawn,
// the second (when it is kept) and the third (when it is copied).

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <vector>

#include "catalogue.h"
#include "catalogue_window.h"
#include "designs/secondary_windows.h"
#include "level_table.h"
#include "looks.h"
#include "program.h"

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
std::vector<QWidget*> EveryWindow(Program& program) {
    program.Window().show();
    program.Apply(PressInput(MainControl::StartGame));
    const LevelDefinition& level = LevelTable::Level(1);
    program.Apply(PressInput(level.levelButton));
    program.Apply(PressInput(level.startButton));
    for (SecondaryWindow window : kSecondaryWindows) {
        program.Apply(OpenInput(window));
    }
    program.Apply(TickInput({1, 4}));
    std::vector<QWidget*> windows{&program.Window()};
    for (SecondaryWindow window : kSecondaryWindows) {
        windows.push_back(program.Layer().WindowOf(window));
    }
    return windows;
}

}  // namespace

class DrawingCopiesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        InstallLooks(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }
    void cleanup() { SetDrawingCopiesEnabled(true); }

    void copiesGiveThePixelsOfDrawingAnew_data() {
        QTest::addColumn<QImage::Format>("format");
        // The backing store's formats: an opaque window's, and a translucent one's.
        QTest::newRow("RGB32") << QImage::Format_RGB32;
        QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
    }
    void copiesGiveThePixelsOfDrawingAnew() {
        QFETCH(QImage::Format, format);
        Program program;
        const std::vector<QWidget*> windows = EveryWindow(program);
        for (QWidget* window : windows) {
            QVERIFY(window != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        SetDrawingCopiesEnabled(false);
        std::vector<QImage> drawnAnew;
        for (QWidget* window : windows) {
            drawnAnew.push_back(Rendered(*window, format));
        }
        SetDrawingCopiesEnabled(true);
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
