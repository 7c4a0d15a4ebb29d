#pragma once
// The window's push buttons: a red face that brightens while the pointer is
// over it, darkens inside while pressed, and glows while it has the focus.
// Return and Enter press it like Space, as desktop users expect of the
// focused button. Still a QPushButton in every other respect.

#include <QPushButton>

class HoverFade;

class CalcButton : public QPushButton {
    Q_OBJECT
public:
    CalcButton(const QString& text, QWidget* parent);

    // The hover layer's opacity now, between its rest value and 1.
    qreal HoverOpacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    HoverFade* m_hover;
};
