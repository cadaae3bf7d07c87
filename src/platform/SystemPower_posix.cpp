#include <QProcess>

#include "platform/SystemPower.h"

using namespace Qt::StringLiterals;

namespace gantrel::platform {

namespace {

void StartDetached(const QString& program, const QStringList& arguments) {
    QProcess::startDetached(program, arguments);
}

PowerLauncher& Launcher() {
    static PowerLauncher launcher = StartDetached;
    return launcher;
}

}  // namespace

void ShutdownComputer() {
    // The system closes the session's applications itself. Ignoring inhibitor locks would take
    // a right that a desktop user's session is often not given, and the command would fail.
    Launcher()(u"systemctl"_s, {u"poweroff"_s});
}

void StandbyComputer() {
    Launcher()(u"systemctl"_s, {u"suspend"_s});
}

void SetPowerLauncherForTesting(PowerLauncher launcher) {
    Launcher() = launcher ? std::move(launcher) : PowerLauncher(StartDetached);
}

}  // namespace gantrel::platform
