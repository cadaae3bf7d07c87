#include <grp.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

#include "platform/BlockDevices.h"

using namespace Qt::StringLiterals;

namespace gantrel::platform {

namespace {

struct DeviceTree {
    QString sys = u"/sys"_s;
    QString dev = u"/dev"_s;
};

DeviceTree& Tree() {
    static DeviceTree tree;
    return tree;
}

// One line of a system attribute file, trimmed; empty when it is not there.
QString Attribute(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readLine(4096)).trimmed();
}

// The size attribute counts 512-byte sectors; a count too large for bytes stops at the most a
// size can hold.
qint64 SectorsToBytes(qint64 sectors) {
    constexpr qint64 kMost = std::numeric_limits<qint64>::max();
    return sectors <= 0 ? 0 : sectors > kMost / 512 ? kMost : sectors * 512;
}

bool StartsWithAny(const QString& name, std::initializer_list<QStringView> prefixes) {
    for (const QStringView prefix : prefixes) {
        if (name.startsWith(prefix)) {
            return true;
        }
    }
    return false;
}

// Devices that cannot hold a PS2 disk, or hold nothing at all now.
bool HoldsNothing(const QString& name, const QString& folder) {
    if (StartsWithAny(name, {u"ram", u"zram", u"fd"})) {
        return true;
    }
    if (name.startsWith(u"loop")) {
        return !QFile::exists(folder + u"/loop/backing_file"_s);
    }
    if (name.startsWith(u"nbd")) {
        return !QFile::exists(folder + u"/pid"_s);  // no client has connected it
    }
    return false;
}

}  // namespace

void SetDeviceTreeForTesting(const QString& sysRoot, const QString& devRoot) {
    Tree() = DeviceTree();
    if (!sysRoot.isEmpty()) {
        Tree().sys = sysRoot;
    }
    if (!devRoot.isEmpty()) {
        Tree().dev = devRoot;
    }
}

QList<BlockDevice> ListBlockDevices() {
    QList<BlockDevice> devices;
#ifdef __linux__
    const QString block = Tree().sys + u"/block"_s;
    // /sys/block holds whole disks only: their partitions are folders inside them.
    const QStringList names =
        QDir(block).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString folder = block + u'/' + name;
        if (HoldsNothing(name, folder)) {
            continue;
        }
        BlockDevice device;
        device.name = name;
        device.path = Tree().dev + u'/' + name;
        device.sizeBytes = SectorsToBytes(Attribute(folder + u"/size"_s).toLongLong());
        device.model = Attribute(folder + u"/device/model"_s);
        // SCSI device type 5 is a CD or DVD drive.
        device.optical = name.startsWith(u"sr") || Attribute(folder + u"/device/type"_s) == u"5"_s;
        if (!device.optical && device.sizeBytes <= 0) {
            continue;  // a reader without its card
        }
        devices.append(device);
    }
#endif
    return devices;
}

QString DeviceGroup(const QString& path) {
    struct stat node {};
    if (::stat(QFile::encodeName(path).constData(), &node) != 0) {
        return {};
    }
    const struct group* owner = ::getgrgid(node.st_gid);
    return owner != nullptr ? QString::fromLocal8Bit(owner->gr_name) : QString();
}

}  // namespace gantrel::platform
