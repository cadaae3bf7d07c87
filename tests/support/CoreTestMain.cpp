#include <gtest/gtest.h>

#include <QCoreApplication>

// Core tests need an event loop for the process runner, but never a window.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
