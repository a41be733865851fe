/*
 * Checks the prize tables shipped in the data folder against the game catalogue read from the same
 * folder. Each game a table names must be in the catalogue with the same digit count. Searching
 * the folder for that game must return that very file, so no two shipped tables serve one game.
 * Selected prizes from the three tables are then read to confirm their figures, including the wins
 * one table leaves without a prize.
 */
#include "logic/core/drawing_date.h"
#include "logic/games/drawing_check.h"
#include "logic/games/game_catalog.h"
#include "logic/money/prize_table.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>

// The shipped tables read, serve games of the catalogue of their digits, and
// hold the lotteries' figures and nothing more.
TEST(ShippedPrizes, EveryTableReadsAndNamesGamesOfTheCatalogue) {
    const std::string data = std::string(ZV_SOURCE_DIR) + "/data/";
    std::map<std::string, int> digitsOf;
    // Digit count per catalogue game: a digit text of "4" means four, anything else three.
    for (const CatalogRow& row : readCatalog(data + "R3O4 Lottery USA.ini"))
        digitsOf[gameNameOf(row)] = row.digitText() == "4" ? 4 : 3;
    const QDir dir(QString::fromStdString(data + "prizes"));
    const QStringList names = dir.entryList({"*.txt"}, QDir::Files);
    // Exactly three .txt tables are expected, so adding or removing a table fails here first.
    ASSERT_EQ(names.size(), 3);
    for (const QString& name : names) {
        const PrizeTable t = readPrizeTable(data + "prizes/" + name.toStdString());
        for (const std::string& game : t.games) {
            ASSERT_TRUE(digitsOf.count(game)) << game;
            EXPECT_EQ(digitsOf[game], t.digitCount) << game;
            // The search must return this file for each of its games; a second file naming the
            // game would make it throw.
            EXPECT_EQ(findPrizeTable(data + "prizes/", game)->path, t.path);
        }
    }
    const auto nj = findPrizeTable(data + "prizes/", "NJ Pick-3 Midday Evening");
    // This table has no version before its switch day, so older drawings get no prize from it.
    EXPECT_EQ(nj->versionOn(parseDrawingDate("11/13/2022")), nullptr);
    const PrizeVersion& now = *nj->versionOn(parseDrawingDate("11/14/2022"));
    EXPECT_EQ(now.prize(PrizeKind::Straight, 50), 25000);
    EXPECT_EQ(now.prize(PrizeKind::Box3, 50), 8000);
    EXPECT_EQ(now.prize(PrizeKind::Box6, 50), 4000);
    EXPECT_EQ(now.prize(PrizeKind::FrontPair, 50), 2500);
    EXPECT_EQ(now.prize(PrizeKind::BackPair, 50), 2500);
    const auto va3Table = findPrizeTable(data + "prizes/", "VA Pick 3 Night");
    const PrizeVersion& va3 = *va3Table->current();
    EXPECT_EQ(va3.prize(PrizeKind::Straight, 100), 50000);
    EXPECT_EQ(va3.prize(PrizeKind::Box3, 100), 16000);
    EXPECT_EQ(va3.prize(PrizeKind::Box6, 100), 8000);
    EXPECT_EQ(va3.prize(PrizeKind::BackPair, 100), 5000);
    const auto va4Table = findPrizeTable(data + "prizes/", "VA Pick-4 Day Night");
    const PrizeVersion& va4 = *va4Table->current();
    EXPECT_EQ(va4.prize(PrizeKind::Straight, 100), 500000);
    EXPECT_EQ(va4.prize(PrizeKind::Box24, 100), 20000);
    // The four-digit table knows only Straight and Box 24-way; every other win listed here gives
    // no prize.
    for (PrizeKind k : {PrizeKind::Box12, PrizeKind::Box6, PrizeKind::Box4, PrizeKind::FrontPair,
                        PrizeKind::BackPair})
        EXPECT_EQ(va4.prize(k, 100), std::nullopt) << prizeKindName(k);
}
