/*
 * Reads, checks, looks up and writes the text prize tables. A table has a header of "game" and
 * "digits" lines, then versions, each a "from" line followed by one line per kind of win. Reader
 * walks the lines once, keeping the current line's number and text so each failure can name them,
 * and checks every offered stake against the stake and prize limits. After the last line it sorts
 * the versions by start date, so versionOn can take the last one that applies. Saving builds the
 * lines with prizeTableLines and parses them back before writing, and findPrizeTable picks the one
 * file of a folder that names a game.
 */
#include "logic/money/prize_table.h"

#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"
#include "logic/games/game_folder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Far above any lottery's, so that every sum of a list's prizes stays exact.
constexpr Cents kStakeLimit = 1000000;    // $10,000
// readPrize checks both limits for each offered stake, against the stake itself and the prize that
// stake pays.
constexpr Cents kPrizeLimit = 1000000000; // $10,000,000 for one win

// The order in which prizeKindsOf lists the kinds and readPrize tries names against them.
constexpr PrizeKind kKinds[] = {PrizeKind::Straight,  PrizeKind::Box3,     PrizeKind::Box6,
                                PrizeKind::Box4,      PrizeKind::Box12,    PrizeKind::Box24,
                                PrizeKind::FrontPair, PrizeKind::BackPair, PrizeKind::SplitPair};

// Straight, Box 6-way, Front Pair and Back Pair belong to both games. Box 3-way and Split Pair
// belong only to three digits, and Box 4-, 12- and 24-way only to four.
bool kindOfDigits(PrizeKind kind, int digitCount) {
    switch (kind) {
    case PrizeKind::Box3:
    case PrizeKind::SplitPair:
        return digitCount == 3;
    case PrizeKind::Box4:
    case PrizeKind::Box12:
    case PrizeKind::Box24:
        return digitCount == 4;
    default:
        return true;
    }
}

// Splits "word rest" at the first blank.
std::pair<std::string, std::string> firstWord(const std::string& line) {
    // The rest is trimmed, so "game   Pick 3" splits into "game" and "Pick 3"; a line with no
    // blank is all word.
    const size_t blank = line.find_first_of(" \t");
    if (blank == std::string::npos)
        return {line, ""};
    return {line.substr(0, blank), trimmedBlanks(line.substr(blank))};
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        // Runs of blanks and tabs separate words, so no word is empty: " 1.00  2.00" gives "1.00"
        // and "2.00".
        const size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string::npos)
            break;
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        out.push_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

class Reader {
public:
    explicit Reader(const std::string& path) { table_.path = path; }

    PrizeTable read(const Lines& lines) {
        // number_ is 1-based and line_ is the raw line; fail reads both for its message.
        for (size_t i = 0; i < lines.size(); ++i) {
            number_ = int(i + 1);
            line_ = lines[i];
            const std::string text = trimmed(line_);
            if (text.empty() || text[0] == '#')
                continue;
            readLine(text);
        }
        number_ = 0;
        // These checks concern the whole table, so they go through whole, whose message names no
        // line.
        if (table_.games.empty())
            whole("it names no game (a line \"game <name of the catalogue>\")");
        if (table_.digitCount == 0)
            whole("it does not say the game's digits (a line \"digits 3\" or \"digits 4\")");
        if (table_.versions.empty())
            whole("it has no version (a line \"from M/D/YYYY\" and the prizes after it)");
        // Dated versions ascend by date, and the "any date" version, whose date is not valid,
        // sorts before every dated one. The stable sort keeps file order among equals, and
        // versionOn and current depend on this order.
        std::stable_sort(table_.versions.begin(), table_.versions.end(),
                         [](const PrizeVersion& a, const PrizeVersion& b) {
                             return a.from.isValid() && b.from.isValid()
                                        ? a.from < b.from
                                        : !a.from.isValid() && b.from.isValid();
                         });
        return table_;
    }

private:
    // Both throw AppError and never return, so every check that calls them acts as a guard.
    [[noreturn]] void fail(const std::string& what) const {
        throw AppError("The prize table " + table_.path + " cannot be read: line " +
                       std::to_string(number_) + " (\"" + quotedLine(line_) + "\") " + what + ".");
    }
    [[noreturn]] void whole(const std::string& what) const {
        throw AppError("The prize table " + table_.path + " cannot be read: " + what + ".");
    }

    // `what` names the field in the message, such as "the prize".
    Cents money(const std::string& text, const char* what) const {
        const auto cents = parseMoney(text);
        if (!cents)
            fail(std::string("has ") + what + " \"" + quotedLine(text) +
                 "\", which is not dollars and cents such as 250.00");
        return *cents;
    }

