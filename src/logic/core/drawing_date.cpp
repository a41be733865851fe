/*
 * Converts drawing dates between text and QDate. History dates are read strictly as M/D/YYYY and
 * written back without leading zeros. Result-file fields accept several layouts, and a two-digit
 * year becomes the latest such year not after the given one. withIsoMonthDates rewrites month-name
 * dates as YYYY-MM-DD so that parseResultDate can read them. DrawingDate keeps a date's text
 * together with the day it names.
 */
#include "logic/core/drawing_date.h"

#include "logic/core/text_util.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <utility>

// Splits at the first two slashes and takes the rest as the year: month and day have one or two
// digits, the year exactly four. So "7/4/2006" gives QDate(2006, 7, 4), while "7/4/06" and
// "7/4/2006 x" are invalid, and QDate itself rejects days such as 2/30.
QDate parseDrawingDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    size_t start = 0;
    for (int p = 0; p < 3; ++p) {
        const size_t end = p < 2 ? text.find('/', start) : text.size();
        if (end == std::string_view::npos)
            return {};
        const std::string_view part = text.substr(start, end - start);
        const size_t maxLength = p < 2 ? 2 : 4;
        if (part.empty() || part.size() > maxLength || (p == 2 && part.size() != 4))
            return {};
        for (char c : part)
            if (!isDecimalDigit(c))
                return {};
        parts[p] = *parseInt(part);
        start = end + 1;
    }
    return QDate(parts[2], parts[0], parts[1]);
}

std::string drawingDateText(const QDate& date) {
    return std::to_string(date.month()) + "/" + std::to_string(date.day()) + "/" +
           std::to_string(date.year());
}

namespace {

// A fixed pivot would turn the years just ahead into drawings of the future:
// in 2026, 26 is 2026 and 27 is 1927.
int twoOrFourDigitYear(int year, size_t length, int thisYear) {
    if (length == 4)
        return year;
    // With thisYear 2026, year 30 first gives 2030, which is later, so it becomes 1930; year 26
    // stays 2026.
    const int inThisCentury = thisYear - thisYear % 100 + year;
    return inThisCentury > thisYear ? inThisCentury - 100 : inThisCentury;
}

// Reads a run of digits at `at`; returns its value and length.
std::pair<int, size_t> digitsAt(std::string_view text, size_t at) {
    size_t n = 0;
    int value = 0;
    // Stopping at five digits keeps the value within int, yet still shows callers a run longer
    // than the four they accept.
    while (at + n < text.size() && isDecimalDigit(text[at + n]) && n < 5) {
        value = value * 10 + (text[at + n] - '0');
        ++n;
    }
    return {value, n};
}

} // namespace

// Trace "2026-12-11T08:00": a=2026 with four digits, separator '-', b=12, c=11 with two digits,
// then 'T' ends the date and the year-first branch builds 2026-12-11.
QDate parseResultDate(std::string_view field, int thisYear) {
    auto [a, la] = digitsAt(field, 0);
    if (la == 0 || la > 4 || la >= field.size())
        return {};
    const char sep = field[la];
    if (sep != '/' && sep != '-' && sep != '.')
        return {};
    auto [b, lb] = digitsAt(field, la + 1);
    if (lb == 0 || lb > 2 || la + 1 + lb >= field.size() || field[la + 1 + lb] != sep)
        return {};
    const size_t cAt = la + 2 + lb;
    auto [c, lc] = digitsAt(field, cAt);
    const size_t end = cAt + lc;
    if (end < field.size() && field[end] != ' ' && field[end] != 'T')
        return {};
    QDate date;
    if (la == 4 && lc >= 1 && lc <= 2)
        date = QDate(a, b, c);
    else if (la <= 2 && (lc == 4 || (lc == 2 && sep == '/')))
        date = QDate(twoOrFourDigitYear(c, lc, thisYear), a, b);
    if (!date.isValid() || date.year() < 1900)
        return {};
    return date;
}

std::string withIsoMonthDates(const std::string& line) {
    static const QRegularExpression monthDate("\\b(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)"
                                              "[a-z]*\\.?\\s+(\\d{1,2}),?\\s+(\\d{4})\\b",
                                              QRegularExpression::CaseInsensitiveOption);
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    // Cheap test first: most files have no month names at all.
    if (std::none_of(line.begin(), line.end(), isLetter))
        return line;
    // Latin-1 maps each byte to one character and back, so unmatched text returns byte for byte.
    QString text = QString::fromLatin1(line);
    QString out;
    qsizetype at = 0;
    auto it = monthDate.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const std::string month = m.captured(1).toLower().toStdString();
        int number = 1;
        for (int i = 0; i < 12; ++i)
            if (month == months[i])
                number = i + 1;
        out += text.mid(at, m.capturedStart() - at);
        out += QString("%1-%2-%3")
                   .arg(m.captured(3))
                   .arg(number, 2, 10, QChar('0'))
                   .arg(m.captured(2).toInt(), 2, 10, QChar('0'));
        at = m.capturedEnd();
    }
    // Any match ends past position zero, so at still at zero means nothing matched and the line is
    // returned untouched.
    if (at == 0)
        return line;
    out += text.mid(at);
    return out.toLatin1().toStdString();
}

// day_ is declared after text_, so it parses the moved-in text_ rather than the emptied parameter.
DrawingDate::DrawingDate(std::string text)
    : text_(std::move(text)), day_(parseDrawingDate(text_)) {}

DrawingDate::DrawingDate(const QDate& day)
    : text_(day.isValid() ? drawingDateText(day) : std::string()), day_(day) {}
