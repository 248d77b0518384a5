// The built-in pictures and icons: each loads from the resources at its size and colour depth,
// and the main window shows and hides the level pictures as the levels go.
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <string_view>
#include <utility>

#include "assets.h"
#include "game.h"
#include "level_table.h"
#include "main_window.h"
#include "records_access.h"

using namespace kvarcelot;
using namespace kvarcelot::ui;

namespace {

// Green and blue are each held to red alone, so they may differ from each other by twice the
// tolerance. One pixel out of range settles the answer, and an image without pixels counts as
// grey, so a null image has to be ruled out before calling this.
bool IsGrey(const QImage& image) {
    // JPEG's colour rounding may leave a grey pixel a step or two off.
    constexpr int kTolerance = 3;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int red = qRed(pixel);
            // With red 120, green 123 and blue 117 pass, while green 124 makes the whole image
            // count as coloured.
            if (std::abs(red - qGreen(pixel)) > kTolerance ||
                std::abs(red - qBlue(pixel)) > kTolerance) {
                return false;
            }
        }
    }
    return true;
}

// Counts fully transparent pixels alone: an alpha of 1 is already left out. An image without an
// alpha channel reads as opaque everywhere and gives 0.
int TransparentPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) == 0;
        }
    }
    return count;
}

}  // namespace

class AssetsTest : public QObject {
    Q_OBJECT

