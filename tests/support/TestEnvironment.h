#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

namespace gantrel::test {

// A program folder of a test's own: the program's directory points at it, the stand-in sits
// in the tool's place under the tool's file name, and config.cfg holds the defaults with the
// console address 127.0.0.1, so that nothing a test does can reach a real console. The
// stand-in's state and log lie in the same folder.
class TestEnvironment {
public:
    // `folderName` begins the folder's name (a blank in it gives a tool path with a blank).
    explicit TestEnvironment(const QString& folderName = QString());
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString dir() const;  // with a trailing separator, like AppDir()
    QString configPath() const;
    QString statePath() const;
    QString logPath() const;
    QString toolPath() const;

    // Take the tool away, or put the stand-in back.
    void removeTool();
    void installTool();
    // Remove config.cfg (a first start).
    void removeConfig();

    // The argument lists of the commands the tool was given so far, in order; the runs that
    // read its usage text (no arguments) are counted apart.
    QList<QStringList> toolRuns() const;
    int usageReads() const;
    // The verbs of those runs.
    QStringList toolVerbs() const;

private:
    QTemporaryDir m_dir;
};

}  // namespace gantrel::test
