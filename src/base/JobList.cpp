/*
 * Keeps the jobs as a table model. The program's own calls number rows from 1 and Qt's model calls
 * from 0, so row - 1 marks each crossing between the two. Batches hold back no signal: row changes
 * are still announced at once, and batchEnded follows when the depth returns to 0.
 */
#include "base/JobList.h"

using namespace Qt::StringLiterals;

namespace gantrel {

bool IsCompleteResult(const QString& result) {
    // The last form is matched by its beginning, as a reason follows the colon; the other three
    // must match exactly.
    return result == u"Complete"_s || result == u"Complete (verified)"_s ||
           result == u"Complete (not verified)"_s ||
           result.startsWith(u"Complete (not verified: "_s);
}

int JobList::AddJob(const QString& task, const QString& source, const QString& destination,
                    const QString& name, const QString& startup, const QString& type,
                    const QString& flags) {
    return AddJob(JobDescription{task, source, destination, name, startup, type, flags}, {});
}

int JobList::AddJob(const JobDescription& job, const QString& commandLine) {
    // The count before the append is the new row's index in the model: with 3 jobs the row goes in
    // at 3, and the caller gets 4.
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    // The texts must stand in the order of the Column enum, since setResult, text and data use it
    // as the index.
    m_rows.append({{u"Pending"_s, job.task, job.source, job.destination, job.name, job.startup,
                    job.type, job.flags},
                   commandLine});
    endInsertRows();
    return row + 1;
}

QString JobList::result(int row) const {
    return text(row, Result);
}

void JobList::setResult(int row, const QString& result) {
    if (!hasRow(row)) {
        return;
    }
    m_rows[row - 1].texts[Result] = result;
    const QModelIndex cell = index(row - 1, Result);
    // Sent even when the new text equals the old one, so listeners cannot take it as proof of a
    // change.
    Q_EMIT dataChanged(cell, cell);
}

QString JobList::text(int row, Column column) const {
    return hasRow(row) ? m_rows[row - 1].texts.value(column) : QString();
}

QString JobList::commandLine(int row) const {
    return hasRow(row) ? m_rows[row - 1].commandLine : QString();
}

void JobList::setCommandLine(int row, const QString& commandLine) {
    if (!hasRow(row)) {
        return;
    }
    m_rows[row - 1].commandLine = commandLine;
    Q_EMIT commandLineChanged(row);
}

void JobList::removeJob(int row) {
    if (!hasRow(row)) {
        return;
    }
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    m_rows.removeAt(row - 1);
    endRemoveRows();
}

void JobList::clearJobs() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void JobList::EndBatch() {
    // With two batches open, the first call leaves the depth at 1 and stays silent; the second
    // reaches 0 and signals. A call with no batch open does nothing.
    if (m_batchDepth > 0 && --m_batchDepth == 0) {
        Q_EMIT batchEnded();
    }
}

void JobList::FinishBatches() {
    if (m_batchDepth > 0) {
        // Scopes still open will call EndBatch later; they find the depth at 0, so batchEnded is
        // not sent a second time.
        m_batchDepth = 0;
        Q_EMIT batchEnded();
    }
}

int JobList::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : count();
}

int JobList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JobList::data(const QModelIndex& index, int role) const {
    // The tooltip repeats the cell's text, so a text cut off by a narrow column can still be read.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return QVariant();
    }
    return m_rows.value(index.row()).texts.value(index.column());
}

QVariant JobList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QVariant();
    }
    switch (section) {
        case Result:
            return tr("Result");
        case Task:
            return tr("Task");
        case Source:
            return tr("Source");
        case Destination:
            return tr("Destination");
        case Name:
            //: The column of a job's game name.
            return tr("Name");
        case Startup:
            //: The column of a game's startup file (SLUS_123.45).
            return tr("Startup");
        case Type:
            //: The column of a game's media type (CD-ROM, DVD-ROM).
            return tr("Type");
        case Flags:
            //: The column of a game's compatibility flags.
            return tr("Flags");
        default:
            return QString();
    }
}

}  // namespace gantrel
