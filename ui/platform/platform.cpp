#include "ui/platform/platform.h"

#include <QGuiApplication>
#include <QThread>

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

} // namespace Platform
