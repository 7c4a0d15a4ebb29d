#pragma once
// The fixed data of the calculator: the video format catalogue, the audio
// channel options, and the small lookups the pages make on them.

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

struct VideoFormat {
    std::string_view DisplayText;
    float BitRate; // Mbit/s
};

inline constexpr int VideoFormatCount = 18;
inline constexpr int AudioChannelOptionCount = 5;

extern const std::array<VideoFormat, VideoFormatCount> VideoFormatCatalogue;
extern const std::array<std::string_view, AudioChannelOptionCount> AudioChannelOptions;

// Anything whose items can be cleared and appended: a std::vector<std::string>
// in the tests, an adapter around the window's combo box in the window.
template <class List>
concept ItemList = requires(List& list, const std::string& text) {
    list.clear();
    list.push_back(text);
};

// Replaces the list's items with the eighteen catalogue texts, in catalogue
// order. Selects nothing: the caller decides the selection.
template <ItemList List>
void FillVideoFormats(List& list)
{
    list.clear();
    for (const VideoFormat& format : VideoFormatCatalogue)
        list.push_back(std::string(format.DisplayText));
}

// The catalogue bit rate of entry `index`. An index outside the catalogue
// yields 0, the rate of "CUSTOM" (a format with no rate of its own), which the
// bit-rate box clamps to its minimum like any other zero.
float VideoFormatBitRate(std::int32_t index);

// The bar label of a format: everything before the first "(", unchanged, so
// the blank before the parenthesis stays; the whole text when there is none.
std::string FormatChartLabel(std::string_view text);

// GB per hour that audio option `optionIndex` adds to the video data rate:
// index * 4 * 0.33, rounded to single. Option 0 ("2 Ch") adds nothing.
float AudioAllowance(std::int32_t optionIndex);
