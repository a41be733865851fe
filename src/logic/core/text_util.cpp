/*
 * Small text helpers: a strict integer parser, trimming, byte tests, lowering and quoting file
 * lines for messages. strToInt wraps parseInt and turns failure into a ConvertError that quotes
 * the input through quotedLine, so a huge or binary input stays short and readable. trimmed and
 * trimmedBlanks share one scan that peels bytes from both ends while a test holds.
 */
#include "logic/core/text_util.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"

#include <cctype>
#include <charconv>

std::optional<int> parseInt(std::string_view text) {
    // std::from_chars accepts only a '-' sign, so one leading '+' is stripped here; "+" alone or
    // "++1" then fails at the next check.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow gives errc::result_out_of_range, and trailing bytes such as "12a" or "12 " leave
    // end short of the text's end; both count as not an integer.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int strToInt(std::string_view text) {
    if (auto v = parseInt(text))
        return *v;
    throw ConvertError("'" + quotedLine(text) + "' is not a valid integer value");
}

namespace {

template <class Drop> std::string trimmedWhile(std::string_view text, Drop drop) {
    while (!text.empty() && drop(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && drop(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

std::string trimmed(std::string_view text) {
    // Every byte up to 0x20 counts, so tabs, CR, LF and NUL all go; the cast keeps bytes from 0x80
    // up from comparing as negative.
    return trimmedWhile(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::string trimmedBlanks(std::string_view text) {
    return trimmedWhile(text, isBlank);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string lowered(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string quotedLine(std::string_view line) {
    QString quote;
    for (const char c : line.substr(0, kQuotedLineLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            quote += QString::asprintf("\\x%02X", byte);
        else
            quote += QChar(byte);
    }
    if (line.size() > kQuotedLineLength)
        quote += QChar(0x2026);
    return localPath(quote);
}

std::string replaceAll(std::string text, char from, char to) {
    for (char& c : text)
        if (c == from)
            c = to;
    return text;
}

std::string countedText(long long n, const char* one, const char* many) {
    // Only exactly 1 takes the singular; 0 and negative counts take the plural.
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
