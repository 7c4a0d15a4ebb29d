#include "ui/window/link_opener.h"

#include <QDesktopServices>
#include <QUrl>

void OpenLink(const QString& address)
{
    // A bare host is a relative URL to Qt, and the desktop handlers on Linux
    // need a scheme to know it is a web address, so one is put in front here.
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + address));
}
