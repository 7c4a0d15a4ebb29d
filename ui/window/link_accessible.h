#pragma once
// How a screen reader meets the link components (the link label, the tagline
// and the brand pictures): as links named by their text or their accessible
// name, whose press action opens the web site through the same handler as a
// click, one request per press. They still take no keyboard focus.

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory; answers for clickable CalcLabels and for
// BrandImages.
QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object);
