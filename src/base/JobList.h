#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

namespace gantrel {

// What a job's row says of it, column by column after the Result.
struct JobDescription {
    QString task;
    QString source;
    QString destination;
    QString name;
    QString startup;
    QString type;
    QString flags;
};

// The job list: one row per job, its Result, seven texts that describe it, and the command line
// the job runner hands to the tool. Rows are numbered from 1 in the program's own calls. Every
// change of it shows in a signal (rows inserted or removed, a reset, dataChanged for a Result,
// commandLineChanged), so that JobListKeeper (JobListFile.h) can keep it on disk.
class JobList : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Result, Task, Source, Destination, Name, Startup, Type, Flags, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Appends a "Pending" row and returns its number.
    int AddJob(const QString& task, const QString& source, const QString& destination,
               const QString& name, const QString& startup, const QString& type,
               const QString& flags);
    // Appends a job with its command line, as the features that queue jobs do.
    int AddJob(const JobDescription& job, const QString& commandLine);

    int count() const { return static_cast<int>(m_rows.size()); }
    bool hasRow(int row) const { return row >= 1 && row <= count(); }
    QString result(int row) const;
    void setResult(int row, const QString& result);
    QString text(int row, Column column) const;
    QString commandLine(int row) const;
    void setCommandLine(int row, const QString& commandLine);
    void removeJob(int row);
    void clearJobs();

    // Changes made between BeginBatch() and EndBatch() belong together (many rows added at
    // once): batchEnded() tells of them once, when the outermost batch ends, so that the file
    // is written once rather than at every row. Batches nest.
    void BeginBatch() { ++m_batchDepth; }
    void EndBatch();
    bool inBatch() const { return m_batchDepth > 0; }
    // Ends every open batch at once: the program is ending in the middle of one.
    void FinishBatches();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // The command line is no column of the model, so dataChanged does not tell of it.
    void commandLineChanged(int row);
    void batchEnded();

private:
    struct Row {
        QStringList texts;  // one per column
        QString commandLine;
    };
    QList<Row> m_rows;
    int m_batchDepth = 0;
};

// The Results of a job that is done: "Complete", and the Results of an install or copy that was
// read back afterwards, "Complete (verified)" and "Complete (not verified...)" (the read-back
// could not be made; the game is on the disk all the same). A later start passes such a job
// over; a failed read-back is an error, never one of these.
bool IsCompleteResult(const QString& result);

// A batch of the job list for the length of a scope.
class JobListBatch {
public:
    explicit JobListBatch(JobList& jobs) : m_jobs(jobs) { m_jobs.BeginBatch(); }
    ~JobListBatch() { m_jobs.EndBatch(); }
    JobListBatch(const JobListBatch&) = delete;
    JobListBatch& operator=(const JobListBatch&) = delete;

private:
    JobList& m_jobs;
};

}  // namespace gantrel