  private slots:
    void levelPicturesAreFullColourJpegsAtTheirSize_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("grey");
        QTest::newRow("writer") << 1 << QSize(485, 320) << true;
        QTest::newRow("office") << 2 << QSize(387, 310) << false;
        QTest::newRow("animator") << 3 << QSize(500, 378) << false;
        QTest::newRow("DJ") << 4 << QSize(360, 260) << false;
        QTest::newRow("programmer") << 5 << QSize(343, 280) << false;
    }
    void levelPicturesAreFullColourJpegsAtTheirSize() {
        QFETCH(int, level);
        QFETCH(QSize, size);
        QFETCH(bool, grey);
        RegisterAssets();
        QImageReader reader(QStringLiteral(":/pictures/level%1.jpg").arg(level));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        // A JPEG stored with one grey channel decodes to Grayscale8; every picture is stored
        // with three channels of 8 bits, the writer's too.
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(IsGrey(image), grey);
        QCOMPARE(LevelPicture(level).size(), size);
        // For scaled screens the same drawing at twice and three times the size; a ratio in
        // between gets the next larger one made smaller, so that a device pixel is a pixel.
        for (int scale : {2, 3}) {
            const QImage larger(QStringLiteral(":/pictures/level%1@%2x.jpg").arg(level).arg(scale));
            QCOMPARE(larger.size(), size * scale);
            QCOMPARE(IsGrey(larger), grey);
        }
        for (qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
            const QPixmap picture = LevelPicture(level, ratio);
            QCOMPARE(picture.size(), (QSizeF(size) * ratio).toSize());
            QCOMPARE(picture.devicePixelRatio(), ratio);
        }
    }

    void iconsHaveTheirSizesAndTransparency_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("transparentBackground");
        QTest::addColumn<bool>("palette");
        QTest::newRow("main") << ":/icons/main-window-16.png" << 16 << true << false;
        for (int size : {16, 24, 32, 48, 128}) {
            QTest::addRow("equipment %d", size)
                << QStringLiteral(":/icons/equipment-%1.png").arg(size) << size << true << false;
        }
        QTest::newRow("system unit") << ":/icons/systemunit-16.png" << 16 << false << false;
        QTest::newRow("help") << ":/icons/help-16.png" << 16 << false << true;
        QTest::newRow("about") << ":/icons/about-16.png" << 16 << true << false;
        // The larger sizes of every icon in full colour, opaque where the small one is.
        for (int size : {64, 256}) {
            QTest::addRow("equipment %d", size)
                << QStringLiteral(":/icons/equipment-%1.png").arg(size) << size << true << false;
        }
        for (int size : {24, 32, 48, 64, 128, 256}) {
            for (const auto& [name, transparent] : {std::pair{"main-window", true},
                                                    {"systemunit", false},
                                                    {"help", false},
                                                    {"about", true}}) {
                if (size == 32 && std::string_view(name) == "main-window") {
                    continue;  // the main window's icon at 32 pixels is the web edition's too
                }
                QTest::addRow("%s %d", name, size)
                    << QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(size)
                    << size << transparent << false;
            }
        }
    }
    void iconsHaveTheirSizesAndTransparency() {
        QFETCH(QString, path);
        QFETCH(int, size);
        QFETCH(bool, transparentBackground);
        QFETCH(bool, palette);
        RegisterAssets();
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image.format() == QImage::Format_Indexed8, palette);
        if (transparentBackground) {
            QVERIFY(image.hasAlphaChannel());
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QVERIFY(TransparentPixels(image) < size * size);
        } else {
            QCOMPARE(TransparentPixels(image), 0);
        }
    }

    void helpIconIsARedCrossOnWhite() {
        RegisterAssets();
        const QImage image(":/icons/help-16.png");
        // A thin grey edge frames the white square.
        QCOMPARE(image.pixel(1, 1), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(image.pixel(8, 8), qRgb(0xFF, 0x00, 0x00));
    }

    // Every size a desktop asks for, for every window.
    void windowIconsCarryEverySize() {
        const QList<QSize> everySize{{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                     {64, 64}, {128, 128}, {256, 256}};
        for (SecondaryWindow window : kSecondaryWindows) {
            QCOMPARE(WindowIcon(window).availableSizes(), everySize);
        }
        QCOMPARE(MainWindowIcon().availableSizes(), everySize);
    }

    // The program file's icon on Windows: all eight images of the printer.
    void equipmentIconFileHoldsEightImages() {
        // Read from the source tree and not from the resources, so RegisterAssets is not needed
        // here.
        QImageReader reader(QStringLiteral(KVARCELOT_SOURCE_DIR "/assets/icons/equipment.ico"));
        QCOMPARE(reader.imageCount(), 8);
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            sizes << reader.read().width();
        }
        // Sorting leaves the order inside the file free, while the doubled 16, 32 and 48 still
        // have to be there twice.
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, (QList<int>{16, 16, 24, 32, 32, 48, 48, 128}));
    }

    void noPictureIsShownAtStart() {
        Game game;
        MainWindow& window = game.Window();
        window.show();
        for (int level = 1; level <= kLevelCount; ++level) {
            auto* picture = qobject_cast<QLabel*>(window.Control(LevelTable::Level(level).picture));
            QVERIFY(picture != nullptr);
            QVERIFY(!picture->isVisible());
            QVERIFY2(picture->pixmap().isNull(), "decoded only once it is first shown");
        }
    }

    void picturesFollowTheLevels() {
        Game game;
        MainWindow& window = game.Window();
        window.show();
        auto visible = [&](MainControl control) { return window.Control(control)->isVisible(); };
        auto press = [&](MainControl control) {
            QTest::mouseClick(window.Control(control), Qt::LeftButton);
        };

        auto pictureSize = [&](MainControl control) {
            return qobject_cast<QLabel*>(window.Control(control))->pixmap().size();
        };

        press(MainControl::StartGame);
        press(MainControl::LevelButton1);
        QVERIFY(visible(MainControl::Picture1));
        QCOMPARE(pictureSize(MainControl::Picture1), QSize(485, 320));
        QCOMPARE(window.Control(MainControl::Picture1)->size(), QSize(485, 320));
        press(MainControl::StartButton1);
        QVERIFY(!visible(MainControl::Picture1));
        press(MainControl::DoneButton);
        press(MainControl::LevelButton2);
        QVERIFY(visible(MainControl::Picture2));
        QCOMPARE(pictureSize(MainControl::Picture2), QSize(387, 310));
        QVERIFY(!visible(MainControl::Picture1));
        QCOMPARE(pictureSize(MainControl::Picture1), QSize(485, 320));  // kept once decoded
        // "Сделано!" is on screen, and so pressed to any effect, once the level is started.
        press(MainControl::StartButton2);
        press(MainControl::DoneButton);
        press(MainControl::LevelButton3);
        QVERIFY(visible(MainControl::Picture3));
        QVERIFY(!visible(MainControl::Picture2));

        // "НАЧТЬ ИГРУ" and "1 уровень" again: level 1's picture beside level 3's.
        press(MainControl::StartGame);
        press(MainControl::LevelButton1);
        QVERIFY(visible(MainControl::Picture1));
        QVERIFY(visible(MainControl::Picture3));
    }

    void startLiesOverItsPictureAndTakesThePress() {
        Game game;
        MainWindow& window = game.Window();
        window.show();
        game.Apply(PressInput(MainControl::StartGame));
        game.Apply(PressInput(MainControl::LevelButton1));
        QWidget* start = window.Control(MainControl::StartButton1);
        QWidget* picture = window.Control(MainControl::Picture1);
        const QPoint centre = start->geometry().center();
        QVERIFY(picture->geometry().contains(centre));
        // The press goes to whatever lies on top at that point.
        QWidget* onTop = window.childAt(centre);
        QCOMPARE(onTop, start);
        QTest::mouseClick(onTop, Qt::LeftButton);
        QVERIFY(!picture->isVisible());
        QVERIFY(!start->isVisible());
        QCOMPARE(window.windowTitle(), QString("Кварцелот для писателя"));
    }

    void picturesLieUnderTheTaskLine() {
        Game game;
        MainWindow& window = game.Window();
        window.show();
        // Levels 1 to 4 played through, then level 5 chosen.
        game.Apply(PressInput(MainControl::StartGame));
        for (int level = 1; level < kLevelCount; ++level) {
            game.Apply(PressInput(LevelTable::Level(level).levelButton));
            game.Apply(PressInput(LevelTable::Level(level).startButton));
            game.Apply(PressInput(MainControl::DoneButton));
        }
        game.Apply(PressInput(LevelTable::Level(kLevelCount).levelButton));
        QVERIFY(window.Control(MainControl::Picture5)->isVisible());
        QWidget* task = window.Control(MainControl::TaskLine);
        QWidget* picture = window.Control(MainControl::Picture5);
        // The picture's top row is the task line's bottom border.
        const QPoint border(task->geometry().center().x(), task->geometry().bottom());
        QVERIFY(picture->geometry().contains(border));
        QCOMPARE(window.childAt(border), task);
    }

    // All five windows as the program builds them, each with its own icon set on it: one that
    // lost its icon would show the desktop's default, or the program's (the equipment icon).
    void everyWindowCarriesItsIcon() {
        Game game;
        for (SecondaryWindow window : kSecondaryWindows) {
            RecordsAccess::Open(game, window);
        }
        const struct {
            const char* name;
            QWidget* window;
            const char* smallIcon;  // the 16-pixel image of the window's icon
        } windows[] = {
            {"main window", &game.Window(), ":/icons/main-window-16.png"},
            {"Оборудование", RecordsAccess::LayerOf(game).WindowOf(SecondaryWindow::Equipment),
             ":/icons/equipment-16.png"},
            {"Системный блок", RecordsAccess::LayerOf(game).WindowOf(SecondaryWindow::SystemUnit),
             ":/icons/systemunit-16.png"},
            {"Помощь", RecordsAccess::LayerOf(game).WindowOf(SecondaryWindow::Help),
             ":/icons/help-16.png"},
            {"О программе", RecordsAccess::LayerOf(game).WindowOf(SecondaryWindow::About),
             ":/icons/about-16.png"},
        };
        RegisterAssets();
        for (const auto& expected : windows) {
            QVERIFY2(expected.window != nullptr, expected.name);
            QVERIFY2(expected.window->testAttribute(Qt::WA_SetWindowIcon), expected.name);
            const QImage shown =
                expected.window->windowIcon().pixmap(16, 16).toImage().convertToFormat(
                    QImage::Format_ARGB32);
            const QImage file = QImage(expected.smallIcon).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!file.isNull(), expected.smallIcon);
            QVERIFY2(shown == file, expected.name);
        }
    }
};

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
