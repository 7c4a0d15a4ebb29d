// What the program takes for granted about the platform the tests run on
// (ui/platform/platform.h): the rule's answer and the platform's own reason
// for it.

#include "ui/platform/platform.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QStringList g_messages;

void Record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

} // namespace

TEST(Platform, OpacityRuleKnowsThisPlatformByNameAndThePlatformRefusesOpacity)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"))
        << "expected these tests to run on the platform plugin named \"offscreen\"";
    EXPECT_FALSE(Platform::ShowsWindowOpacity()) << "expected no window opacity on the offscreen platform";
    // Fades still run their steps here, for the tests that follow them.
    EXPECT_TRUE(Platform::FadesWindows());

    // The rule's reason: the platform keeps no opacity and warns when asked.
    QWidget window(nullptr, Qt::ToolTip);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    window.setWindowOpacity(0.5);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_messages.join(QLatin1Char('\n')).contains(QStringLiteral("opacity")))
        << "expected the offscreen platform to warn that it does not support window opacity";
}
