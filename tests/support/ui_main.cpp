/*
 * Starts a Qt widget application and runs the tests with runAllTests.
 */
#include "support/test_outcome.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zarvento For R3O4");
    ::testing::InitGoogleTest(&argc, argv);
    return runAllTests();
}
