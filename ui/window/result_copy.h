#pragma once
// A result taken elsewhere: a right click on a result capsule or its label
// opens a menu with "Copy", which puts the label's text into the clipboard
// exactly as shown. Before the first result the label is hidden and the
// menu offers "Copy" greyed out, so the command can be found but copies
// nothing.

class QLabel;
class QWidget;

void OfferResultCopy(QWidget& capsule, QLabel& label);
