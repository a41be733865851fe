/*
 * Checks that qtFileFilter turns description|pattern pairs into Qt filter strings, with a space
 * before the bracket and several filters joined by ;;.
 */
#include "ui/shell/real_platform.h"

#include <gtest/gtest.h>

TEST(RealPlatform, FileFiltersTakeQtsForm) {
    // A description without a bracket gets the pattern that follows its bar.
    const std::pair<QString, QString> cases[] = {
        {"Tickets File(*.Tkt)|*.Tkt", "Tickets File (*.Tkt)"},
        {"Filters File (*.Flt)|*.Flt", "Filters File (*.Flt)"},
        {"Text(*.txt)|*.txt|Excel(*.xls)|*.xls", "Text (*.txt);;Excel (*.xls)"},
        {"Pictures|*.bmp", "Pictures (*.bmp)"},
    };
    for (const auto& [original, qt] : cases)
        EXPECT_EQ(qtFileFilter(original), qt) << original.toStdString();
}
