#pragma once
// Text from outside, made safe to show: user input quoted inside a message,
// and any text as a JSON string. Neither lets a byte through that could move
// a terminal's cursor, reorder what it shows or break a line apart.

#include <string>
#include <string_view>

namespace storagecalc {

// `text` as a message shows it, cut after 40 characters with "...", so that
// no input, however long, makes a long message. Quotes and backslashes get a
// backslash; C0 controls, DEL and bytes that are not valid UTF-8 become \xNN;
// C1 controls, bidirectional formatting and the Unicode line and paragraph
// separators become \u{NNNN}. Every message that shows user input shows it
// through this.
std::string ShowInMessage(std::string_view text);

// ShowInMessage(text) in double quotes.
std::string QuoteForMessage(std::string_view text);

// Appends `text` as a JSON string literal, quotes included. Valid UTF-8 is
// kept as it is except for the characters QuoteForMessage escapes (DEL
// included), which are written as \uNNNN (\n, \t, \r for those three); a
// byte that is not valid UTF-8 becomes \ufffd.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace storagecalc
