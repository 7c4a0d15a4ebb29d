#pragma once
// The look of a combo box's drop-down: a dark frame that fades in and out,
// a black list of at most eight rows with a red highlight bar, and a red
// scroll bar whose parts light up under the pointer. Only the look: which
// item is chosen, and when, stays the combo box's business, and no fade
// holds up a choice.

class QComboBox;

namespace Theme {

void ApplyDropDownLook(QComboBox* combo);

} // namespace Theme
