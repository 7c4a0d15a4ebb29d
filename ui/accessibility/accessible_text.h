#pragma once

#include <QAccessibleTextInterface>
#include <QRect>

class QFontMetrics;

// The text a screen reader reads from a control. Qt gap: Qt's own text
// interfaces (of QLineEdit, QLabel) live in private headers, so an interface
// of ours cannot reuse them and would have to answer every caret, selection
// and offset call itself. A control names its text and, where it has them,
// its caret and selection; everything else is derived here once.
class AccessibleText : public QAccessibleTextInterface {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override { return Caret(); }
    void setCursorPosition(int position) override { MoveCaret(position); }
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    // Selection ends; start == end when nothing is selected.
    struct Range {
        int Start = 0;
        int End = 0;
    };

    virtual QString FullText() const = 0;
    // Read-only text has no caret or selection of its own: these defaults
    // keep the caret at the start and ignore requests to move it.
    virtual Range Selected() const { return {}; }
    virtual void Select(Range) {}
    virtual int Caret() const { return 0; }
    virtual void MoveCaret(int) {}
    // Where character `offset` is drawn, in screen coordinates; an empty
    // rectangle where the control cannot tell.
    virtual QRect CharacterRect(int) const { return {}; }
    virtual int OffsetAt(const QPoint&) const { return -1; }
};

// Where character `offset` of `text` is drawn on one line in `box` with
// `align` and `metrics`; empty for an offset outside the text. Screen
// readers lay out their review of the window by these boxes and fall back
// to a control's name where they are empty.
QRect LineCharacterRect(const QFontMetrics& metrics, const QString& text, const QRect& box, Qt::Alignment align,
                        int offset);
