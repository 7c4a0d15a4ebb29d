#include "ui/accessibility/accessible_text.h"

#include <QFontMetrics>

#include <algorithm>

void AccessibleText::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const Range r = Selected();
    const bool exists = selectionIndex == 0 && r.Start != r.End;
    *startOffset = exists ? r.Start : 0;
    *endOffset = exists ? r.End : 0;
}

int AccessibleText::selectionCount() const
{
    const Range r = Selected();
    return r.Start != r.End ? 1 : 0;
}

void AccessibleText::addSelection(int startOffset, int endOffset)
{
    // One selection at most: a new one replaces the old.
    Select({startOffset, endOffset});
}

void AccessibleText::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Select({Caret(), Caret()});
}

void AccessibleText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Select({startOffset, endOffset});
}

QString AccessibleText::text(int startOffset, int endOffset) const
{
    const QString all = FullText();
    // Assistive technology asks for (0, -1) to mean "to the end".
    const qsizetype end = endOffset < 0 ? all.size() : std::min<qsizetype>(endOffset, all.size());
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, end);
    return all.mid(start, end - start);
}

int AccessibleText::characterCount() const
{
    return static_cast<int>(FullText().size());
}

QRect AccessibleText::characterRect(int offset) const
{
    return CharacterRect(offset);
}

int AccessibleText::offsetAtPoint(const QPoint& point) const
{
    return OffsetAt(point);
}

QString AccessibleText::attributes(int, int* startOffset, int* endOffset) const
{
    // Plain text: one run without attributes covers all of it.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QRect LineCharacterRect(const QFontMetrics& metrics, const QString& text, const QRect& box, Qt::Alignment align,
                        int offset)
{
    if (offset < 0 || offset >= text.size())
        return {};
    const int width = metrics.horizontalAdvance(text);
    int left = box.left();
    if (align & Qt::AlignHCenter)
        left += (box.width() - width) / 2;
    else if (align & Qt::AlignRight)
        left = box.left() + box.width() - width;
    const int x = left + metrics.horizontalAdvance(text.left(offset));
    const int top = box.top() + (box.height() - metrics.height()) / 2;
    return {x, top, metrics.horizontalAdvance(text.at(offset)), metrics.height()};
}
