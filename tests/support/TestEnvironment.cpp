#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/Settings.h"
#include "platform/BlockDevices.h"
#include "platform/SystemPower.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;

namespace gantrel::test {

namespace {

// One list for the whole process, since the launcher that fills it captures nothing. Each entry is
// the program followed by its arguments, and each new environment clears the list.
QList<QStringList>& PowerCommands() {
    static QList<QStringList> commands;
    return commands;
}

}  // namespace

// QTemporaryDir replaces the six X's with random characters, so a folderName of "run-" gives
// something like run-Ab12Cd in the temporary directory.
TestEnvironment::TestEnvironment(const QString& folderName)
    : m_dir(QDir::tempPath() + u"/"_s + (folderName.isEmpty() ? u"gantrel-"_s : folderName) +
            u"XXXXXX"_s) {
    SetAppDirForTesting(m_dir.path());
    SetToolSearchOnPathForTesting(false);
    // The program lists the disks of a device tree of the test's own, empty until the test
    // adds some: never the machine's.
    QDir(m_dir.path()).mkpath(u"sys/block"_s);
    QDir(m_dir.path()).mkpath(u"dev"_s);
    // Nothing mounted, no swap: the tables of a proc of the test's own.
    QDir(m_dir.path()).mkpath(u"proc/self"_s);
    // Appending nothing still creates the file, so the mount table exists and is empty. The swap
    // table gets its heading, which the real one has even without swap.
    appendTo(m_dir.filePath(u"proc/self/mountinfo"_s), {});
    appendTo(m_dir.filePath(u"proc/swaps"_s), "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n");
    platform::SetDeviceTreeForTesting(m_dir.filePath(u"sys"_s), m_dir.filePath(u"dev"_s),
                                      m_dir.filePath(u"proc"_s));
    // A shutdown or suspend is only noted, never started.
    PowerCommands().clear();
    platform::SetPowerLauncherForTesting([](const QString& program, const QStringList& arguments) {
        PowerCommands().append(QStringList{program} + arguments);
    });
    // What the program keeps for itself (the tool's working folder) stays in the test's folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(u"cache"_s)));
    // The tool's own files (.hdl_dump.conf) are looked for in the home folder: the test's.
    m_savedHome = qgetenv("HOME");
    QDir(m_dir.path()).mkpath(u"home"_s);
    qputenv("HOME", QFile::encodeName(m_dir.filePath(u"home"_s)));
    qputenv("GANTREL_STANDIN_STATE", QFile::encodeName(statePath()));
    qputenv("GANTREL_STANDIN_LOG", QFile::encodeName(logPath()));
    WriteDefaultSettings();
    WriteSetting(SettingKey::IP, u"127.0.0.1"_s);
    installTool();
}

// Members are destroyed after this body, so the process-wide paths are withdrawn before m_dir
// removes the folder.
TestEnvironment::~TestEnvironment() {
    SetAppDirForTesting(QString());
    SetToolSearchOnPathForTesting(true);
    platform::SetDeviceTreeForTesting(QString(), QString(), QString());
    // Never the system's launcher again within a test program.
    platform::SetPowerLauncherForTesting([](const QString&, const QStringList&) {});
    qunsetenv("XDG_CACHE_HOME");
    qputenv("HOME", m_savedHome);
    qunsetenv("GANTREL_STANDIN_STATE");
    qunsetenv("GANTREL_STANDIN_LOG");
}

QString TestEnvironment::dir() const {
    return AppDir();
}
QString TestEnvironment::configPath() const {
    return ConfigPath();
}
QString TestEnvironment::statePath() const {
    return m_dir.filePath(u"hdl_dump.state.json"_s);
}
QString TestEnvironment::logPath() const {
    return m_dir.filePath(u"hdl_dump.log"_s);
}
QString TestEnvironment::toolPath() const {
    return ToolPath();
}
QString TestEnvironment::homePath() const {
    return m_dir.filePath(u"home"_s);
}
QList<QStringList> TestEnvironment::powerCommands() const {
    return PowerCommands();
}

namespace {

// Creates missing parent folders, so callers can name files such as device/model directly. Opening
// with WriteOnly empties an existing file, where appendTo() would add to it.
void WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
    }
}

}  // namespace

QString TestEnvironment::addBlockDevice(const QString& name, qint64 sizeBytes, const QString& model,
                                        DeviceKind kind) {
    const QString folder = m_dir.filePath(u"sys/block/"_s + name);
    QDir().mkpath(folder);
    // The kernel gives this size in units of 512 bytes: 1073741824 bytes are written as 2097152. A
    // remainder below 512 is dropped.
    WriteFile(folder + u"/size"_s, QByteArray::number(sizeBytes / 512) + '\n');
    WriteFile(folder + u"/dev"_s, nextDeviceNumber().toLatin1() + '\n');
    if (!model.isEmpty()) {
        // The trailing blanks imitate the padded model field of SCSI devices, so a reader has to
        // trim them to get the bare name.
        WriteFile(folder + u"/device/model"_s, model.toUtf8() + "          \n");
    }
    // A single extra file marks each special kind: SCSI type 5 is an optical drive, backing_file
    // appears for a loop device with a file behind it, and pid for a connected network block
    // device. The other kinds write nothing more and differ only by the name the test gives.
    switch (kind) {
        case DeviceKind::Optical:
            WriteFile(folder + u"/device/type"_s, "5\n");
            break;
        case DeviceKind::LoopWithFile:
            WriteFile(folder + u"/loop/backing_file"_s, "/home/user/ps2.img\n");
            break;
        case DeviceKind::NbdConnected:
            WriteFile(folder + u"/pid"_s, "4242\n");
            break;
        case DeviceKind::Disk:
        case DeviceKind::Loop:
        case DeviceKind::Nbd:
        case DeviceKind::Ram:
            break;
    }
    // The node is an ordinary file with a known text. A test can compare deviceNodes() before and
    // after an action to see whether a device was written to.
    WriteFile(devicePath(name), "node of " + name.toUtf8());
    return devicePath(name);
}

