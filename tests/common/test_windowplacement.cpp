// Windows brought inside the available area of their screen, and twips turned into pixels,
// at ordinary and doubled scaling.
#include "common/windowplacement.h"

#include <QtTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bringInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // A 1366x768 screen with a 32 pixel panel at the top.
        const QRect screen(0, 32, 1366, 736);
        QTest::newRow("inside stays")
            << QRect(100, 100, 400, 300) << screen << QRect(100, 100, 400, 300);
        QTest::newRow("message window past the bottom moves up")
            << QRect(500, 286, 369, 497) << screen << QRect(500, 271, 369, 497);
        QTest::newRow("title bar under the top panel moves down")
            << QRect(200, 0, 627, 468) << screen << QRect(200, 32, 627, 468);
        QTest::newRow("off the left and right edges")
            << QRect(-300, 100, 400, 300) << screen << QRect(0, 100, 400, 300);
        QTest::newRow("off the right edge")
            << QRect(1200, 100, 400, 300) << screen << QRect(966, 100, 400, 300);
        QTest::newRow("far off after a screen change")
            << QRect(5000, 4000, 400, 300) << screen << QRect(966, 468, 400, 300);
        // At 2x scaling the same screen is 683x384 logical pixels with a 16 pixel panel.
        const QRect doubled(0, 16, 683, 368);
        QTest::newRow("2x: taller than the screen shrinks and starts at the top")
            << QRect(40, 100, 627, 468) << doubled << QRect(40, 16, 627, 368);
        QTest::newRow("2x: wider and taller shrinks to the area")
            << QRect(-20, -20, 900, 700) << doubled << doubled;
        QTest::newRow("second screen to the right")
            << QRect(1300, 100, 400, 300) << QRect(1366, 0, 1920, 1040)
            << QRect(1366, 100, 400, 300);
        QTest::newRow("no screen known: unchanged")
            << QRect(-50, -50, 10, 10) << QRect() << QRect(-50, -50, 10, 10);
    }
    void bringInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        const QRect placed = WindowPlacement::bringInside(frame, available);
        QCOMPARE(placed, expected);
        if (!available.isEmpty())
            QVERIFY(available.contains(placed));
    }

    void centred_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("prompt on 1366x768 below a panel")
            << QSize(400, 150) << QRect(0, 32, 1366, 736) << QRect(483, 325, 400, 150);
        QTest::newRow("larger than a 2x screen")
            << QSize(800, 500) << QRect(0, 0, 683, 384) << QRect(0, 0, 683, 384);
    }
    void centred()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlacement::centred(size, available), expected);
    }

    // The settings file keeps twips; 15 twips a pixel at 96 dpi, 7.5 at 2x.
    void twips_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("perPixel");
        QTest::addColumn<int>("pixels");
        QTest::newRow("96 dpi") << 4290.0 << 15.0 << 286;
        QTest::newRow("2x") << 4290.0 << 7.5 << 572;
        QTest::newRow("rounds to the nearest") << 22.0 << 15.0 << 1;
        QTest::newRow("negative") << -1500.0 << 15.0 << -100;
        QTest::newRow("absurd value is bounded") << 1.0e300 << 15.0 << 1000000;
        QTest::newRow("not a number") << std::nan("") << 15.0 << 0;
        QTest::newRow("no scale") << 1500.0 << 0.0 << 0;
    }
    void twips()
    {
        QFETCH(double, twips);
        QFETCH(double, perPixel);
        QFETCH(int, pixels);
        QCOMPARE(WindowPlacement::toPixels(twips, perPixel), pixels);
    }

    void twipsRoundTrip()
    {
        for (const double perPixel : {15.0, 7.5, 12.0})
            QCOMPARE(WindowPlacement::toPixels(WindowPlacement::toTwips(286, perPixel), perPixel),
                     286);
    }
};

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
