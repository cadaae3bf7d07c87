#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <future>
#include <optional>

#include "app/SingleInstance.h"
#include "exec/LocalWait.h"
#include "support/QtPrinters.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// What a later start on the same folder, asking from a thread of its own, gets back while this
// thread's event loop lets the first answer.
std::optional<QByteArray> AskFromAnotherStart(const QString& folder, const QByteArray& message) {
    SingleInstance later(folder);
    EXPECT_EQ(later.Claim(), SingleInstance::Role::Second);
    auto asked = std::async(std::launch::async,
                            [&later, message] { return later.AskFirst(message, 10000); });
    EXPECT_TRUE(WaitUntil(
        [&asked] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        20000));
    return asked.get();
}

// A lock file as a copy of the program leaves it when it is killed: Qt's own content, with the
// number of a process that has ended.
void LeaveLockOfAGoneProcess(const QString& path) {
    QByteArray content;
    {
        QLockFile lock(path);
        ASSERT_TRUE(lock.tryLock(0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        content = file.readAll();
    }
    QProcess gone;
    gone.start(u"true"_s, {});
    ASSERT_TRUE(gone.waitForStarted(10000));
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished(10000));
    const qsizetype endOfPid = content.indexOf('\n');
    ASSERT_GT(endOfPid, 0);
    content.replace(0, endOfPid, QByteArray::number(pid));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

}  // namespace

TEST(SingleInstanceTest, ALaterStartOnTheSameFolderHandsItsMessageToTheFirst) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SingleInstance first(folder.path());
    ASSERT_EQ(first.Claim(), SingleInstance::Role::First);
    EXPECT_TRUE(QFileInfo::exists(SingleInstance::LockFilePath(folder.path())));

    // Before the first has its windows, a message is kept for them.
    EXPECT_EQ(AskFromAnotherStart(folder.path(), SingleInstance::kComeForward), QByteArray("kept"));
    QList<QByteArray> heard;
    first.setHandler([&heard](const QByteArray& message) {
        heard.append(message);
        return QByteArray("shown");
    });
    EXPECT_EQ(heard, QList<QByteArray>{SingleInstance::kComeForward});

    // Any message, whole, with its answer: what a later start may have to hand over.
    const QByteArray files = "open\n/isos/Ico \"PAL\".iso\n" + QByteArray(100000, 'x');
    EXPECT_EQ(AskFromAnotherStart(folder.path(), files), QByteArray("shown"));
    EXPECT_EQ(AskFromAnotherStart(folder.path(), SingleInstance::kComeForward),
              QByteArray("shown"));
    EXPECT_EQ(heard, (QList<QByteArray>{SingleInstance::kComeForward, files,
                                        SingleInstance::kComeForward}));
}

TEST(SingleInstanceTest, ALockLeftByACopyThatIsGoneIsTakenOver) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    LeaveLockOfAGoneProcess(SingleInstance::LockFilePath(folder.path()));
    ASSERT_TRUE(QFileInfo::exists(SingleInstance::LockFilePath(folder.path())));
    SingleInstance start(folder.path());
    ASSERT_EQ(start.Claim(), SingleInstance::Role::First);
    start.setHandler([](const QByteArray&) { return QByteArray("shown"); });
    EXPECT_EQ(AskFromAnotherStart(folder.path(), SingleInstance::kComeForward),
              QByteArray("shown"));
}

