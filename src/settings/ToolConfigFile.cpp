#include "settings/ToolConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringView>
#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// What separates a key from its value; the tool looks for exactly these three characters.
constexpr QStringView kSeparator = u" = ";

const QString kDiscDatabaseKey = u"disc_database_file"_s;
const QString kAutoThrottleKey = u"auto_throttle"_s;
const QString kEnableAspiKey = u"enable_aspi"_s;
const QString kLastIpKey = u"last_ip"_s;
const QString kLimitTo28bitKey = u"limit_to_28bit"_s;
const QString kPartitionNamingKey = u"partition_naming"_s;
const QString kTargetKbpsKey = u"target_kbps"_s;
const QString kUseCompressionKey = u"use_compression"_s;

constexpr QFileDevice::Permissions kAnyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

struct Setting {
    QString key;
    QString value;
};

// One line as the tool reads it: `line` without its LF. Every CR and every double quote is
// dropped; the key is trimmed of spaces, the value is not.
std::optional<Setting> ParseLine(QByteArray line) {
    line.removeIf([](char c) { return c == '\r'; });
    const QString text = QString::fromLocal8Bit(line);
    const qsizetype separator = text.indexOf(kSeparator);
    if (separator < 0) {
        return std::nullopt;
    }
    QString key = text.first(separator);
    key.remove(u'"');
    qsizetype begin = 0;
    qsizetype end = key.size();
    while (begin < end && key[begin] == u' ') {
        ++begin;
    }
    while (end > begin && key[end - 1] == u' ') {
        --end;
    }
    QString value = text.sliced(separator + kSeparator.size());
    value.remove(u'"');
    return Setting{key.sliced(begin, end - begin), value};
}

// The tool takes the number at the start of the value as a flag, as C's atoi would read it:
// blanks, a sign, digits. Any number but zero switches the flag on; a value that does not begin
// with a number reads as zero.
bool NumberIsNonZero(QStringView value) {
    qsizetype i = 0;
    while (i < value.size() && (value[i] == u' ' || value[i] == u'\t')) {
        ++i;
    }
    if (i < value.size() && (value[i] == u'+' || value[i] == u'-')) {
        ++i;
    }
    for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i) {
        if (value[i] != u'0') {
            return true;
        }
    }
    return false;
}

void Apply(const Setting& setting, const QString& toolFolder, ToolConfig& config) {
    const QString& key = setting.key;
    const QString& value = setting.value;
    if (key == kDiscDatabaseKey) {
        if (value.isEmpty()) {
            // The tool then takes the list beside its configuration file.
            config.discDatabase = toolFolder + DiscDatabaseFileName();
        } else {
            config.discDatabase = QString(value).replace(u"\\\\"_s, u"\\"_s);
        }
    } else if (key == kAutoThrottleKey) {
        config.autoThrottle = NumberIsNonZero(value);
    } else if (key == kEnableAspiKey) {
        config.enableAspi = value == u"yes";
    } else if (key == kLimitTo28bitKey) {
        config.limitTo28bit = value == u"yes";
    } else if (key == kUseCompressionKey) {
        config.useCompression = value == u"yes";
    } else if (key == kPartitionNamingKey) {
        // Only the naming the box stands for switches it; any other leaves the box as it is.
        if (value == u"toxicos") {
            config.toxicOsNaming = true;
        }
    } else if (key == kTargetKbpsKey) {
        config.targetKbps = value.isEmpty() ? u"2300"_s : value;
    }
}

QString DoubledBackslashes(QString value) {
    // The tool reads a doubled backslash as one.
    return value.replace(u'\\', u"\\\\"_s);
}

QString YesNo(bool on) {
    return on ? u"yes"_s : u"no"_s;
}

// The program's settings in the order it writes them; no value: not written at all.
struct OwnedLine {
    const QString& key;
    std::optional<QString> value;
};

std::array<OwnedLine, 8> OwnedLines(const ToolConfig& config, const QString& lastIp) {
    std::optional<QString> discDatabase;
    if (!config.discDatabase.trimmed().isEmpty()) {
        discDatabase = DoubledBackslashes(config.discDatabase);
    }
    return {{
        {kDiscDatabaseKey, discDatabase},
        {kAutoThrottleKey, config.autoThrottle ? u"1"_s : u"0"_s},
        {kEnableAspiKey, YesNo(config.enableAspi)},
        {kLastIpKey, lastIp},
        {kLimitTo28bitKey, YesNo(config.limitTo28bit)},
        {kPartitionNamingKey, config.toxicOsNaming ? u"toxicos"_s : u"standard"_s},
        {kTargetKbpsKey, config.targetKbps},
        {kUseCompressionKey, YesNo(config.useCompression)},
    }};
}

