/*
 * Runs the Google Test suite inside a QCoreApplication, which needs no widgets.
 */
#include "support/test_outcome.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return runAllTests();
}
