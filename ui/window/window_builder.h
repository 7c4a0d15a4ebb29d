#pragma once
// Builds widgets from a table of WindowNode rows: creates each control, names
// it, applies its stored settings and docks it in its parent's AlignLayout.

#include "core/number_text.h"
#include "ui/window/window_definition.h"

#include <vector>

class QWidget;

// Builds instance `instance` of `nodes` under `root`, whose designed size is
// `rootDesignSize`. Rows whose name for the instance is nullptr are skipped.
// Returns the widgets by row (nullptr for skipped rows).
std::vector<QWidget*> BuildNodes(std::span<const WindowNode> nodes, int instance, QWidget* root, QSize rootDesignSize,
                const NumberSeparators& separators);
