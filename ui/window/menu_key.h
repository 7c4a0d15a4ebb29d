#pragma once
// Shift+F10 opens the focused control's context menu, as the Menu key does:
// keyboards without a Menu key have it, and screen reader users are taught
// it. Qt knows only the Menu key.

class QApplication;

void OpenMenusWithShiftF10(QApplication& application);
