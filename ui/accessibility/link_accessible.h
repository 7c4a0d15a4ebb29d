#pragma once

#include <QAccessibleWidget>

#include <functional>

// A link component (the link label, the tagline, a brand picture) as a link
// named by its text or its accessible name, whose press action is a click:
// it opens the web site through the same handler, one request per press. It
// still takes no keyboard focus. Qt gap: Qt reads a label as static text and
// a picture widget as an anonymous pane, neither with an action, so a screen
// reader user could not find or follow the link.
class LinkAccessible : public QAccessibleWidget {
public:
    // `Link` reports a click by its Clicked signal.
    template <class Link>
    explicit LinkAccessible(Link* link) : LinkAccessible(link, [link] { emit link->Clicked(); })
    {
    }

    QString text(QAccessible::Text what) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    LinkAccessible(QWidget* link, std::function<void()> click);

    std::function<void()> m_click;
};