QString TestEnvironment::devicePath(const QString& name) const {
    return m_dir.filePath(u"dev/"_s + name);
}

// Disks and partitions share the counter, which is raised before use: the first device gets 259:1,
// the next 259:2, and no number repeats within one environment.
QString TestEnvironment::nextDeviceNumber() {
    ++m_devicesAdded;
    return u"259:"_s + QString::number(m_devicesAdded);
}

// Finds a whole disk directly under sys/block and a partition inside its disk's folder. An unknown
// name gives an empty string.
QString TestEnvironment::blockFolder(const QString& name) const {
    const QDir block(m_dir.filePath(u"sys/block"_s));
    if (block.exists(name)) {
        return block.filePath(name);
    }
    for (const QString& disk : block.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The partition file tells a partition from other subfolders of a disk, such as device or
        // holders. For sdb1 the match is sdb/sdb1/partition.
        if (QFile::exists(block.filePath(disk + u'/' + name + u"/partition"_s))) {
            return block.filePath(disk + u'/' + name);
        }
    }
    return {};
}

void TestEnvironment::appendTo(const QString& path, const QByteArray& line) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::Append)) {
        file.write(line);
    }
}

QString TestEnvironment::addPartition(const QString& disk, const QString& name) {
    const QString folder = m_dir.filePath(u"sys/block/"_s + disk + u'/' + name);
    QDir().mkpath(folder);
    // The number is the last character of the name, so sdb3 gives 3 and names must keep to
    // partitions 1 to 9.
    WriteFile(folder + u"/partition"_s, name.right(1).toLatin1() + '\n');
    WriteFile(folder + u"/dev"_s, nextDeviceNumber().toLatin1() + '\n');
    WriteFile(devicePath(name), "node of " + name.toUtf8());
    return devicePath(name);
}

QString TestEnvironment::deviceNumber(const QString& name) const {
    QFile file(blockFolder(name) + u"/dev"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed()
                                          : QString();
}

// Writes a line in the mountinfo format, where the device is known by its number. With one device
// added, sdb mounted at /mnt gives "21 1 259:1 / /mnt ..." and so on. The mount point is written
// as given, so a space in it must be passed as \040, the way the kernel writes it.
void TestEnvironment::mountDevice(const QString& name, const QString& mountPoint) {
    addMountLine(u"%1 1 %2 / %3 rw,relatime shared:1 - ext4 %4 rw"_s.arg(20 + m_devicesAdded)
                     .arg(deviceNumber(name), mountPoint, devicePath(name))
                     .toUtf8());
}

void TestEnvironment::addMountLine(const QByteArray& line) {
    appendTo(m_dir.filePath(u"proc/self/mountinfo"_s), line + '\n');
}

// The swap table names a device by its path, so this needs no look-up in sys/block.
void TestEnvironment::addSwap(const QString& name) {
    appendTo(m_dir.filePath(u"proc/swaps"_s),
             devicePath(name).toUtf8() +
                 "                               partition\t8388604\t\t0\t\t-2\n");
}

// Only the entry's name under holders matters here; a plain folder takes the place of the kernel's
// link.
void TestEnvironment::addHolder(const QString& name, const QString& holder) {
    QDir().mkpath(blockFolder(name) + u"/holders/"_s + holder);
}

QByteArray TestEnvironment::deviceNodes() const {
    QByteArray all;
    const QDir dev(m_dir.filePath(u"dev"_s));
    // Sorting by name keeps the text the same between calls as long as no node changes, appears or
    // goes.
    for (const QString& node : dev.entryList(QDir::Files, QDir::Name)) {
        QFile file(dev.filePath(node));
        file.open(QIODevice::ReadOnly);
        all += node.toUtf8() + '=' + file.readAll() + '\n';
    }
    return all;
}

void TestEnvironment::removeTool() {
    QFile::remove(toolPath());
}

void TestEnvironment::installTool() {
    // An existing tool is left alone, so a script put there by replaceToolWithScript() stays until
    // removeTool() is called.
    if (!QFile::exists(toolPath())) {
        QFile::link(QStringLiteral(GANTREL_STANDIN_PATH), toolPath());
    }
}

void TestEnvironment::replaceToolWithScript(const QByteArray& body) {
    removeTool();
    QFile script(toolPath());
    if (!script.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot write " << qPrintable(toolPath());
        return;
    }
    script.write("#!/bin/sh\n" + body);
    // Closing writes out the buffered text; the execute permission set next is what lets the
    // script be started.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestEnvironment::removeConfig() {
    QFile::remove(configPath());
}

QList<QStringList> TestEnvironment::toolRuns() const {
    QList<QStringList> commands = ReadStandInLog(logPath());
    // Runs without arguments are logged as empty lists. They are left out here and counted by
    // usageReads(), so the two together cover the whole log.
    commands.removeAll(QStringList());
    return commands;
}

int TestEnvironment::usageReads() const {
    return static_cast<int>(ReadStandInLog(logPath()).count(QStringList()));
}

QStringList TestEnvironment::toolVerbs() const {
    QStringList verbs;
    for (const QStringList& run : toolRuns()) {
        verbs.append(run.value(0));
    }
    return verbs;
}

}  // namespace gantrel::test
