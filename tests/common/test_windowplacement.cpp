// Windows brought inside the available area of their screen, and twips turned into pixels,
// at ordinary and doubled scaling.
#include "common/windowplacement.h"

#include <QTest>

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
        // 286 + 497 = 783 runs past 32 + 736 = 768, so the window moves up 15 pixels to 271.
        QTest::newRow("message window past the bottom moves up")
            << QRect(500, 286, 369, 497) << screen << QRect(500, 271, 369, 497);
        QTest::newRow("title bar under the top panel moves down")
            << QRect(200, 0, 627, 468) << screen << QRect(200, 32, 627, 468);
        QTest::newRow("off the left and right edges")
            << QRect(-300, 100, 400, 300) << screen << QRect(0, 100, 400, 300);
        // 1200 + 400 runs past 1366, so x = 1366 − 400 = 966.
        QTest::newRow("off the right edge")
            << QRect(1200, 100, 400, 300) << screen << QRect(966, 100, 400, 300);
        // Both axes are clamped: x = 966 and y = 768 − 300 = 468.
        QTest::newRow("far off after a screen change")
            << QRect(5000, 4000, 400, 300) << screen << QRect(966, 468, 400, 300);
        // At 2x scaling the same screen is 683x384 logical pixels with a 16 pixel panel.
        const QRect doubled(0, 16, 683, 368);
        // The height of 468 is more than the 368 available, so the window shrinks to 368 and
        // starts at y = 16. x = 40 stays because 40 + 627 ≤ 683.
        QTest::newRow("2x: taller than the screen shrinks and starts at the top")
            << QRect(40, 100, 627, 468) << doubled << QRect(40, 16, 627, 368);
        QTest::newRow("2x: wider and taller shrinks to the area")
            << QRect(-20, -20, 900, 700) << doubled << doubled;
        // The area need not start at zero: x = 1300 lies left of 1366 and is moved to 1366.
        QTest::newRow("second screen to the right")
            << QRect(1300, 100, 400, 300) << QRect(1366, 0, 1920, 1040)
            << QRect(1366, 100, 400, 300);
        // An empty area stands for no known screen, and the frame comes back as it was. The
        // containment check below is skipped in this case.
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
        // x = (1366 − 400) / 2 = 483 and y = 32 + (736 − 150) / 2 = 325.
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

    // Each message window opens a step right of and below the last one; an axis that would
    // leave the screen starts again at its edge, so that no window lands wholly on another.
    void cascade_data()
    {
        QTest::addColumn<QRect>("previous");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 32, 1366, 736);
        const QSize message(369, 497);
        // (1366 − 369) / 2 = 498.5 and 32 + (736 − 497) / 2 = 151.5 are both truncated, giving 498
        // and 151.
        QTest::newRow("the first of a series is centred")
            << QRect() << message << screen << QRect(498, 151, 369, 497);
        // One step of 32 (passed in the test) on each axis: 498 + 32 = 530 and 151 + 32 = 183.
        QTest::newRow("the next one a step right and down")
            << QRect(498, 151, 369, 497) << message << screen << QRect(530, 183, 369, 497);
        // 292 + 497 = 789 is past 768, so y goes back to 32. x = 632 fits because 632 + 369 =
        // 1001.
        QTest::newRow("past the bottom: back to the top, still a step right")
            << QRect(600, 260, 369, 497) << message << screen << QRect(632, 32, 369, 497);
        // 1022 + 369 = 1391 is past 1366, so x goes to 0. y = 132 fits because 132 + 497 = 629.
        QTest::newRow("past the right edge: back to the left, still a step down")
            << QRect(990, 100, 369, 497) << message << screen << QRect(0, 132, 369, 497);
        QTest::newRow("past both: the top-left corner")
            << QRect(990, 260, 369, 497) << message << screen << QRect(0, 32, 369, 497);
        // −400 + 32 = −368 leaves the area on the left, and x also restarts at the left edge.
        QTest::newRow("previous one moved off to the left")
            << QRect(-400, 100, 369, 497) << message << screen << QRect(0, 132, 369, 497);
        // At 2x the window takes the whole height: the series steps along the top.
        const QRect doubled(0, 0, 683, 384);
        // A height of 420 is more than 384, so it shrinks to the area and y stays 0. Only x steps,
        // 100 + 32 = 132.
        QTest::newRow("2x: as tall as the screen steps sideways")
            << QRect(100, 0, 369, 384) << QSize(369, 420) << doubled << QRect(132, 0, 369, 384);
        // Without a screen: 10 + 32 = 42 on each axis, size unchanged.
        QTest::newRow("no screen known: just the step")
            << QRect(10, 10, 100, 100) << QSize(100, 100) << QRect() << QRect(42, 42, 100, 100);
    }
    void cascade()
    {
        QFETCH(QRect, previous);
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        const QRect next = WindowPlacement::cascade(previous, size, available, 32);
        QCOMPARE(next, expected);
        if (!available.isEmpty())
            QVERIFY(available.contains(next));
        // The empty rect of the first row is not valid, so that row skips the moved-on check.
        if (previous.isValid())
            QVERIFY(next.topLeft() != previous.topLeft());
    }

    // The settings file keeps twips; 15 twips a pixel at 96 dpi, 7.5 at 2x.
    void twips_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("perPixel");
        QTest::addColumn<int>("pixels");
        // 4290 / 15 = 286, and 4290 / 7.5 = 572.
        QTest::newRow("96 dpi") << 4290.0 << 15.0 << 286;
        QTest::newRow("2x") << 4290.0 << 7.5 << 572;
        // 22 / 15 = 1.47, which rounds to 1.
        QTest::newRow("rounds to the nearest") << 22.0 << 15.0 << 1;
        QTest::newRow("negative") << -1500.0 << 15.0 << -100;
        // 1.0e300 / 15 is far beyond int, and the result is held at 1000000.
        QTest::newRow("absurd value is bounded") << 1.0e300 << 15.0 << 1000000;
        QTest::newRow("not a number") << std::nan("") << 15.0 << 0;
        // A scale of zero gives 0 instead of a division by zero.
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
        // 12 twips a pixel is not one of the usual scales, and the round trip must still give back
        // 286.
        for (const double perPixel : {15.0, 7.5, 12.0})
            QCOMPARE(WindowPlacement::toPixels(WindowPlacement::toTwips(286, perPixel), perPixel),
                     286);
    }
};

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
