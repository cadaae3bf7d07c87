#include <gtest/gtest.h>

#include <QCoreApplication>

// Core tests need an event loop for the process runner, but never a window.
int main(int argc, char** argv) {
    // The English texts, whatever the language of the desktop that runs the tests.
    qputenv("LANGUAGE", "en");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
