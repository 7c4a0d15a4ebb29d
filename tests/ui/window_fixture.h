#pragma once
// A built and started window for tests, with its link requests counted.

#include "ui/window/Main.h"

#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TMainCalculator>([this](const QString& address) { opened << address; });
        window->FormCreate();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // As in the program, the icon comes right after the first frame.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->windowIcon().isNull(); }));
    }

    template <class T = QWidget>
    T* Find(const char* name) const
    {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Rectangle of a control in window coordinates.
    QRect InWindow(const char* name) const
    {
        QWidget* w = Find(name);
        return w ? QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()) : QRect();
    }

    QTabBar* Bar() const { return Find<QWidget>("TabControl1")->findChild<QTabBar*>(); }

    void ShowPage(int index)
    {
        QTabBar* bar = Bar();
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TMainCalculator> window;
    QStringList opened;
};

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
