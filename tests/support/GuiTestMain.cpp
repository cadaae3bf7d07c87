#include <gtest/gtest.h>

#include <QApplication>

#include "platform/SystemPower.h"

// Window tests run the real windows offscreen: no display is needed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The texts the tests compare are the English ones, in the programs the tests start too,
    // whatever the language of the desktop that runs them.
    qputenv("LANGUAGE", "en");
    QApplication app(argc, argv);
    // No window test can shut the machine down or suspend it, with or without its fixture.
    gantrel::platform::SetPowerLauncherForTesting([](const QString&, const QStringList&) {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
