/*
 * Reads and writes a game's plays file as text. LedgerReader walks the lines after the header one
 * at a time and holds the current play open from its "play" line to its "end" line. It checks each
 * field as it goes and throws FileError naming the path and the line. playLedgerLines writes plays
 * back in the line order the reader expects. addPlay and removePlay each read the whole ledger,
 * change it in memory and rewrite the file.
 */
#include "logic/tickets/play_ledger.h"

#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/core/number_metrics.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"

#include <algorithm>

namespace {

// The draw a play covers as the ledger writes it: "all", "midday" or "evening".
std::string ledgerDrawWord(DrawChoice draw) {
    return draw == DrawChoice::Whole ? "all" : drawChoiceWord(draw);
}

// Splits on each single blank, so two blanks in a row give an empty word; "type Box" gives "type"
// and "Box". The loop runs at least once, so w[0] exists even for a line with no blank.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= line.size()) {
        size_t space = line.find(' ', start);
        if (space == std::string::npos)
            space = line.size();
        out.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return out;
}

// The text after the line's first word and its blank.
std::string rest(const std::string& line) {
    const size_t space = line.find(' ');
    return space == std::string::npos ? std::string() : line.substr(space + 1);
}

// A drawing as the ledger writes it, its date then its place, as in "DATE 2".
std::string placeText(const DrawingPlace& d) {
    return drawingDateText(d.date) + " " + std::to_string(d.place);
}

// Parses one ledger's lines for a game of digitCount digits. It holds references to the caller's
// lines and path, so it is built and read at once, as parsePlayLedger does.
class LedgerReader {
public:
    LedgerReader(const Lines& lines, int digitCount, const std::string& path)
        : lines_(lines), digitCount_(digitCount), path_(path) {}

    PlayLedger read() {
        // No lines at all, as from an empty file, is an empty ledger rather than an error.
        if (lines_.empty())
            return {};
        if (lines_[0] != kPlaysHeader)
            fail(0, std::string("is not \"") + kPlaysHeader + "\": this is not a plays file");
        PlayLedger ledger;
        // open holds the play between its "play" and "end" lines; typed and covered record whether
        // that play has had its one "type" and one "covers" line, both of which "end" requires.
        std::optional<SavedPlay> open;
        bool covered = false, typed = false;
        for (size_t n = 1; n < lines_.size(); ++n) {
            const std::string& line = lines_[n];
            if (line.empty())
                continue;
            const std::vector<std::string> w = words(line);
            const std::string& key = w[0];
            if (!open) {
                if (key != "play")
                    fail(n, "comes before the \"play\" line of its play");
                open = SavedPlay{};
                if (w.size() != 4 || w[2] != "saved")
                    fail(n, "is not \"play ID saved DATE\"");
                const auto id = parseInt(w[1]);
                if (!id || *id <= 0)
                    fail(n, "has no play number of 1 or more");
                // Duplicate ids are refused here and descending ones at "end", so ids in a read
                // ledger strictly ascend, which addPlay relies on.
                for (const SavedPlay& p : ledger.plays)
                    if (p.id == *id)
                        fail(n, "repeats the play number " + w[1]);
                open->id = *id;
                open->saved = date(n, w[3]);
                covered = typed = false;
            } else if (key == "type") {
                if (typed)
                    fail(n, "gives the play a second type");
                open->wager = wager(n, rest(line));
                typed = true;
            } else if (key == "stake") {
                const auto cents = w.size() == 2 ? parseMoney(w[1]) : std::nullopt;
                // Refuses a missing or unparsable amount, zero, more than kLargestPlayStake cents,
                // and a second stake line in the same play.
                if (!cents || *cents <= 0 || *cents > kLargestPlayStake || open->stake)
                    fail(n, "is not one stake in dollars of at most $10,000 (\"stake 0.50\")");
                open->stake = cents;
            } else if (key == "covers") {
                if (covered)
                    fail(n, "gives the play a second span");
                open->cover = cover(n, w);
                covered = true;
            } else if (key == "ticket") {
                open->tickets.push_back(number(n, rest(line)));
            } else if (key == "checked") {
                if (w.size() < 3)
                    fail(n, "is not \"checked DATE PLACE NUMBER\"");
                // The number is the text after the first three words and their three blanks: for
                // "checked D 1 4 5 6" the skip is 7 + 1 + 1 + 3 = 12, which lands on "4 5 6".
                const size_t skip = w[0].size() + w[1].size() + w[2].size() + 3;
                const std::string numberText = skip < line.size() ? line.substr(skip) : "";
                CheckedDrawing c{{date(n, w[1]), place(n, w[2])}, number(n, numberText)};
                // Checked drawings must strictly ascend, so one drawing cannot be checked twice in
                // a play.
                if (!open->checked.empty() && !(open->checked.back().drawing < c.drawing))
                    fail(n, "is not after the play's drawing checked before it");
                open->checked.push_back(std::move(c));
            } else if (line == "end") {
                if (!typed || !covered || open->tickets.empty())
                    fail(n, "ends a play without its type, its span or a ticket");
                if (!ledger.plays.empty() && ledger.plays.back().id > open->id)
                    fail(n, "ends a play numbered before the play above it");
                ledger.plays.push_back(std::move(*open));
                open.reset();
            } else {
                fail(n, "is not a line of a plays file");
            }
        }
        // A file that stops inside a play is reported at its last line.
        if (open)
            fail(lines_.size() - 1, "leaves the last play without its \"end\" line");
        return ledger;
    }

private:
    // n is a 0-based index into the lines, reported 1-based.
    [[noreturn]] void fail(size_t n, const std::string& why) const {
        throw FileError("\"" + path_ + "\" line " + std::to_string(n + 1) + ": \"" +
                        quotedLine(n < lines_.size() ? lines_[n] : std::string()) + "\" " + why +
                        ".");
    }