    void readLine(const std::string& text) {
        const auto [word, rest] = firstWord(text);
        if (word == "game") {
            // The header must come before the first version, and each game may be named once;
            // several game lines make the table serve several games.
            if (!table_.versions.empty())
                fail("names a game after the first version; the games come first");
            if (rest.empty())
                fail("names no game");
            if (std::find(table_.games.begin(), table_.games.end(), rest) != table_.games.end())
                fail("names the game a second time");
            table_.games.push_back(rest);
        } else if (word == "digits") {
            if (table_.digitCount != 0)
                fail("says the digits a second time");
            if (!table_.versions.empty())
                fail("says the digits after the first version; they come first");
            if (rest != "3" && rest != "4")
                fail("is not \"digits 3\" or \"digits 4\"");
            // rest is "3" or "4" here, so its one character gives the count.
            table_.digitCount = rest[0] - '0';
        } else if (word == "from") {
            // A version needs the digit count because readPrize checks each kind against it.
            if (table_.digitCount == 0)
                fail("starts a version before the line \"digits 3\" or \"digits 4\"");
            PrizeVersion version;
            version.lineNumber = number_;
            // "from any date" leaves `from` not valid, which marks the version that applies to
            // every date.
            if (rest != "any date") {
                version.from = parseDrawingDate(rest);
                if (!version.from.isValid())
                    fail("is not \"from M/D/YYYY\" with a day of the calendar, or \"from any "
                         "date\"");
            }
            // Two versions starting on the same day are refused, naming the earlier line, so
            // versionOn never has to choose between them.
            for (const PrizeVersion& v : table_.versions)
                if (v.from == version.from)
                    fail("starts a version of a date another version starts on (line " +
                         std::to_string(v.lineNumber) + ")");
            table_.versions.push_back(version);
        } else {
            readPrize(text);
        }
    }

    void readPrize(const std::string& text) {
        const size_t colon = text.find(':');
        if (colon == std::string::npos)
            fail("is not a line of a prize table (game, digits, from, or a win and its prize "
                 "such as \"Straight: 250.00 per 0.50\")");
        // The name must match a kind's name exactly, case included: "Box 6-way" matches, "box 6
        // way" does not.
        const std::string name = trimmedBlanks(text.substr(0, colon));
        const std::string rest = trimmedBlanks(text.substr(colon + 1));
        std::optional<PrizeKind> kind;
        for (PrizeKind k : kKinds)
            if (name == prizeKindName(k))
                kind = k;
        if (!kind)
            fail("names the win \"" + quotedLine(name) +
                 "\", which is none of Straight, Box 3-way, Box 6-way, Box 4-way, Box 12-way, "
                 "Box 24-way, Front Pair, Back Pair, Split Pair");
        if (!kindOfDigits(*kind, table_.digitCount))
            fail("names a win that a game of " + std::to_string(table_.digitCount) +
                 " digits does not have");
        if (table_.versions.empty())
            fail("gives a prize before the first version (a line \"from M/D/YYYY\")");
        // Prize lines belong to the latest "from" line above them.
        PrizeVersion& version = table_.versions.back();
        if (version.lines.count(*kind))
            fail("gives the prize of " + name + " a second time in the version of line " +
                 std::to_string(version.lineNumber));
        PrizeLine line;
        line.lineNumber = number_;
        // A kind marked not known is stored with known false, so prize() gives nullopt for it at
        // any stake, while a second line for the same kind is still refused.
        if (rest == "prize not known") {
            version.lines[*kind] = line;
            return;
        }
        // The part before any ";" must be exactly three words, the prize, "per" and the stake:
        // "250.00 per 0.50" gives prize 25000 and per 50.
        const size_t semicolon = rest.find(';');
        const std::vector<std::string> pays = words(rest.substr(0, semicolon));
        if (pays.size() != 3 || pays[1] != "per")
            fail("is not \"<win>: <prize> per <stake>\" nor \"<win>: prize not known\"");
        line.known = true;
        line.prize = money(pays[0], "the prize");
        line.per = money(pays[2], "the stake");
        if (line.per == 0)
            fail("gives a prize per a stake of nothing");
        // A "; stakes 0.50 1.00" part lists every stake offered, and per is offered only if it is
        // listed; without that part the only stake is per.
        if (semicolon != std::string::npos) {
            const std::vector<std::string> stakes = words(rest.substr(semicolon + 1));
            if (stakes.size() < 2 || stakes[0] != "stakes")
                fail("has after its \";\" something other than \"stakes\" and the stakes");
            for (size_t i = 1; i < stakes.size(); ++i) {
                const Cents stake = money(stakes[i], "the stake");
                if (stake == 0)
                    fail("offers a stake of nothing");
                if (std::find(line.stakes.begin(), line.stakes.end(), stake) != line.stakes.end())
                    fail("offers the stake " + centsText(stake) + " twice");
                line.stakes.push_back(stake);
            }
        } else {
            line.stakes.push_back(line.per);
        }
        // Sorted because PrizeVersion::prize looks up a stake with binary_search.
        std::sort(line.stakes.begin(), line.stakes.end());
        for (Cents stake : line.stakes) {
            if (stake > kStakeLimit)
                fail("offers the stake " + centsText(stake) + ", above " + centsText(kStakeLimit) +
                     ", the most the program plays");
            // Both below a billion dollars: the product fits in 128 bits.
            const __int128 product = __int128(line.prize) * stake;
            // A stake pays prize * stake / per. With 250.00 per 0.50, a 1.00 stake pays 25000 *
            // 100 / 50 = 50000 cents; with 250.00 per 0.30, a 0.50 stake gives 1250000 / 30, not a
            // whole number, and is refused.
            if (product % line.per != 0)
                fail("offers the stake " + centsText(stake) +
                     ", whose prize is not a whole number of cents");
            if (product / line.per > kPrizeLimit)
                fail("pays at the stake " + centsText(stake) + " more than " +
                     centsText(kPrizeLimit) + ", the most the program counts for one win");
        }
        version.lines[*kind] = line;
    }

