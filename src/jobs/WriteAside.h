#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace gantrel {

// A job that writes an image file (a dump of a disc, a game copied to the PC) never has the tool
// write the file the user chose. The tool takes only a path that does not exist yet; it gets one
// in a folder made new beside the chosen file, so that nothing in that folder can be anyone
// else's and the finished image moves into place in one step on the same file system. Only an
// image the job completed takes the chosen file's place; until then, and after a failure, an
// abort or a cancel, a file already there stays as it was. The folder goes with this object,
// whatever the tool left in it; removed while a stopped tool has not opened its file yet, it
// also keeps that tool from leaving one behind.
class WriteAside {
public:
    // For a job's arguments, when they write an image file. `agreedFile`: the file the user
    // chose for the job (its Destination), the one existing file that may be replaced. Nothing
    // for other commands, and for a line that names an existing file other than that one: the
    // tool refuses it as it refuses any existing file.
    static std::unique_ptr<WriteAside> For(const QStringList& arguments, const QString& agreedFile);

    WriteAside(const WriteAside&) = delete;
    WriteAside& operator=(const WriteAside&) = delete;
    ~WriteAside();

    // The folder beside the chosen file could be made.
    bool ready() const { return m_folder.isValid(); }
    // The arguments the tool is given: the file in the folder of its own.
    QStringList arguments() const { return m_arguments; }
    QString chosenFile() const { return m_chosen; }
    QString fileWritten() const;

    // After the job completed: the new image in the chosen file's place. The Result that tells
    // why it is not there; empty when it is.
    QString PutInPlace();

private:
    WriteAside(const QStringList& arguments, int fileArgument, const QString& chosen);

    QString m_chosen;
    QTemporaryDir m_folder;
    QStringList m_arguments;
};

}  // namespace gantrel
