#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "exec/cStdIO.h"
#include "platform/ToolChild.h"
#include "platform/ToolProcess.h"

using namespace Qt::StringLiterals;

namespace gantrel::platform {
namespace {

QString Shell() {
    return QStandardPaths::findExecutable(u"sh"_s);
}

// All the child wrote, once it has ended and the pipe's writing end is closed.
QByteArray ReadToEnd(ToolOutputPipe& output) {
    QByteArray all;
    while (output.waitReadable(5000)) {
        all += output.read(4096);
    }
    return all;
}

// Whatever cannot run leaves no process behind and says so at once.
TEST(ToolChild, WhatCannotRunStartsNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile plain(folder.filePath(u"not-a-program"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\necho never\n");
    plain.close();  // without the right to run it

    struct Case {
        const char* what;
        QString program;
        QString workingDirectory;
    };
    const QList<Case> cases = {
        {"a program that is not there", folder.filePath(u"missing"_s), {}},
        {"a folder as the program", folder.path(), {}},
        {"a file without the right to run", plain.fileName(), {}},
        {"a name found nowhere on the search path", u"gantrel-no-such-tool"_s, {}},
        {"a working folder that is not there", Shell(), folder.filePath(u"gone"_s)},
    };
    for (const Case& c : cases) {
        ToolOutputPipe output;
        ToolChild child;
        EXPECT_FALSE(child.start(c.program, {u"-c"_s, u"echo ran"_s}, c.workingDirectory,
                                 output.writeDescriptor()))
            << c.what;
        output.closeWriteEnd();
        EXPECT_EQ(child.processId(), 0) << c.what;
        EXPECT_FALSE(child.running()) << c.what;
        EXPECT_EQ(ReadToEnd(output), QByteArray()) << c.what;
    }
}

// The child runs in the folder it was given, with its arguments as they are, output and error
// output into the one pipe; how it ended is told, by its code or by a signal.
TEST(ToolChild, RunsWhereItIsToldAndTellsHowItEnded) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        ToolOutputPipe output;
        ToolChild child;
        ASSERT_TRUE(child.start(u"sh"_s, {u"-c"_s, u"pwd; echo \"$1\" >&2; exit 3"_s, u"sh"_s,
                                          u"one argument; not $HOME"_s},
                                folder.path(), output.writeDescriptor()));
        output.closeWriteEnd();
        EXPECT_GT(child.processId(), 0);
        const QByteArray printed = ReadToEnd(output);
        EXPECT_TRUE(child.waitForEnd(5000));
        EXPECT_EQ(printed, QFile::encodeName(QDir(folder.path()).canonicalPath()) +
                               "\none argument; not $HOME\n");
        EXPECT_EQ(child.exitCode(), 3);
        EXPECT_FALSE(child.crashed());
        EXPECT_EQ(child.processId(), 0) << "reaped";
    }
    {
        ToolOutputPipe output;
        ToolChild child;
        ASSERT_TRUE(child.start(Shell(), {u"-c"_s, u"sleep 30"_s}, {}, output.writeDescriptor()));
        output.closeWriteEnd();
        EXPECT_FALSE(child.waitForEnd(50));
        EXPECT_TRUE(child.running());
        child.kill();
        EXPECT_TRUE(child.waitForEnd(5000));
        EXPECT_TRUE(child.crashed());
    }
}

// A tool that has closed its input: writing to it fails, and the program lives on.
TEST(ToolChild, InputTheToolNoLongerReadsFailsWithoutEndingTheProgram) {
    ToolOutputPipe output;
    ToolChild child;
    ASSERT_TRUE(child.start(Shell(), {u"-c"_s, u"exec 0<&-; echo closed; sleep 30"_s}, {},
                            output.writeDescriptor()));
    output.closeWriteEnd();
    ASSERT_TRUE(output.waitReadable(5000));
    EXPECT_EQ(output.read(64), "closed\n");
    EXPECT_EQ(child.writeInput("hello\r\n"), -1);
    child.kill();
    EXPECT_TRUE(child.waitForEnd(5000));
}

// Without a descriptor for the end, the runner asks for it: a run still ends with its code
// and all its output, and the exit still stops a tool that ignores the interrupt.
TEST(ToolChild, WithoutEndDescriptorsARunStillEndsAndIsStopped) {
    ToolChild::SetEndDescriptorsForTesting(false);
    struct Restore {
        ~Restore() { ToolChild::SetEndDescriptorsForTesting(true); }
    } restore;

    cStdIO runner;
    QByteArray received;
    QObject::connect(&runner, &cStdIO::Output, [&](const QByteArray& bytes) { received += bytes; });
    RunReport report;
    runner.RunCommand(Shell(), {u"-c"_s, u"echo first; sleep 0.1; echo second; exit 4"_s},
                      &report);
    EXPECT_TRUE(report.started);
    EXPECT_EQ(report.exitCode, 4);
    EXPECT_EQ(received, "first\nsecond\n");

    const QString env = QStandardPaths::findExecutable(u"env"_s);
    if (env.isEmpty()) {
        GTEST_SKIP() << "no env program to start a process that ignores the interrupt";
    }
    QTimer::singleShot(200, [&] { runner.Shutdown(300); });
    runner.RunCommand(env, {u"--ignore-signal=INT"_s, u"sleep"_s, u"30"_s}, &report);
    EXPECT_TRUE(report.crashed);
    EXPECT_FALSE(runner.programRunning());
}

}  // namespace
}  // namespace gantrel::platform
