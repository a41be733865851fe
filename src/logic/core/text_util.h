#pragma once

#include <optional>
#include <string>
#include <string_view>

// Strict decimal integer: optional sign and decimal digits, nothing else.
std::optional<int> parseInt(std::string_view text);

// As parseInt, but a text that is not an integer throws ConvertError
// ("'x' is not a valid integer value").
int strToInt(std::string_view text);

// Removes leading and trailing blanks and control characters.
std::string trimmed(std::string_view text);

// Removes leading and trailing blanks and tabs only: the fields of a line keep
// any other byte, which may make them unreadable.
std::string trimmedBlanks(std::string_view text);
// A blank or a tab.
bool isBlank(char c);

// A byte as the C library classifies and lowers it (letters of the locale).
bool isLetter(char c);
bool isDecimalDigit(char c);
std::string lowered(std::string text);

// A line of a file as a message quotes it, without the quote marks: its first
// kQuotedLineLength characters, then "…" when there are more, so that a line of
// many megabytes cannot stall the box that shows it. The line is Latin-1; the
// quote is in the file system's encoding, as the paths beside it. A control
// character shows as \xNN: a NUL would end the message's text.
inline constexpr size_t kQuotedLineLength = 80;
std::string quotedLine(std::string_view line);

// A count and the words that agree with it: "1 line is", "3 lines are".
std::string countedText(long long n, const char* one, const char* many);

// Replaces every occurrence of `from` by `to`.
std::string replaceAll(std::string text, char from, char to);
