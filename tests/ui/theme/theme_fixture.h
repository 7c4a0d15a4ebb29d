#pragma once
// A started window for probing the theme's pixels, and colour comparisons
// that print their colours in hex.

#include "tests/ui/window_fixture.h"

#include <QColor>
#include <QImage>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

inline QString Hex(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

// Every channel (alpha included) within `tolerance` of the expected one.
inline testing::AssertionResult ColourNear(QRgb actual, QRgb expected, int tolerance = 0)
{
    const bool near = std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
                      std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
                      std::abs(qBlue(actual) - qBlue(expected)) <= tolerance &&
                      std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
    if (near)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Hex(actual).toStdString() << " is not " << Hex(expected).toStdString();
}

// Clearly red: the red channel well above the others.
inline bool Reddish(QRgb colour)
{
    return qRed(colour) > qGreen(colour) + 40 && qRed(colour) > qBlue(colour) + 40;
}

// Waits, running the event loop, until `condition` holds; false if it never
// does within a generous limit (fades take a fifth of a second).
template <class Condition>
bool Eventually(Condition condition)
{
    return QTest::qWaitFor(condition, 3000);
}

class ThemeTest : public WindowTest {
protected:
    QImage Shot() const { return window->grab().toImage(); }

    // Moves the pointer as the platform would, so that enter, leave and
    // hover events follow.
    void PointAt(QPoint inWindow) { QTest::mouseMove(window->windowHandle(), inWindow); }
    void PointAt(const QWidget* widget, QPoint local) { PointAt(widget->mapTo(window.get(), local)); }
};
