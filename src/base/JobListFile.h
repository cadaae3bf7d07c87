#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace gantrel {

class JobList;

// The job queue kept on disk, so that it outlives the program: a JSON document beside
// config.cfg,
//
//   {
//   "version": 1,
//   "count": 2,
//   "jobs": [
//     {"commandLine":"...","destination":"...","flags":"...","name":"...","result":"...",...},
//     {...}
//   ]
//   }
//
// one job to a line, in the order of the list, with the eight texts of its row (result, task,
// source, destination, name, startup, type, flags) and its command line. The count stands
// before the rows, so that a file cut short still tells how many jobs it held.

// SettingsDir() + "jobs.json": beside config.cfg.
QString JobListPath();

// What a load found.
struct JobListLoad {
    int rowsRead = 0;
    // Jobs the file held but that could not be read: cut off, or not a whole job.
    int rowsLost = 0;
    // The file is there but nothing of it could be made out (empty, garbage, another version,
    // or it cannot be opened).
    bool unreadable = false;

    // Anything the user should hear of. A missing file is none: there is simply no queue.
    bool damaged() const { return unreadable || rowsLost > 0; }
};

// Writes the whole list to the file, or leaves the file as it was: the old file stays whole
// until the new one is complete. A read-only file or folder, or a failed write, changes
// nothing. True when the file holds the list afterwards.
bool SaveJobList(const JobList& jobs, const QString& path);

// Appends the jobs of the file to the list. A job that was Active (the program ended while it
// ran) comes back Pending; every other Result comes back as it was. Of a damaged file, the
// whole jobs come back and the rest is counted as lost; a document cut short gives back every
// job that ends before the cut.
JobListLoad LoadJobList(const QString& path, JobList& jobs);

// Keeps the file in step with the list: every change of the list is saved at once (settings
// and jobs alike are written the moment they change, as the program may end at any moment).
// The rows it loads are no change; so a damaged file stays as it was until the user changes
// the queue. Within a batch of the list (JobListBatch) it saves at most twice a second, and
// once more when the batch ends.
class JobListKeeper : public QObject {
    Q_OBJECT
public:
    JobListKeeper(JobList& jobs, const QString& path, QObject* parent = nullptr);

    JobListLoad Load();

    // How long a batch goes without a save (the default: half a second).
    void setBatchSaveInterval(qint64 ms) { m_batchSaveIntervalMs = ms; }

private:
    void Save();

    JobList& m_jobs;
    QString m_path;
    bool m_loading = false;
    bool m_unsaved = false;  // changed within a batch since its last save
    QElapsedTimer m_lastSave;
    qint64 m_batchSaveIntervalMs = 500;
};

}  // namespace gantrel
