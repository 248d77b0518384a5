// The least move that brings a window's frame inside the screen's available area, each way on
// its own; the real windows under panels are tested in tests/e2e/work_area.sh.
#include <QRect>
#include <QTest>

#include "available_area.h"

using kvarcelot::ui::FittedInto;

class AvailableAreaTest : public QObject {
    Q_OBJECT

  private slots:
    void framesMoveTheLeastWayIn_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("fitted");
        // An area of 1024x568 below a 32-pixel bar.
        QTest::newRow("inside stays") << QRect(185, 40, 481, 327) << QRect(185, 40, 481, 327);
        QTest::newRow("touching every edge stays")
            << QRect(0, 32, 1024, 568) << QRect(0, 32, 1024, 568);
        QTest::newRow("title bar under the bar")
            << QRect(184, 20, 481, 327) << QRect(184, 32, 481, 327);
        QTest::newRow("past the bottom") << QRect(29, 310, 755, 298) << QRect(29, 302, 755, 298);
        QTest::newRow("past the right and the left at once is wider: its left edge goes in")
            << QRect(-10, 100, 1100, 200) << QRect(0, 100, 1100, 200);
        QTest::newRow("past the right") << QRect(900, 100, 200, 200) << QRect(824, 100, 200, 200);
        QTest::newRow("taller than the area: its top edge goes in, whatever its place")
            << QRect(16, 600, 760, 1105) << QRect(16, 32, 760, 1105);
        QTest::newRow("above and left of the area")
            << QRect(-50, -50, 100, 100) << QRect(0, 32, 100, 100);
    }
    void framesMoveTheLeastWayIn() {
        QFETCH(QRect, frame);
        QFETCH(QRect, fitted);
        QCOMPARE(FittedInto(frame, QRect(0, 32, 1024, 568)), fitted);
    }
};

QTEST_APPLESS_MAIN(AvailableAreaTest)
#include "available_area_test.moc"