QByteArray FormatLine(const QString& key, QString value) {
    // A line break would end the line early and let the rest of the value read as other lines.
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    return QString(u'"' + key + u"\" = \""_s + value + u'"').toLocal8Bit() + '\n';
}

// Write bits are what decides: a process with every right (root) would otherwise replace files
// in folders that the user has marked read-only.
bool IsWritable(const QFileInfo& info) {
    return (info.permissions() & kAnyWrite) != 0;
}

// A text that takes the place of the file at `path` in one step, written whole to a temporary
// file first, so that the old file stays whole until the new one is complete; false when it
// could not be (the temporary file is then gone). Without a buffer a full disk shows in the
// write itself.
bool WriteWhole(QSaveFile& output, const QByteArray& text) {
    output.setDirectWriteFallback(false);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (output.write(text) != text.size() || !output.flush() ||
        output.error() != QFileDevice::NoError) {
        output.cancelWriting();
        return false;
    }
    return true;
}

// The settings the tool itself writes on its first run; the others are the program's alone.
bool IsToolsOwnKey(const QString& key) {
#ifdef Q_OS_WIN
    if (key == kEnableAspiKey) {
        return true;
    }
#endif
    return key == kAutoThrottleKey || key == kDiscDatabaseKey || key == kTargetKbpsKey;
}

struct Line {
    QString key;
    QString value;
};

// The tool keeps its settings sorted by name and writes them so.
QByteArray InToolsOrder(QList<Line> lines) {
    std::sort(lines.begin(), lines.end(),
              [](const Line& a, const Line& b) { return a.key < b.key; });
    QByteArray text;
    for (const Line& line : lines) {
        text += FormatLine(line.key, line.value);
    }
    return text;
}

std::optional<QByteArray> ReadAll(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

QString ToolConfigFileName() {
#ifdef Q_OS_WIN
    return u"hdl_dump.conf"_s;
#else
    return u".hdl_dump.conf"_s;
#endif
}

QString DiscDatabaseFileName() {
#ifdef Q_OS_WIN
    return u"hdl_dump.list"_s;
#else
    return u".hdl_dump.list"_s;
#endif
}

QString DefaultToolFolder() {
#ifdef Q_OS_WIN
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty()) {
        return appData + u'\\';
    }
    // Where the tool looks when the variable is not set.
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (profile.isEmpty()) {
        return QString();
    }
    return profile + u"\\Application Data\\"_s;
#else
    return QDir::homePath() + u'/';
#endif
}

void ApplyToolConfigText(const QByteArray& text, const QString& toolFolder, ToolConfig& config) {
    // Only lines that end in LF count: the tool drops whatever follows the last one.
    qsizetype start = 0;
    for (qsizetype lf = text.indexOf('\n'); lf >= 0; lf = text.indexOf('\n', start)) {
        const std::optional<Setting> setting = ParseLine(text.sliced(start, lf - start));
        start = lf + 1;
        if (setting) {
            Apply(*setting, toolFolder, config);
        }
    }
}

QByteArray ToolConfigText(const QByteArray& existing, const ToolConfig& config,
                          const QString& lastIp) {
    const std::array<OwnedLine, 8> owned = OwnedLines(config, lastIp);
    std::array<bool, 8> placed{};
    // The CR LF that ends every write of the program's is not a line of the file's: it is
    // written again at the end, once.
    const qsizetype size =
        existing == "\r\n" || existing.endsWith("\n\r\n") ? existing.size() - 2 : existing.size();
    QByteArray text;
    qsizetype start = 0;
    while (start < size) {
        const qsizetype lf = existing.indexOf('\n', start);
        const qsizetype end = lf < 0 || lf >= size ? size : lf + 1;
        const QByteArray line = existing.sliced(start, end - start);
        start = end;

        QByteArray content = line.endsWith('\n') ? line.chopped(1) : line;
        content.removeIf([](char c) { return c == '\r'; });
        const std::optional<Setting> setting = ParseLine(content);
        std::size_t index = 0;
        while (index < owned.size() && !(setting && setting->key == owned[index].key)) {
            ++index;
        }
        if (index == owned.size()) {
            // The tool's own line, or a blank one: kept exactly as it stands.
            text += line;
            if (!line.endsWith('\n')) {
                text += '\n';
            }
            continue;
        }
        // Every line of the program's setting carries its value, in its place: the tool
        // reads the value the program wrote whichever line it takes last, and no line goes.
        // Only a setting the program does not write at all loses its lines, so that the tool
        // takes its default.
        placed[index] = true;
        if (owned[index].value) {
            text += FormatLine(owned[index].key, *owned[index].value);
        }
    }
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (!placed[i] && owned[i].value) {
            text += FormatLine(owned[i].key, *owned[i].value);
        }
    }
    text += "\r\n";
    return text;
}

