#pragma once

#include <QObject>
#include <QStringList>

namespace gantrel {

class MainWindow;

// Disc images handed to the program from outside, on its command line or by a later start:
// opened as a drop on the window opens them (one goes to the Install panel, several, or a
// folder, to the job queue), once the tool is free; what the program cannot open is told.
class FileOpener : public QObject {
    Q_OBJECT
public:
    explicit FileOpener(MainWindow& main);

    void Open(const QStringList& paths);

private:
    void OpenWhenFree();
    bool ToolFree() const;

    MainWindow& m_main;
    QStringList m_waiting;
};

}  // namespace gantrel