    QDate date(size_t n, const std::string& text) const {
        const QDate d = parseDrawingDate(text);
        if (!d.isValid())
            fail(n, "has no date M/D/YYYY where one belongs");
        return d;
    }

    int place(size_t n, const std::string& text) const {
        const auto p = parseInt(text);
        if (!p || (*p != 1 && *p != 2))
            fail(n, "has a drawing's place that is not 1 or 2");
        return *p;
    }

    std::string number(size_t n, const std::string& text) const {
        if (!ticketDigits(text, digitCount_))
            fail(n, "has no number of " + std::to_string(digitCount_) + " digits (\"1 2 3\")");
        return text;
    }

    // fail never returns, so no return is needed after the loop; the name must equal wagerName of
    // one of this game's play types.
    Wager wager(size_t n, const std::string& name) const {
        for (Wager w : wagersOf(digitCount_))
            if (name == wagerName(w))
                return w;
        fail(n, "names no play type of a game of " + std::to_string(digitCount_) + " digits");
    }

    DrawChoice draw(size_t n, const std::string& word) const {
        for (DrawChoice d : {DrawChoice::Whole, DrawChoice::Midday, DrawChoice::Evening})
            if (word == ledgerDrawWord(d))
                return d;
        fail(n, "names no draw (all, midday or evening)");
    }

