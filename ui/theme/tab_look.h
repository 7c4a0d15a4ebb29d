#pragma once
// A tab of the tab strip: a shape with rounded top corners, outlined on top,
// left and right, filled by its state (selected, pointer over it, neither),
// with its caption centred in it.

class QPainter;
class QStyleOptionTab;

namespace Theme {

// Fills `tab.rect` with the tab's shape; the caption is `tab.text`, cut to
// fit with `tab.fontMetrics`, drawn in the painter's font.
void PaintTab(QPainter& painter, const QStyleOptionTab& tab);

} // namespace Theme
