#pragma once
// How a screen reader meets the tab strip: a page tab list whose tabs say
// which one is selected. Qt 6.4's own tabs mark the current tab "focused"
// only, which screen readers do not announce as the current page.

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory; answers for EvenTabBar only.
QAccessibleInterface* TabAccessibleFactory(const QString& className, QObject* object);
