#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

namespace gantrel::test {

// A program folder of a test's own: the program's directory points at it, the stand-in sits
// in the tool's place under the tool's file name, and config.cfg holds the defaults with the
// console address 127.0.0.1, so that nothing a test does can reach a real console. The
// stand-in's state and log lie in the same folder.
class TestEnvironment {
public:
    // `folderName` begins the folder's name (a blank in it gives a tool path with a blank).
    explicit TestEnvironment(const QString& folderName = QString());
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString dir() const;  // with a trailing separator, like AppDir()
    QString configPath() const;
    QString statePath() const;
    QString logPath() const;
    QString toolPath() const;

    // A block device the program finds in the test's own device tree (never the machine's):
    // its folder under sys/block and its node under dev, an empty file that nothing may write.
    // Returns its path, which names it to the tool.
    enum class DeviceKind { Disk, Optical, Loop, LoopWithFile, Nbd, NbdConnected, Ram };
    QString addBlockDevice(const QString& name, qint64 sizeBytes, const QString& model = {},
                           DeviceKind kind = DeviceKind::Disk);
    QString devicePath(const QString& name) const;
    // A partition of a disk added before: its folder inside the disk's, as /sys/block has it,
    // and its node under dev.
    QString addPartition(const QString& disk, const QString& name);

    // How the system uses a device or partition added before, as the test's own proc and sys
    // tell it (the program never reads the machine's). A mount names the device by its number
    // and by its path; a line of the mount table can also be given as it stands.
    void mountDevice(const QString& name, const QString& mountPoint = QStringLiteral("/"));
    void addMountLine(const QByteArray& line);
    void addSwap(const QString& name);
    // A device built on it ("dm-0"), in its holders folder.
    void addHolder(const QString& name, const QString& holder);
    // The major and minor number the device or partition is known by: "8:16".
    QString deviceNumber(const QString& name) const;
    // What the device nodes hold now, to show that nothing wrote to them.
    QByteArray deviceNodes() const;

    // Take the tool away, or put the stand-in back.
    void removeTool();
    void installTool();
    // A shell script in the tool's place instead of the stand-in: `body` follows "#!/bin/sh".
    void replaceToolWithScript(const QByteArray& body);
    // Remove config.cfg (a first start).
    void removeConfig();

    // The argument lists of the commands the tool was given so far, in order; the runs that
    // read its usage text (no arguments) are counted apart.
    QList<QStringList> toolRuns() const;
    int usageReads() const;
    // The verbs of those runs.
    QStringList toolVerbs() const;

    // The shutdown and suspend commands the program would have started, in order: within a
    // test they are never started.
    QList<QStringList> powerCommands() const;

    // The home folder the program and the tool see: a folder of the test's own.
    QString homePath() const;

private:
    // The folder of a device or partition under sys/block.
    QString blockFolder(const QString& name) const;
    void appendTo(const QString& path, const QByteArray& line);
    QString nextDeviceNumber();

    QTemporaryDir m_dir;
    int m_devicesAdded = 0;
    QByteArray m_savedHome;
};

}  // namespace gantrel::test
