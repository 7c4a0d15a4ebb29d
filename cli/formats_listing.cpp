#include "cli/formats_listing.h"

#include "cli/answer_fields.h"
#include "core/helper_unit.h"

namespace storagecalc {

std::string FormatsListing(OutputStyle style)
{
    const bool json = style == OutputStyle::Json;
    std::string out = json ? "[\n" : "";
    for (std::size_t i = 0; i < VideoFormatCatalogue.size(); ++i) {
        const VideoFormat& format = VideoFormatCatalogue[i];
        const std::string label = FormatChartLabel(format.DisplayText);
        const AnswerField fields[] = {
            {"index", static_cast<double>(i), 1},
            {"bitrate", static_cast<double>(format.BitRate), 2},
            {"name", format.DisplayText, 3},
            {"label", label, 4},
        };
        if (json) {
            AppendJsonObject(fields, out);
            out += i + 1 < VideoFormatCatalogue.size() ? ",\n" : "\n";
        } else {
            AppendTextLine(fields, out);
            out += '\n';
        }
    }
    if (json)
        out += "]\n";
    return out;
}

} // namespace storagecalc
