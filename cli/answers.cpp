#include "cli/writers.h"

#include "cli/answer_fields.h"
#include "core/calculations.h"
#include "core/helper_unit.h"
#include "core/input_limits.h"

namespace storagecalc {
namespace {

// The answers are always written with ".", whatever the machine's locale.
constexpr std::string_view DecimalSeparator = ".";

void AppendFields(std::span<const AnswerField> fields, OutputStyle style, std::string& out)
{
    if (style == OutputStyle::Json)
        AppendJsonObject(fields, out);
    else
        AppendTextLine(fields, out);
    out += '\n';
}

} // namespace

void AppendAnswer(const Query& query, OutputStyle style, std::string& out)
{
    const auto bitRate = static_cast<double>(query.BitRate);
    const auto channels =
        static_cast<double>(AudioChannelCounts[static_cast<std::size_t>(query.AudioOption)]);
    const auto amount = static_cast<double>(query.Amount);
    if (query.Kind == QueryKind::Storage) {
        const StorageResult result =
            CalculateStorage(query.BitRate, query.AudioOption, query.Amount, DecimalSeparator);
        const AnswerField fields[] = {
            {"kind", "storage"},
            {"bitrate", bitRate},
            {"channels", channels},
            {"hours", amount},
            {"rate", static_cast<double>(result.Rate), 3},
            {"total", result.Total},
            {"rate_text", result.RateLabel, 1},
            {"total_text", result.TotalLabel, 2},
        };
        AppendFields(fields, style, out);
    } else {
        const TimeResult result =
            CalculateTime(query.BitRate, query.AudioOption, query.Amount, DecimalSeparator);
        const AnswerField fields[] = {
            {"kind", "time"},
            {"bitrate", bitRate},
            {"channels", channels},
            {"storage", amount},
            {"hours", static_cast<double>(result.Hours), 2},
            {"hours_text", result.HoursLabel, 1},
        };
        AppendFields(fields, style, out);
    }
}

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