bool ReadToolConfigFile(const QString& path, const QString& toolFolder, ToolConfig& config) {
    const std::optional<QByteArray> text = ReadAll(path);
    if (!text) {
        return false;
    }
    ApplyToolConfigText(*text, toolFolder, config);
    return true;
}

ToolConfigWrite WriteToolConfigFile(const QString& path, const ToolConfig& config,
                                    const QString& lastIp) {
    const QFileInfo fileInfo(path);
    if (path.isEmpty() || !fileInfo.exists()) {
        // The tool makes the file on its first run; the program never does.
        return ToolConfigWrite::Missing;
    }
    // The save replaces the file a link leads to, in that file's folder.
    const QFileInfo target(fileInfo.canonicalFilePath());
    if (!target.isFile() || !IsWritable(target) || !IsWritable(QFileInfo(target.absolutePath()))) {
        return ToolConfigWrite::Failed;
    }
    const std::optional<QByteArray> existing = ReadAll(path);
    if (!existing) {
        return ToolConfigWrite::Failed;
    }
    const QByteArray text = ToolConfigText(*existing, config, lastIp);
    if (text == *existing) {
        return ToolConfigWrite::Written;
    }

    // The save gives the new file the old one's permission bits.
    QSaveFile output(path);
    if (!WriteWhole(output, text)) {
        return ToolConfigWrite::Failed;
    }
    return output.commit() ? ToolConfigWrite::Written : ToolConfigWrite::Failed;
}

QByteArray FirstRunToolConfigText(const QString& toolFolder) {
    QList<Line> lines = {
        {kAutoThrottleKey, u"0"_s},
        {kDiscDatabaseKey, DoubledBackslashes(toolFolder + DiscDatabaseFileName())},
        {kTargetKbpsKey, u"2300"_s},
    };
#ifdef Q_OS_WIN
    lines.append({kEnableAspiKey, u"no"_s});  // the Windows builds have ASPI off unless asked
#endif
    return InToolsOrder(lines);
}

QByteArray NewToolConfigText(const ToolConfig& config, const QString& toolFolder) {
    ToolConfig wanted = config;
    if (wanted.discDatabase.trimmed().isEmpty()) {
        wanted.discDatabase = toolFolder + DiscDatabaseFileName();
    }
    ToolConfig fresh;
    ApplyToolConfigText(FirstRunToolConfigText(toolFolder), toolFolder, fresh);
    const std::array<OwnedLine, 8> wantedLines = OwnedLines(wanted, QString());
    const std::array<OwnedLine, 8> freshLines = OwnedLines(fresh, QString());
    QList<Line> lines;
    for (std::size_t i = 0; i < wantedLines.size(); ++i) {
        const OwnedLine& line = wantedLines[i];
        if (line.key == kLastIpKey || !line.value) {
            continue;
        }
        if (IsToolsOwnKey(line.key) || line.value != freshLines[i].value) {
            lines.append({line.key, *line.value});
        }
    }
    return InToolsOrder(lines);
}

ToolConfigWrite WriteOrMakeToolConfigFile(const QString& path, const ToolConfig& config,
                                          const QString& lastIp, const QString& toolFolder) {
    if (path.isEmpty()) {
        return ToolConfigWrite::Missing;
    }
    if (QFileInfo::exists(path)) {
        return WriteToolConfigFile(path, config, lastIp);
    }
    // A link whose file is not there: made, the file would either replace the link or land
    // wherever it leads.
    if (QFileInfo(path).isSymLink()) {
        return ToolConfigWrite::Failed;
    }
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir() || !IsWritable(folder)) {
        return ToolConfigWrite::Failed;
    }
    QSaveFile output(path);
    if (!WriteWhole(output, NewToolConfigText(config, toolFolder))) {
        return ToolConfigWrite::Failed;
    }
    // The tool may have made its own meanwhile: that one is kept, and rewritten as any other.
    const QFileInfo now(path);
    if (now.exists() || now.isSymLink()) {
        output.cancelWriting();
        return WriteToolConfigFile(path, config, lastIp);
    }
    return output.commit() ? ToolConfigWrite::Written : ToolConfigWrite::Failed;
}

}  // namespace gantrel
