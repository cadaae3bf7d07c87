#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "exec/ToolGateway.h"
#include "interpret/DeviceListing.h"
#include "ui_SettingsWindow.h"

class QWidget;

namespace gantrel {

class TargetPanel;
struct FeatureContext;

// The "Tools" tab: the hard disks attached to the PC and the console of the main window's IP
// box, and what is done to a whole disk: formatting it for HD Loader, and backing up and
// restoring its table of contents.
class DiskToolsPage {
    Q_DECLARE_TR_FUNCTIONS(DiskToolsPage)

public:
    DiskToolsPage(FeatureContext& context, Ui::frmSettings& ui, QWidget& window,
                  TargetPanel& target);

    // "Refresh ": the disks as the tool (or, where it cannot list them, the system) has them,
    // then the console.
    void Refresh();
    // A listing read for this tab.
    void ListToolsDisks(const QList<ListedDisk>& disks);
    // The tab as a fresh window has it: no entry, nothing to act on.
    void Clear();

    void FormatDrive();
    void BackupToc();
    void RestoreToc();

private:
    void Refresh(ToolSession& session);
    void EntrySelected(int index);
    bool ConsoleSelected() const;
    // What names the selected entry to the tool: the disk's device, or the console's address
    // (as the IP box has it now for a backup, as the entry shows it for a restore).
    QString TargetArgument(bool backup) const;
    // A console that does not answer is told, and nothing is done.
    bool ConsoleReady(const QString& address);

    FeatureContext& m_context;
    Ui::frmSettings& m_ui;
    QWidget& m_window;
    TargetPanel& m_target;
    bool m_networkEntryPresent = false;
    // The last listing showed the table of the main window's disk there.
    bool m_shownTableRead = false;
};

}  // namespace gantrel
