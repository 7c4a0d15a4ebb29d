#include "core/helper_unit.h"

const std::array<VideoFormat, VideoFormatCount> VideoFormatCatalogue = {{
    {"CUSTOM", 0.0f},
    {"NTSC DV", 25.0f},
    {"PAL DV", 25.0f},
    {"MPEG 2 15", 15.0f},
    {"DVCPRO SD", 50.0f},
    {"DVCPRO HD", 100.0f},
    {"XDCAM 1080 CBR 25 (1440x1080, 25 Mbit/s CBR)", 25.0f},
    {"XDCAM 1080 VBR 17.5 (1440x1080, 17.5 Mbit/s VBR)", 17.5f},
    {"XDCAM 1080 VBR 35 (1440x1080, 35 Mbit/s VBR)", 35.0f},
    {"XDCAM 540 CBR 12.5 (1440x540, 12.5 Mbit/s CBR)", 12.5f},
    {"XDCAM 540 VBR 8.75 (1440x540, 8.75 Mbit/s VBR)", 8.75f},
    {"XDCAM 540 VBR 17.5 (1440x540, 17.5 Mbit/s VBR)", 17.5f},
    {"XDCAM HD 420 1280 (4:2:0, 1280x720, 35 Mbit/s VBR)", 35.0f},
    {"XDCAM HD 422 1920 (4:2:2, 1920x1080, 50 Mbit/s CBR)", 50.0f},
    {"XDCAM HD 422 1280 (4:2:2, 1280x720, 50 Mbit/s CBR)", 50.0f},
    {"XDCAM EX 1920 (4:2:0, 1920x1080, 35 Mbit/s VBR)", 35.0f},
    {"XDCAM EX 440 (4:2:0, 1440x1080, 25 Mbit/s CBR)", 25.0f},
    {"XDCAM EX1280 (4:2:0, 1280x720, 35 Mbit/s VBR)", 35.0f},
}};

const std::array<std::string_view, AudioChannelOptionCount> AudioChannelOptions = {
    "2 Ch   48.0 khz 16 bits",
    "4 Ch   48.0 khz 16 bits",
    "8 Ch   48.0 khz 16 bits",
    "12 Ch 48.0 khz 16 bits",
    "16 Ch 48.0 khz 16 bits",
};

float VideoFormatBitRate(std::int32_t index)
{
    if (index < 0 || index >= VideoFormatCount)
        return 0.0f;
    return VideoFormatCatalogue[static_cast<std::size_t>(index)].BitRate;
}

std::string FormatChartLabel(std::string_view text)
{
    // "(" is ASCII, so a byte search never splits a UTF-8 sequence.
    return std::string(text.substr(0, text.find('(')));
}

float AudioAllowance(std::int32_t optionIndex)
{
    // The product is formed in 64 bits so that no index can overflow; for the
    // five real options it equals the 32-bit product exactly.
    const auto n = static_cast<float>(std::int64_t{optionIndex} * 4);
    return static_cast<float>(static_cast<double>(n) * 0.33);
}
