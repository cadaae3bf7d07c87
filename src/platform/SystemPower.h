#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace gantrel::platform {

// Shuts the computer down at once, closing applications by force, or suspends it. Each command
// is started detached and not waited for; whether it could be started is not reported.
void ShutdownComputer();
void StandbyComputer();

// The launcher the two commands are started by. Tests put their own in its place, so that no
// test can ever start a real shutdown or suspend; an empty one restores the system's.
using PowerLauncher = std::function<void(const QString& program, const QStringList& arguments)>;
void SetPowerLauncherForTesting(PowerLauncher launcher);

}  // namespace gantrel::platform
