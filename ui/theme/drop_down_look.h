#pragma once
// The look of a combo box's drop-down: a dark frame that fades in, a black
// list of at most eight rows with a red highlight bar, and a red scroll bar
// whose parts light up under the pointer. Only the look: which item is
// chosen, and when, stays the combo box's business.
//
// The popup closes without a fade: Qt hides it synchronously, and holding it
// open longer would let it outlive the choice the user just made.

class QComboBox;

namespace Theme {

void ApplyDropDownLook(QComboBox* combo);

} // namespace Theme
