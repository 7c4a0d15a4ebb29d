#pragma once
// The plain shapes of the window: panels, layout cells and result capsules.
// They only draw themselves and take no input.

#include <QColor>
#include <QWidget>

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Panel, Cell, Capsule };
    ShapeWidget(Shape shape, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape;
};