    PrizeTable table_;
    int number_ = 0;
    std::string line_;
};

// The names of the "game" lines of a file, read without judging the rest.
std::vector<std::string> gamesNamed(const Lines& lines) {
    // findPrizeTable uses this to choose files before parsing them, so a table that names another
    // game is never read in full.
    std::vector<std::string> out;
    for (const std::string& raw : lines) {
        const auto [word, rest] = firstWord(trimmed(raw));
        if (word == "game" && !rest.empty())
            out.push_back(rest);
    }
    return out;
}

} // namespace

const char* prizeKindName(PrizeKind kind) {
    switch (kind) {
    case PrizeKind::Straight:
        return "Straight";
    case PrizeKind::Box3:
        return "Box 3-way";
    case PrizeKind::Box6:
        return "Box 6-way";
    case PrizeKind::Box4:
        return "Box 4-way";
    case PrizeKind::Box12:
        return "Box 12-way";
    case PrizeKind::Box24:
        return "Box 24-way";
    case PrizeKind::FrontPair:
        return "Front Pair";
    case PrizeKind::BackPair:
        return "Back Pair";
    case PrizeKind::SplitPair:
        return "Split Pair";
    }
    return "";
}

// Matches by the name "Box <orders>-way" among this game's kinds: (3, 6) gives Box 6-way, (3, 4)
// gives none because Box 4-way is four-digit only, and one order gives none.
std::optional<PrizeKind> boxKind(int digitCount, int orders) {
    for (PrizeKind k :
         {PrizeKind::Box3, PrizeKind::Box6, PrizeKind::Box4, PrizeKind::Box12, PrizeKind::Box24}) {
        const std::string name = prizeKindName(k);
        if (kindOfDigits(k, digitCount) && name == "Box " + std::to_string(orders) + "-way")
            return k;
    }
    return std::nullopt;
}

// Gives nullopt for a kind the version does not list, one listed as not known, or a stake missing
// from its sorted stakes; otherwise it gives the prize scaled to the stake.
std::optional<Cents> PrizeVersion::prize(PrizeKind kind, Cents stake) const {
    const auto found = lines.find(kind);
    if (found == lines.end() || !found->second.known)
        return std::nullopt;
    const PrizeLine& line = found->second;
    if (!std::binary_search(line.stakes.begin(), line.stakes.end(), stake))
        return std::nullopt;
    return line.prize * stake / line.per;
}

const PrizeVersion* PrizeTable::versionOn(const QDate& date) const {
    const PrizeVersion* found = nullptr;
    // The versions ascend with the undated one first, so the last match is the latest start on or
    // before the date. A date that is not valid matches only the undated version, and a date
    // before every dated start, with no undated version, gives null.
    for (const PrizeVersion& v : versions)
        if (!v.from.isValid() || (date.isValid() && v.from <= date))
            found = &v;
    return found;
}

const PrizeVersion* PrizeTable::current() const {
    // The last version after sorting: the latest start, or the undated one when it is the only
    // version.
    return versions.empty() ? nullptr : &versions.back();
}

bool PrizeTable::serves(const std::string& gameName) const {
    return std::find(games.begin(), games.end(), gameName) != games.end();
}

PrizeTable parsePrizeTable(const Lines& lines, const std::string& path) {
    return Reader(path).read(lines);
}

PrizeTable readPrizeTable(const std::string& path) {
    return parsePrizeTable(readLines(path, kSmallFileLimit), path);
}

