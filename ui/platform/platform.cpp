#include "ui/platform/platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_WIN
#include <dwmapi.h>
#endif

namespace Platform {

namespace {

bool IsTestPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

bool IsWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

bool ShowsWindowOpacity()
{
    return !IsTestPlatform() && !IsWayland();
}

bool FadesWindows()
{
    return !IsWayland();
}

bool TitleBarWaitsForContent()
{
    return IsWayland();
}

void LetWaylandSettle()
{
    if (!IsWayland())
        return;
    // Not an event loop: running events may prepare another read. The
    // event thread needs the processor for a moment, no more.
    QThread::msleep(10);
}

void UseOneStyleEverywhere()
{
#ifdef Q_OS_WIN
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
}

void AskForDarkTitleBar([[maybe_unused]] QWidget& window)
{
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return; // the test platforms have no title bar
    // Named here: MinGW-w64's dwmapi.h of Debian 12 lacks both.
    constexpr DWORD UseImmersiveDarkMode = 20;
    constexpr DWORD UseImmersiveDarkModeBefore20H1 = 19;
    const BOOL dark = TRUE;
    const auto handle = reinterpret_cast<HWND>(window.winId());
    if (FAILED(DwmSetWindowAttribute(handle, UseImmersiveDarkMode, &dark, sizeof dark)))
        DwmSetWindowAttribute(handle, UseImmersiveDarkModeBefore20H1, &dark, sizeof dark);
#endif
}

} // namespace Platform
