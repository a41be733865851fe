/*
 * Tests reading and saving window places in Windows.ini, which holds one line per window: name, x,
 * y, width, height and a 0/1 maximised flag.
 */
#include "logic/core/line_file.h"
#include "logic/core/window_places.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

TEST(WindowPlaces, KeptPerWindowAndUnreadableLinesIgnored) {
    ProgramFolder folder;
    EXPECT_FALSE(readWindowPlace(folder.dir(), "Main"));
    folder.write("Windows.ini",
                 {"Main 10 20 800 600 0", "Graph x y", "Other 1 2 0 5 0", "garbage"});
    const auto main = readWindowPlace(folder.dir(), "Main");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->x, 10);
    EXPECT_EQ(main->height, 600);
    EXPECT_FALSE(main->maximized);
    EXPECT_FALSE(readWindowPlace(folder.dir(), "Graph"));
    // A zero width makes the line unusable, as the non-numeric Graph line is.
    EXPECT_FALSE(readWindowPlace(folder.dir(), "Other")); // no width

    saveWindowPlace(folder.dir(), "Graph", {-5, 7, 780, 470, true});
    saveWindowPlace(folder.dir(), "Main", {30, 40, 900, 700, false});
    // Saving drops the window's old line and appends the new one. Main therefore moves after
    // Graph, while the other lines, garbage included, keep their order.
    EXPECT_EQ(folder.read("Windows.ini"), (Lines{"Other 1 2 0 5 0", "garbage",
                                                 "Graph -5 7 780 470 1", "Main 30 40 900 700 0"}));
    const auto graph = readWindowPlace(folder.dir(), "Graph");
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->x, -5);
    EXPECT_TRUE(graph->maximized);

    // A folder it cannot write to: nothing to tell the player.
    EXPECT_NO_THROW(saveWindowPlace(folder.dir() + "missing/", "Main", {1, 1, 1, 1, false}));
}