Lines prizeTableLines(const PrizeTable& table, const Lines& comments) {
    // Comment lines come first, then the header, then each version after a blank line, in the
    // versions' sorted order.
    Lines out = comments;
    for (const std::string& game : table.games)
        out.push_back("game " + game);
    out.push_back("digits " + std::to_string(table.digitCount));
    for (const PrizeVersion& v : table.versions) {
        out.push_back("");
        out.push_back("from " + (v.from.isValid() ? drawingDateText(v.from) : "any date"));
        for (const auto& [kind, line] : v.lines) {
            std::string text = std::string(prizeKindName(kind)) + ": ";
            if (!line.known) {
                out.push_back(text + "prize not known");
                continue;
            }
            text += centsText(line.prize) + " per " + centsText(line.per);
            // The stakes are written only when they differ from the single stake per, which
            // readPrize assumes when there is no "; stakes" part, so the line reads back with the
            // same stakes.
            if (line.stakes != std::vector<Cents>{line.per}) {
                text += "; stakes";
                for (Cents s : line.stakes)
                    text += " " + centsText(s);
            }
            out.push_back(text);
        }
    }
    return out;
}

std::string prizeFolder(const std::string& workFolder) {
    return workFolder + "prizes/";
}

std::optional<PrizeTable> findPrizeTable(const std::string& folder, const std::string& gameName) {
    const QDir dir(displayPath(folder));
    std::optional<PrizeTable> found;
    // Files are visited in name order, and each is parsed only if one of its game lines names the
    // game; a second such file throws instead of one being chosen.
    for (const QString& name : dir.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        const std::string path = folder + localPath(name);
        const Lines lines = readLines(path, kSmallFileLimit);
        const auto games = gamesNamed(lines);
        if (std::find(games.begin(), games.end(), gameName) == games.end())
            continue;
        if (found)
            throw AppError("Two prize tables name the game " + gameName + ": " + found->path +
                           " and " + path + ". Keep the game in one of them.");
        found = parsePrizeTable(lines, path);
    }
    return found;
}

std::vector<PrizeKind> prizeKindsOf(int digitCount) {
    std::vector<PrizeKind> out;
    for (PrizeKind k : kKinds)
        if (kindOfDigits(k, digitCount))
            out.push_back(k);
    return out;
}

PrizeTable prizeTableFromRows(const std::string& gameName, int digitCount, const std::string& from,
                              const std::vector<PrizeRow>& rows) {
    PrizeTable table;
    table.games = {gameName};
    table.digitCount = digitCount;
    PrizeVersion version;
    // A blank `from` makes the one version the "any date" version.
    if (!trimmed(from).empty()) {
        version.from = parseDrawingDate(trimmed(from));
        if (!version.from.isValid())
            throw AppError("\"" + quotedLine(from) + "\" is not a date M/D/YYYY of the calendar.");
    }
    for (const PrizeRow& row : rows) {
        const std::string name = prizeKindName(row.kind);
        const auto money = [&](const std::string& text, const char* field) {
            const auto cents = parseMoney(trimmed(text));
            if (!cents)
                throw AppError(name + ": the " + field + " \"" + quotedLine(text) +
                               "\" is not dollars and cents, such as 0.50.");
            return *cents;
        };
        PrizeLine line;
        // A blank prize leaves the line not known, but the kind is still listed in the version.
        if (!trimmed(row.prize).empty()) {
            line.known = true;
            line.prize = money(row.prize, "prize");
            line.per = money(row.per, "stake");
            if (line.per == 0)
                throw AppError(name + ": the prize needs the stake it is paid for.");
            for (const std::string& stake : words(row.stakes))
                line.stakes.push_back(money(stake, "stake"));
            if (line.stakes.empty())
                line.stakes.push_back(line.per);
            std::sort(line.stakes.begin(), line.stakes.end());
            // Repeated stakes collapse into one, where reading a file would refuse them.
            line.stakes.erase(std::unique(line.stakes.begin(), line.stakes.end()),
                              line.stakes.end());
        }
        version.lines[row.kind] = line;
    }
    table.versions.push_back(version);
    return table;
}

std::string newPrizeTablePath(const std::string& folder, const std::string& gameName) {
    return folder + GameFolder("", gameName).fileName() + ".txt";
}

void savePrizeTable(const std::string& path, const PrizeTable& table, const Lines& comments) {
    const Lines lines = prizeTableLines(table, comments);
    // Parsing the lines as a file would be parsed applies every rule and limit of Reader, and it
    // throws before the path is checked or anything is written.
    parsePrizeTable(lines, path);
    // An existing file is never overwritten.
    if (pathExists(path))
        throw AppError("The prize table " + path +
                       " is already there: open it in an editor to "
                       "change it.");
    const QString folder = QFileInfo(displayPath(path)).absolutePath();
    if (!QDir().mkpath(folder))
        throw FileError("Cannot make the folder " + localPath(folder) + ".");
    writeLines(path, lines);
}
