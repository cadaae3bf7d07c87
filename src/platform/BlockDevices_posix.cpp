#include <grp.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <limits>

#include "platform/BlockDevices.h"

using namespace Qt::StringLiterals;

namespace gantrel::platform {

namespace {

struct DeviceTree {
    QString sys = u"/sys"_s;
    QString dev = u"/dev"_s;
    QString proc = u"/proc"_s;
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

QString BlockFolder() {
    return Tree().sys + u"/block"_s;
}

// A disk or one of its partitions, as /sys/block has it.
struct BlockNode {
    QString name;    // "sdb", "sdb1"
    QString folder;  // its folder under /sys/block
    QString number;  // "8:17", the major and minor number that the mount table names it by
};

BlockNode NodeAt(const QString& name, const QString& folder) {
    return {name, folder, Attribute(folder + u"/dev"_s)};
}

// The whole disk of that name and its partitions (the folders inside it that are partitions).
QList<BlockNode> DiskAndPartitions(const QString& name) {
    const QString folder = BlockFolder() + u'/' + name;
    QList<BlockNode> nodes{NodeAt(name, folder)};
    const QStringList inside =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& part : inside) {
        if (QFile::exists(folder + u'/' + part + u"/partition"_s)) {
            nodes.append(NodeAt(part, folder + u'/' + part));
        }
    }
    return nodes;
}

// `path` below `root` ("/dev/mapper/root" below "/dev" is "mapper/root"); empty otherwise.
QString Below(const QString& root, const QString& path) {
    const QString prefix = QDir::cleanPath(root) + u'/';
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(prefix) ? clean.mid(prefix.size()) : QString();
}

// The name a device path has under /dev, its links followed ("/dev/mapper/root" is "dm-0"):
// looking at the node's entry opens nothing. Empty for a path outside /dev.
QString DeviceName(const QString& path) {
    if (!QDir::isAbsolutePath(path)) {
        return {};  // a mount's source that is no device: "tmpfs", "proc"
    }
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString canonicalDev = QFileInfo(Tree().dev).canonicalFilePath();
    if (!canonical.isEmpty() && !canonicalDev.isEmpty()) {
        const QString name = Below(canonicalDev, canonical);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return Below(Tree().dev, path);
}

// The disk or partition a device path names, a disk with its partitions; nothing for a path
// that names no block device the system lists.
QList<BlockNode> NodesOf(const QString& path) {
    const QString name = DeviceName(path);
    if (name.isEmpty() || name.contains(u'/')) {
        return {};
    }
    const QString block = BlockFolder();
    if (QFileInfo(block + u'/' + name).isDir()) {
        return DiskAndPartitions(name);
    }
    const QStringList disks =
        QDir(block).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& disk : disks) {
        const QString folder = block + u'/' + disk + u'/' + name;
        if (QFile::exists(folder + u"/partition"_s)) {
            return {NodeAt(name, folder)};
        }
    }
    return {};
}

// The tables of /proc escape a blank in a path as \040, a tab as \011 and so on.
QString Unescaped(const QByteArray& field) {
    QByteArray plain;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QByteArray digits = field.mid(i + 1, 3);
        bool octal = field[i] == '\\' && digits.size() == 3;
        for (const char digit : digits) {
            octal = octal && digit >= '0' && digit <= '7';
        }
        if (octal) {
            plain.append(static_cast<char>(digits.toInt(nullptr, 8)));
            i += 3;
        } else {
            plain.append(field[i]);
        }
    }
    return QString::fromUtf8(plain);
}

// What /proc tells of the devices in use now.
struct UseTables {
    bool mountsKnown = false;
    QSet<QString> mountedNumbers;  // "8:1"
    QSet<QString> mountedNames;    // "sda1", from the mounts' sources
    QSet<QString> swapNames;
};

UseTables ReadUseTables() {
    UseTables tables;
    QFile mounts(Tree().proc + u"/self/mountinfo"_s);
    if (mounts.open(QIODevice::ReadOnly)) {
        tables.mountsKnown = true;
        // "36 35 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw": the number is the third
        // field, the source the second after the lone "-". A file system that spans devices
        // (btrfs) is numbered apart from them and known by its source only.
        for (const QByteArray& line : mounts.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 3) {
                continue;
            }
            tables.mountedNumbers.insert(QString::fromLatin1(fields[2]));
            const qsizetype dash = fields.indexOf("-");
            if (dash > 0 && dash + 2 < fields.size()) {
                const QString name = DeviceName(Unescaped(fields[dash + 2]));
                if (!name.isEmpty()) {
                    tables.mountedNames.insert(name);
                }
            }
        }
    }
    QFile swaps(Tree().proc + u"/swaps"_s);
    if (swaps.open(QIODevice::ReadOnly)) {
        // A heading, then "/dev/sda2  partition  8388604  0  -2" a line.
        const QList<QByteArray> lines = swaps.readAll().split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines[i].simplified().split(' ');
            const QString name = DeviceName(Unescaped(fields.value(0)));
            if (!name.isEmpty()) {
                tables.swapNames.insert(name);
            }
        }
    }
    return tables;
}

bool HasHolder(const BlockNode& node) {
    return !QDir(node.folder + u"/holders"_s)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                .isEmpty();
}

SystemUse UseOf(const QList<BlockNode>& nodes, const UseTables& tables) {
    if (nodes.isEmpty()) {
        return SystemUse::None;
    }
    for (const BlockNode& node : nodes) {
        if ((!node.number.isEmpty() && tables.mountedNumbers.contains(node.number)) ||
            tables.mountedNames.contains(node.name)) {
            return SystemUse::Mounted;
        }
    }
    for (const BlockNode& node : nodes) {
        if (tables.swapNames.contains(node.name)) {
            return SystemUse::Swap;
        }
    }
    for (const BlockNode& node : nodes) {
        if (HasHolder(node)) {
            return SystemUse::Held;
        }
    }
    // Without the mount table nothing says the device is free.
    return tables.mountsKnown ? SystemUse::None : SystemUse::Unknown;
}

}  // namespace

void SetDeviceTreeForTesting(const QString& sysRoot, const QString& devRoot,
                             const QString& procRoot) {
    Tree() = DeviceTree();
    if (!sysRoot.isEmpty()) {
        Tree().sys = sysRoot;
    }
    if (!devRoot.isEmpty()) {
        Tree().dev = devRoot;
    }
    if (!procRoot.isEmpty()) {
        Tree().proc = procRoot;
    }
}

QList<BlockDevice> ListBlockDevices() {
    QList<BlockDevice> devices;
#ifdef __linux__
    const QString block = BlockFolder();
    const UseTables tables = ReadUseTables();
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
        if (!device.optical) {
            device.use = UseOf(DiskAndPartitions(name), tables);
        }
        devices.append(device);
    }
#endif
    return devices;
}

SystemUse SystemUseOf(const QString& path) {
#ifdef __linux__
    const QList<BlockNode> nodes = NodesOf(path);
    return nodes.isEmpty() ? SystemUse::None : UseOf(nodes, ReadUseTables());
#else
    Q_UNUSED(path);
    return SystemUse::None;
#endif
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
