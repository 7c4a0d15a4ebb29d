#pragma once
// The brand pictures that draw_brand_pictures writes and the window reads:
// which there are, and the scales each is drawn at. A picture drawn at scale N
// sits beside the plain one as "name@Nx.png", N times as large.

#include <array>

namespace Brand {

// Scales that every word mark and emblem is drawn at; the plain file is scale 1.
inline constexpr std::array<int, 3> PictureScales{1, 2, 3};

// The footer's product line, left to right: one emblem each, "emblem-<name>.png".
inline constexpr std::array<const char*, 5> ProductEmblems{"camera", "tape", "disk", "monitor", "play"};

// The window icon and the installed application icon, "icons/hicolor-<size>.png".
inline constexpr std::array<int, 7> IconSizes{16, 24, 32, 48, 64, 128, 256};

} // namespace Brand
