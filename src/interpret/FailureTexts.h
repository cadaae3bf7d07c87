#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The tool's failure texts the program acts on, each in the words of every build: the Windows
// build's (the system's sentences) and the others' (the C library's texts after the error
// number, "0000001c (28): No space left on device"). Each test looks anywhere in the text.
namespace gantrel {

// The console at the address did not answer the tool.
bool SaysConsoleNotFound(QStringView text);
// The disk is not prepared for HD Loader, or its partition table is broken.
bool SaysNotPs2Disk(QStringView text);
// The drive holds no disc.
bool SaysDeviceNotReady(QStringView text);
// The disc or image is no PS2 game, or its file system cannot be read.
bool SaysNotPs2Disc(QStringView text);
bool SaysBadIsofs(QStringView text);
// The file to be written exists already.
bool SaysFileExists(QStringView text);
// The disk or the console has not room enough.
bool SaysNotEnoughSpace(QStringView text);
bool SaysParameterIncorrect(QStringView text);
// The user may not open the device.
bool SaysPermissionDenied(QStringView text);
bool SaysInputOutputUnsupported(QStringView text);
bool SaysInterrupted(QStringView text);

// In a few words, the cause of a failure the tool names in the text, for a job's Result ("A
// game of that name is already on the disk"); nothing when it names none the program knows.
// These come after the transfer failures the job list has always known, which are read first.
std::optional<QString> FailureCause(QStringView text);

}  // namespace gantrel
