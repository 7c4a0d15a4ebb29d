#pragma once
// Shared by the control tests: readable QString failures, and a window in
// which focus moves as it does for a real user.

#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Focus only moves inside the active window; offscreen activates on show.
inline void ShowActive(QWidget& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}
