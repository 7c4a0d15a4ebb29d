// The window when its surroundings let it down: no web browser to hand a link
// to, a brand picture that did not load, a window squeezed to almost nothing.
#include "app/calc_application.h"
#include "ui/window/Main.h"
#include "ui/window/brand_image.h"
#include "ui/window/link_opener.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

static void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

static void PrintTo(const QSize& s, std::ostream* out)
{
    *out << s.width() << "x" << s.height();
}

static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Every top-level widget that is on screen.
QWidgetList ShownWindows()
{
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    return shown;
}

// A machine without any handler for web addresses: nothing on the search
// path and no desktop to ask. Restores the environment when it goes.
class WithoutWebHandler {
public:
    WithoutWebHandler()
    {
        for (const char* name : Names)
            saved_[name] = qgetenv(name);
        qputenv("PATH", QByteArray("/nonexistent"));
        for (const char* name : Names)
            if (qstrcmp(name, "PATH") != 0)
                qunsetenv(name);
    }
    ~WithoutWebHandler()
    {
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name.c_str()) : qputenv(name.c_str(), value);
    }

private:
    static constexpr const char* Names[] = {"PATH", "BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                            "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"};
    std::map<std::string, QByteArray> saved_;
};

class Reported {
public:
    Reported()
    {
        static_cast<CalcApplication*>(qApp)->SetErrorReporter([this](const QString& m) { messages << m; });
    }
    ~Reported()
    {
        static_cast<CalcApplication*>(qApp)->SetErrorReporter([](const QString&) {});
    }
    QStringList messages;
};

} // namespace

TEST(NoWebHandler, OpeningTheLinkReturnsAtOnceAndShowsNothing)
{
    WithoutWebHandler none;
    const QWidgetList before = ShownWindows();
    QElapsedTimer timer;
    timer.start();
    OpenLink(QString::fromLatin1(WebSiteAddress));
    OpenLink(QString::fromLatin1(WebSiteAddress));
    EXPECT_LT(timer.elapsed(), 2000);
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownWindows(), before);
}

TEST(NoWebHandler, ClickingTheLinkTwiceReportsNothing)
{
    WithoutWebHandler none;
    Reported reported;
    TMainCalculator window; // the real opener
    window.FormCreate();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* link = window.findChild<QWidget*>("Label4");
    ASSERT_NE(link, nullptr);
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_TRUE(reported.messages.isEmpty()) << reported.messages.join("; ").toStdString();
    EXPECT_EQ(ShownWindows(), QWidgetList{&window});
}

TEST(MissingBrandPicture, DrawsNothingAndStillTakesClicks)
{
    QWidget parent;
    parent.resize(300, 100);
    auto* image = new BrandImage(QStringLiteral(":/brand/no-such-picture.png"), &parent);
    image->setGeometry(10, 10, 200, 60);
    auto* plain = new QWidget(&parent); // the same box with no picture at all
    plain->setGeometry(10, 10, 200, 60);
    plain->hide();
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    const QImage drawn = image->grab().toImage();
    const QImage empty = plain->grab().toImage();
    ASSERT_EQ(drawn.size(), QSize(200, 60));
    EXPECT_EQ(drawn, empty);

    QSignalSpy clicked(image, &BrandImage::Clicked);
    QTest::mouseClick(image, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicked.count(), 2);
}

TEST(ShrunkWindow, ComesBackToItsDesignAndItsResults)
{
    TMainCalculator window{[](const QString&) {}};
    window.FormCreate();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize design = window.size();

    const char* const results[] = {"lbl_1", "lbl_2", "lbl_12"};
    auto pressBoth = [&] {
        window.Bt_CalculateClick(nullptr);
        window.bt_calculate2Click(nullptr);
        QStringList texts;
        for (const char* name : results)
            texts << window.findChild<QLabel*>(name)->text();
        return texts;
    };
    // Every named control's place, each page looked at while it is shown:
    // a hidden page is laid out when it next appears, as the user sees it.
    QTabBar* tabs = window.findChild<QTabBar*>();
    auto places = [&] {
        std::map<QString, QRect> rects;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            for (QWidget* w : window.findChildren<QWidget*>())
                if (!w->objectName().isEmpty() && w->isVisibleTo(&window))
                    rects[w->objectName()] = w->geometry();
        }
        tabs->setCurrentIndex(0);
        return rects;
    };

    const QStringList before = pressBoth();
    QCoreApplication::processEvents();
    const std::map<QString, QRect> designed = places();
    ASSERT_FALSE(designed.empty());

    window.resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(100, 100));
    // Both pages laid out, pressed and painted at the squeezed size.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        window.grab();
        window.Bt_CalculateClick(nullptr);
        window.bt_calculate2Click(nullptr);
        window.grab();
        window.Bt_ClearGraphClick(nullptr);
        window.Bt_Cleargraph2Click(nullptr);
    }
    tabs->setCurrentIndex(0);

    window.resize(design);
    QCoreApplication::processEvents();
    window.grab();
    const std::map<QString, QRect> restored = places();
    for (const auto& [name, rect] : designed)
        EXPECT_EQ(restored.at(name), rect) << name.toStdString();
    EXPECT_EQ(pressBoth(), before);
}
