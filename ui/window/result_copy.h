#pragma once
// A result taken elsewhere: a right click on a result capsule or its label,
// or the Menu key or Shift+F10 on the focused result, opens a menu with
// "Copy", which puts the label's text into the clipboard exactly as shown;
// Ctrl+C on the focused result copies it at once. Before the first result the label is hidden and the
// menu offers "Copy" greyed out, so the command can be found but copies
// nothing.

class QLabel;
class QWidget;

void OfferResultCopy(QWidget& capsule, QLabel& label);
