#include "cli/text_escape.h"

#include <cstddef>
#include <cstdint>

namespace storagecalc {
namespace {

constexpr std::string_view Hex = "0123456789abcdef";

// One character of UTF-8 text, or one byte that does not start a valid one.
struct Unit {
    char32_t CodePoint = 0;
    std::size_t Length = 1;
    bool Valid = false;
};

// Decodes the unit at `at`, refusing what RFC 3629 forbids: overlong forms,
// surrogates, values above U+10FFFF, and cut-off sequences.
Unit DecodeAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1, true};

    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return {};
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length, true};
}

// Characters that a terminal acts on or that change the order or the lines
// in which text is shown, beyond the C0 controls.
bool IsHiddenControl(char32_t c)
{
    return (c >= 0x80 && c <= 0x9F)       // C1 controls, CSI (U+009B) among them
        || c == 0x061C                    // Arabic letter mark
        || c == 0x200E || c == 0x200F     // left-to-right and right-to-left marks
        || c == 0x2028 || c == 0x2029     // line and paragraph separators
        || (c >= 0x202A && c <= 0x202E)   // embeddings and overrides
        || (c >= 0x2066 && c <= 0x2069);  // isolates
}

void AppendHexDigits(std::string& out, std::uint32_t value, int digits)
{
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += Hex[(value >> shift) & 0xF];
}

} // namespace

std::string ShowInMessage(std::string_view text)
{
    constexpr std::size_t MaxShown = 40;
    std::string out;
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size() && shown < MaxShown; ++shown) {
        const Unit unit = DecodeAt(text, at);
        const auto byte = static_cast<unsigned char>(text[at]);
        if (!unit.Valid || byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            AppendHexDigits(out, byte, 2);
        } else if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (IsHiddenControl(unit.CodePoint)) {
            out += "\\u{";
            AppendHexDigits(out, unit.CodePoint, 4);
            out += '}';
        } else {
            out += text.substr(at, unit.Length);
        }
        at += unit.Length;
    }
    if (at < text.size())
        out += "...";
    return out;
}

std::string QuoteForMessage(std::string_view text)
{
    std::string out = "\"";
    out += ShowInMessage(text);
    out += '"';
    return out;
}

void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const Unit unit = DecodeAt(text, at);
        const char c = text[at];
        if (!unit.Valid) {
            out += "\\ufffd";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || IsHiddenControl(unit.CodePoint)) {
            out += "\\u";
            AppendHexDigits(out, unit.CodePoint, 4);
        } else {
            out += text.substr(at, unit.Length);
        }
        at += unit.Length;
    }
    out += '"';
}

} // namespace storagecalc
