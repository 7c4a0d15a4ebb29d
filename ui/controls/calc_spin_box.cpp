#include "ui/controls/calc_spin_box.h"

#include "ui/controls/spin_text.h"
#include "ui/controls/spin_text_validator.h"
#include "ui/theme/focus_glow.h"
#include "ui/theme/hover_fade.h"
#include "ui/theme/popup_look.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_font.h"
#include "ui/theme/theme_paint.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

// Space between the box's edge and its buttons, and between a button and
// the text field.
constexpr int EdgeMargin = Theme::SpinButtonMargin;
constexpr int ButtonGap = Theme::SpinTextMargin;

// A step button: the push buttons' red face, without their focus glow (it
// never takes the focus), carrying a white triangle that points the way it
// steps.
class StepButton : public QToolButton {
public:
    StepButton(Qt::ArrowType direction, QWidget* parent)
        : QToolButton(parent), m_hover(AttachButtonHover(this))
    {
        setArrowType(direction);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Theme::PaintButtonFace(p, rect(), {m_hover->Level(), isDown()});
        const int inset = Theme::SpinArrowInset;
        Theme::PaintTriangle(p, rect().adjusted(inset, inset, -inset, -inset), arrowType(), Theme::SpinArrow);
    }

private:
    HoverFade* m_hover;
};

bool IsStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsCommitKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CalcSpinBox::CalcSpinBox(QWidget* parent)
    : QWidget(parent)
    , m_decrement(new StepButton(Qt::LeftArrow, this))
    , m_editor(new QLineEdit(this))
    , m_increment(new StepButton(Qt::RightArrow, this))
    , m_refusedCue(new QTimer(this))
{
    // Clicking anywhere in the box, its buttons included, must take the
    // focus so that a box edited before commits first. The buttons cannot
    // hold the focus themselves; Qt then walks up to us and hands the focus
    // on to the text field.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_editor);

    for (QToolButton* button : {m_decrement, m_increment}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(false);
    }
    m_decrement->setAccessibleName(QStringLiteral("Decrease"));
    m_increment->setAccessibleName(QStringLiteral("Increase"));
    // Until a row label names it.
    m_editor->setAccessibleName(QStringLiteral("Value"));

    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->setValidator(new SpinTextValidator(m_editor, [this] { ShowRefusedCue(); }));
    m_editor->setText(SpinTextFor(m_value));
    m_editor->installEventFilter(this);
    UseThemedEditMenu(*m_editor);

    // Any change of the text, ours included, leaves it to be committed.
    connect(m_editor, &QLineEdit::textChanged, this, [this] { m_textPending = true; });
    connect(m_editor, &QLineEdit::selectionChanged, this, [this] {
        if (m_editor->selectedText() != m_editor->text())
            m_selectedOnArrival = false;
    });

    connect(m_decrement, &QToolButton::clicked, this, [this] { StepBy(-1); });
    connect(m_increment, &QToolButton::clicked, this, [this] { StepBy(1); });

    m_refusedCue->setSingleShot(true);
    m_refusedCue->setInterval(Theme::RefusedKeyCueMs);
    connect(m_refusedCue, &QTimer::timeout, this, [this] { update(); });

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ApplyLook();
}

void CalcSpinBox::ApplyLook()
{
    Theme::SetFontPixels(*this);
    // The field draws no frame or background of its own: the box behind it
    // is the field.
    m_editor->setFrame(false);
    QPalette palette = m_editor->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Theme::FieldFill);
        palette.setColor(group, QPalette::Text, Theme::FieldText);
        palette.setColor(group, QPalette::Highlight, Theme::SpinSelection);
        palette.setColor(group, QPalette::HighlightedText, Theme::FieldText);
    }
    m_editor->setPalette(palette);
    setCursor(Qt::IBeamCursor);
    // On the whole box, which is where the glow belongs, while its text
    // field has the focus.
    Theme::AttachFocusGlow(this, m_editor);
}

void CalcSpinBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Theme::PaintFieldBox(p, rect());
    if (RefusedCueShown()) {
        // Inside the box's edge, over its dark frame, where the focus glow
        // outside cannot hide it.
        const qreal half = Theme::RefusedKeyOutlineWidth / 2.0;
        p.setPen(QPen(Theme::RefusedKeyOutline, Theme::RefusedKeyOutlineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

void CalcSpinBox::ShowRefusedCue()
{
    // Restarted by every refusal, so that fast typing keeps it lit and it
    // goes out once the refusals stop; it never takes the focus or blocks.
    m_refusedCue->start();
    update();
}

bool CalcSpinBox::RefusedCueShown() const
{
    return m_refusedCue->isActive();
}

double CalcSpinBox::Clamped(double value) const
{
    if (value < m_min)
        return m_min;
    if (value > m_max)
        return m_max;
    return value;
}

void CalcSpinBox::ShowValue()
{
    const QString text = SpinTextFor(m_value);
    if (m_editor->text() != text)
        m_editor->setText(text);
}

void CalcSpinBox::Store(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    ShowValue();
    QAccessibleValueChangeEvent event(m_editor, m_value);
    QAccessible::updateAccessibility(&event);
}

void CalcSpinBox::SetValue(double value)
{
    if (std::isnan(value) || value == m_value)
        return;
    Store(Clamped(value));
}

void CalcSpinBox::SetRange(double min, double max)
{
    if (std::isnan(min) || std::isnan(max))
        return;
    m_min = min;
    m_max = max < min ? min : max;
    Store(Clamped(m_value));
}

void CalcSpinBox::SetStep(double step)
{
    if (!std::isnan(step))
        m_step = step;
}

void CalcSpinBox::Commit()
{
    if (!m_textPending)
        return;
    Store(CommittedSpinValue(m_editor->text(), m_value, m_min, m_max));
    // Also when the value stays: "007" becomes "7".
    ShowValue();
    m_textPending = false;
}

void CalcSpinBox::StepBy(int steps)
{
    Commit();
    Store(Clamped(m_value + steps * m_step));
    // The text now is the value's own; nothing of the user's is left over.
    m_textPending = false;
}

bool CalcSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return FocusMoved(*static_cast<QFocusEvent*>(event));
    case QEvent::ShortcutOverride: {
        // Keep window shortcuts on these keys from stealing them while the
        // user edits here.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (IsStepKey(key) || IsCommitKey(key) || key == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (IsCommitKey(key)) {
            // Let the field see the key too: it passes it on unhandled, as a
            // dialog's default button expects.
            Commit();
        } else if (key == Qt::Key_Escape) {
            m_editor->setText(SpinTextFor(m_value));
            m_editor->selectAll();
            return true;
        } else if (IsStepKey(key)) {
            StepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
        // PageUp and PageDown are left alone: the box has no large step.
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Qt selects a field's text as the focus arrives by Tab and clears the
// selection as it leaves, before it tells a screen reader where the focus
// went; the reader then speaks the selection ("25 selected", "Text
// unselected") apart from the box. Here the selection follows the news of
// the focus, as in other toolkits, and screen readers are not told of it
// (see SelectedOnArrival): the value is heard once, with the box.
bool CalcSpinBox::FocusMoved(const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    if (event.type() == QEvent::FocusOut) {
        // The text field's own context menu takes the focus only for a
        // moment; the user has not left the box.
        if (reason == Qt::PopupFocusReason)
            return false;
        Commit();
        m_selectedOnArrival = false;
        if (reason == Qt::ActiveWindowFocusReason)
            return false;
        QFocusEvent keepSelection(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(m_editor, &keepSelection);
        QMetaObject::invokeMethod(m_editor, &QLineEdit::deselect, Qt::QueuedConnection);
        return true;
    }
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
        return false;
    QFocusEvent keepText(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_editor, &keepText);
    QMetaObject::invokeMethod(this, [this] {
        m_selectedOnArrival = true;
        m_editor->selectAll();
    }, Qt::QueuedConnection);
    return true;
}

void CalcSpinBox::wheelEvent(QWheelEvent* event)
{
    // High-resolution wheels and touchpads send fractions of a notch; only
    // whole notches of 120 step, the rest waits for the next event.
    m_wheelRemainder += event->angleDelta().y();
    const int steps = m_wheelRemainder / 120;
    m_wheelRemainder -= steps * 120;
    if (steps != 0)
        StepBy(steps);
    event->accept();
}

void CalcSpinBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutChildren();
}

void CalcSpinBox::LayOutChildren()
{
    const int side = qMax(0, height() - 2 * EdgeMargin);
    m_decrement->setGeometry(EdgeMargin, EdgeMargin, side, side);
    m_increment->setGeometry(width() - EdgeMargin - side, EdgeMargin, side, side);
    const int editorLeft = EdgeMargin + side + ButtonGap;
    const int editorWidth = qMax(0, width() - 2 * editorLeft);
    m_editor->setGeometry(editorLeft, EdgeMargin, editorWidth, side);
}

QSize CalcSpinBox::HintFor(const QString& sampleText, int editorHeight) const
{
    const int height = editorHeight + 2 * EdgeMargin;
    const int side = editorHeight;
    // The field's frame and inner margins, roughly what QLineEdit adds
    // around its text in the common styles.
    constexpr int FieldPadding = 12;
    const int textWidth = m_editor->fontMetrics().horizontalAdvance(sampleText) + FieldPadding;
    return QSize(2 * (EdgeMargin + side + ButtonGap) + textWidth, height);
}

QSize CalcSpinBox::sizeHint() const
{
    ensurePolished();
    return HintFor(QStringLiteral("00000"), m_editor->sizeHint().height());
}

QSize CalcSpinBox::minimumSizeHint() const
{
    ensurePolished();
    return HintFor(QStringLiteral("000"), m_editor->minimumSizeHint().height());
}