    // Three forms are accepted: "next N after none DRAW" (six words), "next N after DATE PLACE
    // DRAW" (seven) and "dates FROM TO DRAW" (five). The dates form returns early, while both next
    // forms fall through to the shared count and draw parsing.
    PlayCover cover(size_t n, const std::vector<std::string>& w) const {
        PlayCover c;
        if (w.size() == 6 && w[1] == "next" && w[3] == "after" && w[4] == "none") {
            c.span = PlaySpan::Next;
        } else if (w.size() == 7 && w[1] == "next" && w[3] == "after") {
            c.span = PlaySpan::Next;
            c.after = DrawingPlace{date(n, w[4]), place(n, w[5])};
        } else if (w.size() == 5 && w[1] == "dates") {
            c.span = PlaySpan::Dates;
            c.from = date(n, w[2]);
            c.to = date(n, w[3]);
            if (c.to < c.from)
                fail(n, "has its last date before its first");
            // daysTo is 0 when FROM equals TO, so at most kLongestPlaySpan days are covered,
            // counting both ends.
            if (c.from.daysTo(c.to) >= kLongestPlaySpan)
                fail(n, "spans more than a hundred years");
            c.draw = draw(n, w[4]);
            return c;
        } else {
            fail(n, "is not \"covers next N after DATE PLACE DRAW\" or \"covers dates FROM TO "
                    "DRAW\"");
        }
        // Both next forms hold the count in w[2] and DRAW in the last word. An unparsable or
        // non-positive count reports no drawing; one above kLongestPlaySpan reports too many.
        const auto count = parseInt(w[2]);
        if (!count || *count <= 0 || *count > kLongestPlaySpan)
            fail(n, count && *count > 0 ? "covers more than a hundred years of drawings"
                                        : "covers no drawing");
        c.count = *count;
        c.draw = draw(n, w.back());
        return c;
    }

    // These are references, so the caller's lines and path must outlive the reader.
    const Lines& lines_;
    int digitCount_;
    const std::string& path_;
};

} // namespace

// Writes each play in the order read expects: the stake line only when there is a stake, and
// "after none" when the span has no starting drawing.
Lines playLedgerLines(const PlayLedger& ledger) {
    Lines out{kPlaysHeader};
    for (const SavedPlay& p : ledger.plays) {
        out.push_back("play " + std::to_string(p.id) + " saved " + drawingDateText(p.saved));
        out.push_back(std::string("type ") + wagerName(p.wager));
        if (p.stake)
            out.push_back("stake " + centsText(*p.stake));
        const PlayCover& c = p.cover;
        if (c.span == PlaySpan::Next)
            out.push_back("covers next " + std::to_string(c.count) + " after " +
                          (c.after ? placeText(*c.after) : std::string("none")) + " " +
                          ledgerDrawWord(c.draw));
        else
            out.push_back("covers dates " + drawingDateText(c.from) + " " + drawingDateText(c.to) +
                          " " + ledgerDrawWord(c.draw));
        for (const std::string& t : p.tickets)
            out.push_back("ticket " + t);
        for (const CheckedDrawing& d : p.checked)
            out.push_back("checked " + placeText(d.drawing) + " " + d.number);
        out.push_back("end");
    }
    return out;
}

PlayLedger parsePlayLedger(const Lines& lines, int digitCount, const std::string& path) {
    return LedgerReader(lines, digitCount, path).read();
}

PlayLedger readPlayLedger(const std::string& path, int digitCount) {
    if (!pathExists(path))
        return {};
    return parsePlayLedger(readLines(path), digitCount, path);
}

void writePlayLedger(const std::string& path, const PlayLedger& ledger) {
    writeLines(path, playLedgerLines(ledger));
}

int addPlay(const std::string& path, int digitCount, SavedPlay play) {
    PlayLedger ledger = readPlayLedger(path, digitCount);
    // The last id is the largest, so plays 1, 2 and 5 give the new play 6, and an empty or missing
    // ledger gives 1. Any id the caller set is replaced.
    play.id = ledger.plays.empty() ? 1 : ledger.plays.back().id + 1;
    ledger.plays.push_back(std::move(play));
    writePlayLedger(path, ledger);
    return ledger.plays.back().id;
}

bool removePlay(const std::string& path, int digitCount, int id) {
    PlayLedger ledger = readPlayLedger(path, digitCount);
    // erase_if returns how many plays went; ids in a read ledger are unique, so this is 0 or 1.
    const auto removed =
        std::erase_if(ledger.plays, [id](const SavedPlay& p) { return p.id == id; });
    if (removed == 0)
        return false;
    writePlayLedger(path, ledger);
    return true;
}
