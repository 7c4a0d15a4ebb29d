#include "ui/window/link_opener.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace {

// A bare host is no address to the desktop's handlers: Linux's need a scheme
// to know a web address, and Windows' shell would look for a file of that
// name in the working folder. So the address goes out with one.
QString WebAddress(const QString& address)
{
    return QStringLiteral("https://") + address;
}

} // namespace

void OpenLink(const QString& address)
{
#ifdef Q_OS_WIN
    // The shell's own call, as Windows programs make it: no owner window,
    // the verb "OPEN", empty (not absent) parameters and working folder.
    const std::wstring file = WebAddress(address).toStdWString();
    ShellExecuteW(nullptr, L"OPEN", file.c_str(), L"", L"", SW_SHOWNORMAL);
#else
    QDesktopServices::openUrl(QUrl(WebAddress(address)));
#endif
}
