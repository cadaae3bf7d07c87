#include "jobs/WriteAside.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "base/AppPaths.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Where the file argument stands in the command lines that write an image file.
int FileArgument(const QStringList& arguments) {
    const QString verb = arguments.value(0).toLower();
    if (verb == u"dump"_s && arguments.size() == 3) {
        return 2;
    }
    if (verb == u"extract"_s && arguments.size() == 4) {
        return 3;
    }
    return -1;
}

// A path as the tool reads it: a relative one lies in the folder the tool runs in.
QString AsTheToolReadsIt(const QString& path) {
    return QDir::cleanPath(QDir(ToolWorkingDir()).absoluteFilePath(path));
}

bool Taken(const QString& path) {
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();  // the tool refuses a dangling link as well
}

}  // namespace

std::unique_ptr<WriteAside> WriteAside::For(const QStringList& arguments,
                                            const QString& agreedFile) {
    const int index = FileArgument(arguments);
    if (index < 0 || arguments[index].isEmpty() || arguments[index].endsWith(u'/')) {
        return nullptr;
    }
    const QString chosen = AsTheToolReadsIt(arguments[index]);
    if (Taken(chosen) && (agreedFile.isEmpty() || chosen != AsTheToolReadsIt(agreedFile))) {
        return nullptr;
    }
    return std::unique_ptr<WriteAside>(new WriteAside(arguments, index, chosen));
}

WriteAside::WriteAside(const QStringList& arguments, int fileArgument, const QString& chosen)
    : m_chosen(chosen),
      m_folder(QFileInfo(chosen).absolutePath() + u"/gantrel-part-XXXXXX"_s),
      m_arguments(arguments) {
    m_arguments[fileArgument] = fileWritten();
}

WriteAside::~WriteAside() {
    m_folder.remove();
}

QString WriteAside::fileWritten() const {
    return m_folder.filePath(QFileInfo(m_chosen).fileName());
}

QString WriteAside::PutInPlace() {
    const QFileInfo written(fileWritten());
    if (!written.isFile() || written.isSymLink()) {
        return u"Error (No file written)"_s;
    }
    // One step that replaces what is there: never a moment without the old file or the new.
    std::error_code failed;
    std::filesystem::rename(written.filesystemFilePath(), QFileInfo(m_chosen).filesystemFilePath(),
                            failed);
    return failed ? u"Error (File not replaced)"_s : QString();
}

}  // namespace gantrel