TEST(SingleInstanceTest, EachFolderAndUserHasItsOwnSocketWithinThePathLimit) {
    QTemporaryDir one;
    QTemporaryDir other;
    ASSERT_TRUE(one.isValid() && other.isValid());
    SingleInstance first(one.path());
    SingleInstance second(other.path());
    EXPECT_EQ(first.Claim(), SingleInstance::Role::First);
    EXPECT_EQ(second.Claim(), SingleInstance::Role::First) << "two folders run side by side";

    const QString name = SingleInstance::ServerName(one.path());
    EXPECT_NE(name, SingleInstance::ServerName(other.path()));
    EXPECT_EQ(name, SingleInstance::ServerName(one.path() + u'/')) << "the same folder";
    const bool hadUser = qEnvironmentVariableIsSet("USER");
    const QByteArray user = qgetenv("USER");
    qputenv("USER", user + "-someone-else");
    EXPECT_NE(name, SingleInstance::ServerName(one.path())) << "another user";
    if (hadUser) {
        qputenv("USER", user);
    } else {
        qunsetenv("USER");
    }

#ifdef Q_OS_UNIX
    // A runtime folder too deep for a socket path: the name still fits.
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString deep = one.path() + u'/' + QString(120, u'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
    EXPECT_LE(QFile::encodeName(SingleInstance::ServerName(one.path())).size(), 100);
    if (hadRuntime) {
        qputenv("XDG_RUNTIME_DIR", runtime);
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
#endif

    // No folder to keep a lock in: nothing to guard, the start runs.
    SingleInstance nowhere(one.path() + u"/missing/folder"_s);
    EXPECT_EQ(nowhere.Claim(), SingleInstance::Role::Alone);
}

#ifndef Q_OS_WIN
namespace {

// A copy of the real program in a folder of its own, where it keeps its settings, with the
// stand-in as its tool and the console address 127.0.0.1: its start runs no command.
class ProgramCopy {
public:
    ProgramCopy() {
        EXPECT_TRUE(m_dir.isValid());
        EXPECT_TRUE(QFile::copy(QStringLiteral(GANTREL_PROGRAM_PATH), path(u"gantrel"_s)));
        EXPECT_TRUE(QFile::copy(QStringLiteral(GANTREL_STANDIN_PATH), path(u"hdl_dump"_s)));
        for (const QString& sub : {u"home/.config"_s, u"home/.cache"_s, u"run"_s}) {
            QDir().mkpath(path(sub));
        }
        QFile(path(u"run"_s))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(path(u"config.cfg"_s));
        EXPECT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[hdl_dump]\r\nIP=127.0.0.1\r\n");
    }
    ~ProgramCopy() {
        for (QProcess* process : m_started) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(10000);
            }
            delete process;
        }
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString lockPath() const { return SingleInstance::LockFilePath(m_dir.path()); }
    // The process the lock names (its first line), 0 while there is none.
    qint64 lockHolder() const {
        QFile lock(lockPath());
        return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
    }

    QProcess& start(const QStringList& arguments = {}) {
        auto* process = new QProcess;
        m_started.append(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"HOME"_s, path(u"home"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, path(u"home/.config"_s));
        environment.insert(u"XDG_CACHE_HOME"_s, path(u"home/.cache"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, path(u"run"_s));
        environment.insert(u"GANTREL_STANDIN_STATE"_s, path(u"hdl_dump.state.json"_s));
        environment.insert(u"GANTREL_STANDIN_LOG"_s, path(u"hdl_dump.log"_s));
        process->setProcessEnvironment(environment);
        process->start(path(u"gantrel"_s), arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        return *process;
    }
    // Started, and holding its folder: the lock names it (a lock left by a copy that is gone
    // may be there before it).
    QProcess& startFirst(const QStringList& arguments = {}) {
        QProcess& process = start(arguments);
        EXPECT_TRUE(WaitUntil(
            [this, &process] {
                qint64 holder = 0;
                QString host;
                QString application;
                return QLockFile(lockPath()).getLockInfo(&holder, &host, &application) &&
                       holder == process.processId();
            },
            20000));
        return process;
    }
    // A later start, run to its end.
    QProcess& startLater(const QStringList& arguments = {}) {
        QProcess& process = start(arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return process;
    }
    // Image files in the folder, as a file manager would hand them over.
    QStringList images(const QStringList& names) const {
        QStringList paths;
        for (const QString& name : names) {
            QFile image(path(name));
            EXPECT_TRUE(image.open(QIODevice::WriteOnly));
            paths.append(path(name));
        }
        return paths;
    }
    // The names of the jobs the program keeps in its queue file.
    QStringList queuedNames() const {
        QFile file(path(u"jobs.json"_s));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList names;
        for (const QJsonValue& job :
             QJsonDocument::fromJson(file.readAll()).object().value(u"jobs"_s).toArray()) {
            names.append(job.toObject().value(u"name"_s).toString());
        }
        return names;
    }
    QStringList toolRuns() const {
        QFile log(path(u"hdl_dump.log"_s));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split(u'\n')
                                             : QStringList();
    }

private:
    QTemporaryDir m_dir;
    QList<QProcess*> m_started;
};

}  // namespace

TEST(SingleProgramTest, ALaterStartOnTheSameSettingsBringsTheFirstForwardAndEnds) {
    ProgramCopy copy;
    QProcess& first = copy.startFirst();
    QProcess& later = copy.startLater();
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_TRUE(later.readAllStandardOutput().contains("it was asked to come forward"));
    EXPECT_EQ(first.state(), QProcess::Running);

    // Asked to end, the first lets go of its folder; the next start holds it.
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(copy.lockPath()));
    QProcess& next = copy.startFirst();
    EXPECT_EQ(next.state(), QProcess::Running);
    EXPECT_TRUE(copy.toolRuns().join(QString()).trimmed().isEmpty()) << "no start ran the tool";
}

TEST(SingleProgramTest, ACopyThatWasKilledDoesNotStopTheNextStart) {
    ProgramCopy copy;
    QProcess& killed = copy.startFirst();
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(copy.lockPath())) << "left behind";

    QProcess& next = copy.startFirst();
    // The lock left behind is there from the start: the next start holds the folder once the
    // lock names it, and only then may a later start be sure to find it there.
    EXPECT_TRUE(WaitUntil([&] { return copy.lockHolder() == next.processId(); }, 20000));
    QProcess& later = copy.startLater();
    EXPECT_EQ(later.exitCode(), 0) << "the next start took the folder over and answers";
    EXPECT_TRUE(later.readAllStandardOutput().contains("it was asked to come forward"));
    EXPECT_EQ(next.state(), QProcess::Running);
}

// --version needs no window: the program's version and the tool's, as the tool tells it.
TEST(SingleProgramTest, VersionNamesTheProgramAndTheToolInUse) {
    ProgramCopy copy;
    QProcess& asked = copy.start({u"--version"_s});
    ASSERT_TRUE(asked.waitForFinished(20000));
    EXPECT_EQ(asked.exitCode(), 0);
    const QString text = QString::fromUtf8(asked.readAllStandardOutput());
    EXPECT_TRUE(text.startsWith(u"Gantrel 1.0\n"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(copy.path(u"hdl_dump"_s) + u" (hdl_dump-0.8.6 by"_s))
        << qPrintable(text);
    EXPECT_FALSE(QFileInfo::exists(copy.lockPath())) << "no window, no claim on the folder";

    QProcess& help = copy.start({u"--help"_s});
    ASSERT_TRUE(help.waitForFinished(20000));
    EXPECT_TRUE(help.readAllStandardOutput().contains("images"));
}

// Images on the command line go where a drop would take them: several to the job queue. A
// later start with images hands them to the one running, which queues them.
TEST(SingleProgramTest, ImagesOnTheCommandLineAreOpenedByTheRunningGantrel) {
    ProgramCopy copy;
    QProcess& first = copy.startFirst(copy.images({u"Ico.iso"_s, u"Okami.iso"_s}));
    EXPECT_TRUE(WaitUntil([&copy] { return copy.queuedNames().size() == 2; }, 30000));
    EXPECT_EQ(copy.queuedNames(), (QStringList{u"ICO"_s, u"OKAMI"_s}));

    QProcess& later = copy.startLater(copy.images({u"Jak.iso"_s, u"Kingdom.iso"_s}));
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_TRUE(later.readAllStandardOutput().contains("it was handed the files"));
    EXPECT_TRUE(WaitUntil([&copy] { return copy.queuedNames().size() == 4; }, 30000));
    EXPECT_EQ(copy.queuedNames(), (QStringList{u"ICO"_s, u"OKAMI"_s, u"JAK"_s, u"KINGDOM"_s}));
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST(SingleProgramTest, TwoSettingsFoldersRunSideBySide) {
    ProgramCopy one;
    ProgramCopy other;
    QProcess& first = one.startFirst();
    QProcess& second = other.startFirst();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(second.state(), QProcess::Running);
    // A later start on the first folder reaches the first, not the other.
    QProcess& later = one.startLater();
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_TRUE(later.readAllStandardOutput().contains(QFile::encodeName(one.path(QString()))));
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(second.state(), QProcess::Running);
}
#endif
