#pragma once
// The window's whole-number spin box: [<] [ text ] [>].
//
// It holds a double that code may set with a fraction (17.5 stays 17.5)
// while the text always shows a whole number, halves to even. What the user
// types is taken over only on commit: when the box loses the focus, on
// Enter, and before every step.

#include <QWidget>

class QFocusEvent;
class QLineEdit;
class QTimer;
class QToolButton;

class CalcSpinBox : public QWidget {
    Q_OBJECT
public:
    explicit CalcSpinBox(QWidget* parent = nullptr);

    double Value() const { return m_value; }
    // Clamped to the limits and stored with its fraction; the text is
    // rewritten only when the stored value really changes.
    void SetValue(double value);

    double Min() const { return m_min; }
    double Max() const { return m_max; }
    // A maximum below the minimum is raised to it. The value is clamped
    // into the new range as SetValue would.
    void SetRange(double min, double max);

    double Step() const { return m_step; }
    void SetStep(double step);

    // Takes the text over into the value if it changed since the last
    // commit; a rewrite by SetValue that changed the text counts.
    void Commit();
    // Commits, then moves the value by `steps` times the step within the
    // limits. The buttons, Up/Down keys and the wheel all come here.
    void StepBy(int steps);

    QLineEdit* Editor() const { return m_editor; }
    // Whether the text is selected only because the focus arrived by Tab
    // (so that typing replaces it), not by anything the user did in the box.
    bool SelectedOnArrival() const { return m_selectedOnArrival; }
    QToolButton* DecrementButton() const { return m_decrement; }
    QToolButton* IncrementButton() const { return m_increment; }

    // The box's outline flashes in the theme's red for a moment after a
    // character was refused, so that "17.5" typed as 175 does not pass
    // unnoticed. No sound, no focus change: typing goes on.
    bool RefusedCueShown() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool FocusMoved(const QFocusEvent& event);
    void ApplyLook();
    double Clamped(double value) const;
    // Every change of the stored value comes through here.
    void Store(double value);
    void ShowRefusedCue();
    void ShowValue();
    void LayOutChildren();
    QSize HintFor(const QString& sampleText, int editorHeight) const;

    QToolButton* m_decrement;
    QLineEdit* m_editor;
    QToolButton* m_increment;
    QTimer* m_refusedCue;

    double m_value = 0;
    double m_min = 0;
    double m_max = 100;
    double m_step = 1;
    bool m_textPending = false;
    bool m_selectedOnArrival = false;
    int m_wheelRemainder = 0;
};
