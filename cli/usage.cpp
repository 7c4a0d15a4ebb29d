#include "cli/writers.h"

#include "cli/batch_reader.h"
#include "cli/query_rules.h"
#include "cli/storagecalc.h"
#include "core/program_identity.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace storagecalc {
namespace {

// The sections of the usage text, in order, a blank line between two. The
// limits come from core/ and the batch reader; {name} marks where.
constexpr std::string_view Synopsis = R"(usage: storagecalc storage (--bitrate B | --format N) --channels C --hours H [--json]
       storagecalc time (--bitrate B | --format N) --channels C --storage S [--json]
       storagecalc formats [--json]
       storagecalc batch [--json] < lines
       storagecalc --help | --version
)";

constexpr std::string_view Description = R"(The video storage calculator on the command line. Every figure is computed
exactly as in the calculator window, always with "." as decimal separator.
)";

constexpr std::string_view Commands = R"(Commands
  storage   the data rate and the storage that H hours take; prints one line
              RateText <TAB> TotalText <TAB> R
            e.g. "46.32 Gb/Hour <TAB>463.20 Gb for 10 Hrs<TAB>46.31999969482422"
  time      the hours that S TB hold; prints one line
              HoursText <TAB> H
            e.g. "221.07 Hrs <TAB>221.07081604003906"
  formats   prints the {format count} video formats, one per line:
              index <TAB> bit rate <TAB> display text <TAB> chart label
  batch     reads lines "storage,B,C,H" or "time,B,C,S" from standard input
            and prints for each the line the single command would print
)";

constexpr std::string_view Options = R"(Options
  --bitrate B   video bit rate in Mbit/s: a number {bitrate}, digits with
                an optional "." and decimals (100, 17.5); taken as the nearest
                single-precision value, which must itself lie in the range
  --format N    the bit rate of format N of "storagecalc formats", {formats};
                0 (CUSTOM) has no bit rate and is refused
  --channels C  audio channels: {channels}
  --hours H     recording time in hours: a whole number {amount}
  --storage S   storage in TB (1 TB = 1024 GB): a whole number {amount}
  --json        JSON instead of tab-separated text (see Output)
  -h, --help    this text (wherever it appears on the command line)
  --version     the program's name and version
Give exactly one of --bitrate and --format, and each option once; a value
may also follow its option after "=" (--hours=10).
)";

constexpr std::string_view Output = R"(Output
  The texts keep their blanks exactly: RateText and HoursText end in a blank.
  R (GB per hour) and H (hours) are the chart values, written as the shortest
  decimal text that reads back as the same double.
  With --json, storage and time print one object on one line, e.g.
    {"kind":"storage","bitrate":100,"channels":4,"hours":10,
     "rate":46.31999969482422,"total":463.1999969482422,
     "rate_text":"46.32 Gb/Hour ","total_text":"463.20 Gb for 10 Hrs"}
    {"kind":"time","bitrate":100,"channels":4,"storage":10,
     "hours":221.07081604003906,"hours_text":"221.07 Hrs "}
  (bitrate is the single-precision value computed with); formats prints one
  array of {"index","bitrate","name","label"} objects; batch prints one
  object per input line (JSON Lines), {"line":N,"error":"message"} for a bad
  one.
)";

constexpr std::string_view Batch = R"(Batch
  Fields are separated by "," with no blanks; the values follow the rules of
  the options above. A trailing carriage return is ignored, so CRLF input
  works. A bad line, an empty one included, prints "error <TAB> message" in
  its place, so output line N always answers input line N; the message is
  also written to standard error as "storagecalc: line N: message". A line
  longer than {line limit} bytes (its line end not counted, "\r\n" or "\n") is
  answered "error <TAB> line too long" and skipped unread. The remaining
  lines are still answered.
)";

constexpr std::string_view ExitStatus = R"(Exit status
  0  success (also for a batch with no input at all)
  1  batch: at least one line was bad; or the output could not be written
     ("storagecalc: cannot write the output"), which ends the run at once
  2  the command line was refused: "storagecalc: message" on standard error
     and nothing on standard output
)";

std::string Filled(std::string text)
{
    const std::pair<std::string_view, std::string> fills[] = {
        {"{format count}", std::to_string(VideoFormatCount)},
        {"{bitrate}", RangeText(BitRateLimits)},
        {"{formats}", RangeText(FormatIndexLimits)},
        {"{channels}", ChannelCountsText()},
        {"{amount}", RangeText(AmountLimits)},
        {"{line limit}", std::to_string(MaxBatchLineLength)},
    };
    for (const auto& [mark, value] : fills)
        for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at))
            text.replace(at, mark.size(), value);
    return text;
}

} // namespace

const std::string& UsageText()
{
    static const std::string text = [] {
        std::string usage(Synopsis);
        for (std::string_view section : {Description, Commands, Options, Output, Batch, ExitStatus}) {
            usage += '\n';
            usage += section;
        }
        return Filled(std::move(usage));
    }();
    return text;
}

std::string VersionText()
{
    return std::string(ProgramName) + " " + ProgramVersion + "\n";
}

} // namespace storagecalc
