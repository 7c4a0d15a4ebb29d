#pragma once
// A level that fades between a resting value and 1 while something is
// hovered: the buttons' hover layer and the scroll bar's hover ring. A
// change of mind half-way turns the fade round from where it is, so the level
// never jumps.

#include <QObject>
#include <QPropertyAnimation>

#include <functional>

class QAbstractButton;

class HoverFade : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal level READ Level WRITE SetLevel)
public:
    // `changed` runs whenever the level moves, typically to repaint the part
    // that shows it and nothing more.
    HoverFade(qreal restLevel, int durationMs, std::function<void()> changed, QObject* parent);

    qreal Level() const { return m_level; }
    void SetLevel(qreal level);
    // Fades towards 1 when `hovered`, back to rest otherwise.
    void SetHovered(bool hovered);
    bool Running() const { return m_animation.state() == QAbstractAnimation::Running; }

private:
    qreal m_rest;
    qreal m_level;
    std::function<void()> m_changed;
    QPropertyAnimation m_animation;
};

// The hover layer of a button with the theme's red face (push buttons, step
// buttons), owned by the button and repainting it. It follows "over and not
// pressed": a press fades it out even with the pointer still over the
// button, a release brings it back.
HoverFade* AttachButtonHover(QAbstractButton* button);
