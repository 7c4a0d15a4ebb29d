#pragma once
// Layout by alignment: each child is docked to an edge of what is left of its
// container (Top, Bottom, Left, Right and their Most- variants), fills the
// rest (Client), is centred in the rest (Center), or keeps the place it was
// designed at (AsDesigned).

#include <QLayout>
#include <QRect>

#include <vector>

enum class AlignKind { AsDesigned, MostTop, MostBottom, MostLeft, MostRight, Top, Bottom, Left, Right, Client, Center };

struct AlignMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct AlignChild {
    AlignKind Kind = AlignKind::AsDesigned;
    QRect Stored; // position in the container and size, as designed
    AlignMargins Margins;
};

// The rectangle of every child, in the order given, inside `area`.
std::vector<QRect> AlignChildren(const QRect& area, const std::vector<AlignChild>& children);

// A QLayout that places its widgets with AlignChildren. Hidden widgets take
// no room. The container's designed size is its size hint.
class AlignLayout : public QLayout {
    Q_OBJECT
public:
    explicit AlignLayout(QWidget* container, QSize designSize = {});
    ~AlignLayout() override;

    void AddWidget(QWidget* widget, AlignKind kind, const QRect& stored, AlignMargins margins = {});

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* Item;
        AlignChild Child;
    };
    std::vector<Entry> m_entries;
    QSize m_designSize;
};
