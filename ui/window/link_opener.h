#pragma once
// Hands Velmora's web address to the desktop's default web handler.

#include <QString>

#include <functional>

// Velmora's web site, a bare host name. It is also the link label's text.
inline constexpr char WebSiteAddress[] = "velmora.tv";

// Something that asks the desktop to open an address. The window takes one,
// so tests can count requests without starting a browser.
using LinkOpener = std::function<void(const QString& address)>;

// Asks the desktop's default handler to open `address` and returns at once,
// without waiting for the browser. Reports nothing: with no handler on the
// machine nothing happens, and the next request tries again.
void OpenLink(const QString& address);
