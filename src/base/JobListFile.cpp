#include "base/JobListFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

#include "base/AppPaths.h"
#include "base/JobList.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

constexpr int kVersion = 1;

// Far more than any queue; a bigger file is not read into memory at start.
constexpr qint64 kMaxFileSize = 64LL << 20;

constexpr QFileDevice::Permissions kAnyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// The keys of a job's texts, in the order of the list's columns.
const QStringList kTextKeys = {u"result"_s, u"task"_s,    u"source"_s, u"destination"_s,
                               u"name"_s,   u"startup"_s, u"type"_s,   u"flags"_s};
const QString kCommandLineKey = u"commandLine"_s;

struct SavedJob {
    QStringList texts;  // one per column
    QString commandLine;
};

// What a file holds, as far as it can be made out.
struct Contents {
    bool readable = false;
    int count = 0;     // the jobs the header says the file held; only a cut file asks for it
    int elements = 0;  // the rows of the file, whole or not
    QList<SavedJob> jobs;
};

// Write bits are what decides here: a process with every right (root) would otherwise write
// into files and folders that the user has marked read-only.
bool IsWritable(const QFileInfo& info) {
    return (info.permissions() & kAnyWrite) != 0;
}

QByteArray EncodeJob(const JobList& jobs, int row) {
    QJsonObject job;
    for (int column = JobList::Result; column < JobList::ColumnCount; ++column) {
        job.insert(kTextKeys[column], jobs.text(row, static_cast<JobList::Column>(column)));
    }
    job.insert(kCommandLineKey, jobs.commandLine(row));
    // Compact JSON escapes every line break, so each job keeps to one line.
    return QJsonDocument(job).toJson(QJsonDocument::Compact);
}

// Written by hand rather than as one QJsonObject, whose keys would come out sorted: the
// version and the count must stand before the rows.
QByteArray EncodeJobList(const JobList& jobs) {
    QByteArray bytes = "{\n\"version\": " + QByteArray::number(kVersion) +
                       ",\n\"count\": " + QByteArray::number(jobs.count()) + ",\n\"jobs\": [\n";
    for (int row = 1; row <= jobs.count(); ++row) {
        bytes += "  " + EncodeJob(jobs, row) + (row < jobs.count() ? ",\n" : "\n");
    }
    bytes += "]\n}\n";
    return bytes;
}

std::optional<SavedJob> ReadJob(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    SavedJob job;
    for (const QString& key : kTextKeys) {
        const QJsonValue text = object.value(key);
        if (!text.isString()) {
            return std::nullopt;
        }
        job.texts.append(text.toString());
    }
    const QJsonValue commandLine = object.value(kCommandLineKey);
    if (!commandLine.isString()) {
        return std::nullopt;
    }
    job.commandLine = commandLine.toString();
    return job;
}

bool IsWholeNumber(const QJsonValue& value, double atLeast) {
    if (!value.isDouble()) {
        return false;
    }
    const double number = value.toDouble();
    return number >= atLeast && number <= 1e9 && number == static_cast<int>(number);
}

// The version and the jobs array; the count as far as it is a number of jobs.
bool ReadHeader(const QJsonObject& document, Contents& contents) {
    const QJsonValue version = document.value(u"version"_s);
    if (!IsWholeNumber(version, 0) || version.toInt() != kVersion ||
        !document.value(u"jobs"_s).isArray()) {
        return false;
    }
    const QJsonValue count = document.value(u"count"_s);
    contents.count = IsWholeNumber(count, 0) ? count.toInt() : 0;
    contents.readable = true;
    return true;
}

void ReadJobs(const QJsonArray& rows, Contents& contents) {
    for (const QJsonValue& row : rows) {
        ++contents.elements;
        if (std::optional<SavedJob> job = ReadJob(row)) {
            contents.jobs.append(*job);
        }
    }
}

// A document that does not parse, most likely one cut short: the header before the jobs
// array, and each row of the array that is a whole object, read on its own. The bytes are
// walked as JSON (strings, escapes, nesting), never as lines, so the layout does not matter.
// The walk ends where the array ends or the nesting breaks; what lies beyond is not trusted.
Contents Recover(const QByteArray& bytes) {
    Contents contents;
    QByteArray open;  // the brackets not yet closed
    bool inString = false;
    bool escaped = false;
    qsizetype arrayStart = -1;    // just after the jobs array's '['
    qsizetype elementStart = -1;  // the '{' of the row being walked
    QList<QByteArray> elements;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (c == '[' && arrayStart < 0 && open == "{") {
                arrayStart = i + 1;
            } else if (arrayStart >= 0 && open == "{[" && elementStart < 0) {
                elementStart = i;
                ++contents.elements;
            }
            open.append(c);
        } else if (c == '}' || c == ']') {
            if (open.isEmpty() || open.back() != (c == '}' ? '{' : '[')) {
                break;
            }
            open.chop(1);
            if (arrayStart >= 0 && open == "{[" && elementStart >= 0) {
                elements.append(bytes.sliced(elementStart, i + 1 - elementStart));
                elementStart = -1;
            } else if (arrayStart >= 0 && open == "{") {
                break;  // the end of the jobs array
            }
        }
    }
    if (arrayStart < 0) {
        return contents;
    }
    const QJsonDocument header = QJsonDocument::fromJson(bytes.first(arrayStart) + "]}");
    if (!header.isObject() || !ReadHeader(header.object(), contents)) {
        return contents;
    }
    for (const QByteArray& element : elements) {
        const QJsonDocument row = QJsonDocument::fromJson(element);
        if (!row.isObject()) {
            continue;
        }
        if (std::optional<SavedJob> job = ReadJob(row.object())) {
            contents.jobs.append(*job);
        }
    }
    return contents;
}

