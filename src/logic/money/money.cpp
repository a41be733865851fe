/*
 * Formats whole-cent amounts in the forms the program shows, reads an amount as a player types it,
 * and names and parses the play types. Each formatter works on the magnitude and prefixes the
 * sign, so the cents part is always two digits of a non-negative remainder.
 */
#include "logic/money/money.h"

#include "logic/core/text_util.h"

#include <algorithm>

namespace {

// Tested after the sum is built; the whole part has at most 12 digits, so the sum fits in Cents
// before this test.
constexpr Cents kMoneyLimit = 100000000000LL; // a billion dollars, in cents

std::string grouped(Cents whole) {
    // Inserts a comma every three digits from the right: 5000 becomes "5,000" and 1234567 becomes
    // "1,234,567"; fewer than four digits get none.
    std::string digits = std::to_string(whole);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), ",");
    return digits;
}

std::string twoDecimals(Cents cents) {
    // Callers pass a non-negative amount; 5 cents gives "05".
    const Cents rest = cents % 100;
    return (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string lettersOnly(std::string_view text) {
    std::string out;
    for (char c : text)
        if (isLetter(c))
            out += c;
    return lowered(out);
}

} // namespace

std::string centsText(Cents cents) {
    const Cents size = cents < 0 ? -cents : cents;
    return (cents < 0 ? "-" : "") + std::to_string(size / 100) + "." + twoDecimals(size);
}

std::string dollarText(Cents cents) {
    const Cents size = cents < 0 ? -cents : cents;
    return (cents < 0 ? "-$" : "$") + grouped(size / 100) + "." + twoDecimals(size);
}

std::string roundDollarText(Cents cents) {
    const std::string text = dollarText(cents);
    // Drops the last three characters, ".00", only for whole dollars: 4000 gives "$40", while 350
    // keeps "$3.50".
    return cents % 100 == 0 ? text.substr(0, text.size() - 3) : text;
}

std::string shortMoneyText(Cents cents) {
    if (cents >= 0 && cents < 100)
        return std::to_string(cents) + "\xC2\xA2";
    return dollarText(cents);
}

std::optional<Cents> parseMoney(std::string_view text) {
    if (!text.empty() && text.front() == '$')
        text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view part =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Rejects "" and ".", more than two decimals, more than 12 whole digits, and a trailing point
    // such as "5."; ".5" passes with an empty whole part.
    if ((whole.empty() && part.empty()) || part.size() > 2 || whole.size() > 12 ||
        (point != std::string_view::npos && part.empty()))
        return std::nullopt;
    for (std::string_view digits : {whole, part})
        if (!std::all_of(digits.begin(), digits.end(), isDecimalDigit))
            return std::nullopt;
    Cents cents = 0;
    for (char c : whole)
        cents = cents * 10 + (c - '0');
    cents *= 100;
    // The first decimal counts as tenths, so ".5" gives 50 cents and "0.05" gives 5.
    if (part.size() >= 1)
        cents += 10 * (part[0] - '0');
    if (part.size() == 2)
        cents += part[1] - '0';
    if (cents > kMoneyLimit)
        return std::nullopt;
    return cents;
}

const char* wagerName(Wager wager) {
    switch (wager) {
    case Wager::Straight:
        return "Straight";
    case Wager::Box:
        return "Box";
    case Wager::StraightBox:
        return "Straight/Box";
    case Wager::Combo:
        return "Combo";
    case Wager::FrontPair:
        return "Front Pair";
    case Wager::BackPair:
        return "Back Pair";
    case Wager::SplitPair:
        return "Split Pair";
    }
    return "";
}

std::optional<Wager> parseWager(std::string_view text) {
    const std::string wanted = lettersOnly(text);
    // Both sides are reduced to lowercase letters, so "front-pair" and "Front Pair" both become
    // "frontpair"; empty text matches nothing.
    for (Wager w : kWagers)
        if (!wanted.empty() && lettersOnly(wagerName(w)) == wanted)
            return w;
    return std::nullopt;
}

std::vector<Wager> wagersOf(int digitCount) {
    std::vector<Wager> out(std::begin(kWagers), std::end(kWagers));
    // Relies on SplitPair being last in kWagers, so a game of any other digit count loses only
    // that play.
    if (digitCount != 3)
        out.pop_back();
    return out;
}