Contents Read(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        Contents contents = Recover(bytes);
        // Rows past the cut are counted by the header, the row cut in two by the walk.
        contents.count = std::max(contents.count, contents.elements);
        return contents;
    }
    Contents contents;
    if (document.isObject() && ReadHeader(document.object(), contents)) {
        ReadJobs(document.object().value(u"jobs"_s).toArray(), contents);
    }
    // A whole document cannot have been cut: its rows are all it held.
    contents.count = contents.elements;
    return contents;
}

}  // namespace

QString JobListPath() {
    return SettingsDir() + u"jobs.json"_s;
}

bool SaveJobList(const JobList& jobs, const QString& path) {
    const QFileInfo fileInfo(path);
    const QFileInfo folderInfo(fileInfo.absolutePath());
    if (!folderInfo.isDir() || !IsWritable(folderInfo)) {
        return false;
    }
    const QByteArray bytes = EncodeJobList(jobs);
    if (fileInfo.exists()) {
        if (!fileInfo.isFile() || !IsWritable(fileInfo)) {
            return false;
        }
        // The runner sets rows to what they are already; each write would cost a sync to disk.
        QFile current(path);
        if (fileInfo.size() == bytes.size() && current.open(QIODevice::ReadOnly) &&
            current.readAll() == bytes && current.error() == QFileDevice::NoError) {
            return true;
        }
    }

    // Replaced in one step: the old file stays whole until the new one is complete. Written
    // without a buffer, so that a full disk or a file-size limit shows in the write itself;
    // any failure abandons the new file and keeps the old one.
    QSaveFile output(path);
    output.setDirectWriteFallback(false);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (output.write(bytes) != bytes.size() || !output.flush() ||
        output.error() != QFileDevice::NoError) {
        output.cancelWriting();
        return false;
    }
    return output.commit();
}

JobListLoad LoadJobList(const QString& path, JobList& jobs) {
    JobListLoad load;
    const QFileInfo info(path);
    if (!info.exists()) {
        return load;
    }
    QFile input(path);
    if (!info.isFile() || info.size() > kMaxFileSize || !input.open(QIODevice::ReadOnly)) {
        load.unreadable = true;
        return load;
    }
    const QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        load.unreadable = true;
        return load;
    }

    const Contents contents = Read(bytes);
    if (!contents.readable) {
        load.unreadable = true;
        return load;
    }
    for (const SavedJob& job : contents.jobs) {
        const QStringList& t = job.texts;
        const int row =
            jobs.AddJob(JobDescription{t[JobList::Task], t[JobList::Source],
                                       t[JobList::Destination], t[JobList::Name],
                                       t[JobList::Startup], t[JobList::Type], t[JobList::Flags]},
                        job.commandLine);
        // A job that ran when the program ended is not done: it is to run again.
        const QString& result = t[JobList::Result];
        if (result != u"Active"_s && result != jobs.result(row)) {
            jobs.setResult(row, result);
        }
    }
    load.rowsRead = static_cast<int>(contents.jobs.size());
    load.rowsLost = contents.count - load.rowsRead;
    return load;
}

JobListKeeper::JobListKeeper(JobList& jobs, const QString& path, QObject* parent)
    : QObject(parent), m_jobs(jobs), m_path(path) {
    connect(&jobs, &QAbstractItemModel::rowsInserted, this, [this] { Save(); });
    connect(&jobs, &QAbstractItemModel::rowsRemoved, this, [this] { Save(); });
    connect(&jobs, &QAbstractItemModel::modelReset, this, [this] { Save(); });
    connect(&jobs, &QAbstractItemModel::dataChanged, this, [this] { Save(); });
    connect(&jobs, &JobList::commandLineChanged, this, [this] { Save(); });
    connect(&jobs, &JobList::batchEnded, this, [this] {
        if (std::exchange(m_unsaved, false)) {
            Save();
        }
    });
}

JobListLoad JobListKeeper::Load() {
    const QScopedValueRollback<bool> loading(m_loading, true);
    return LoadJobList(m_path, m_jobs);
}

void JobListKeeper::Save() {
    // A failed save is silent: the list stays in memory and the next change tries again.
    if (m_loading) {
        return;
    }
    // Within a batch, at most one save an interval: a crash loses at most the rows of that
    // moment, and 200 rows do not cost 200 syncs to disk.
    if (m_jobs.inBatch() && m_lastSave.isValid() && m_lastSave.elapsed() < m_batchSaveIntervalMs) {
        m_unsaved = true;
        return;
    }
    m_unsaved = false;
    m_lastSave.start();
    SaveJobList(m_jobs, m_path);
}

}  // namespace gantrel
