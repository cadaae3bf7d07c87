#pragma once

#include <QCoreApplication>
#include <QString>

#include "settings/ToolConfigFile.h"
#include "ui_SettingsWindow.h"

class QWidget;

namespace gantrel {

class TargetPanel;
struct FeatureContext;

// The "HDL_Dump" tab: the seven settings of the tool's own configuration file, read from the
// tool's folder (remembered as "ApplicationData" in config.cfg) and written back only by "Save
// and Exit". Where the tool has not made its file yet, the tab shows the tool's own defaults.
class ToolOptionsPage {
    Q_DECLARE_TR_FUNCTIONS(ToolOptionsPage)

public:
    ToolOptionsPage(FeatureContext& context, Ui::frmSettings& ui, QWidget& window,
                    TargetPanel& target);

    // The tab's inputs as a fresh window has them.
    void ResetInputs();
    // "Use Defaults": the tool's defaults in the inputs (ToxicOS naming as it was).
    void ShowDefaults();

    // The tool's file in the remembered folder, applied to the inputs.
    void ReadToolConfig();
    // The inputs and the console's address written to the file (made outside Windows when it is
    // not there). Missing: there is no file to write (on Windows the tool makes it); Failed: it
    // could not be written and is as it was. The user is told of both.
    ToolConfigWrite WriteToolConfig();
    // "Use Defaults": the tool's default folder taken when it will do, otherwise the user picks.
    void TakeDefaultFolder();
    // Makes sure a folder with the tool's files is known, asking the user when it is not (on
    // Windows only: elsewhere the home folder is the tool's, file or no file); whether the user
    // was asked.
    bool LocateAppDataFolder();
    // The folder picker of "Application Data Path".
    void PickAppDataFolder();
    // "..." of "Disc Database File:".
    void PickDiscDatabase();

    // The remembered folder, with its separator.
    static QString AppDataFolder();
    static QString ToolConfigPath();
    // Outside Windows a missing file is no fault: the tool makes its file on its first run, and
    // so does the tab's first save, with the same lines. On Windows the folder must hold it.
    static bool MakesMissingFile();

private:
    ToolConfig InputsAsConfig() const;
    void ShowConfig(const ToolConfig& config);
    void SetInputsEnabled(bool enabled);
    void RememberFolder(const QString& folder);

    FeatureContext& m_context;
    Ui::frmSettings& m_ui;
    QWidget& m_window;
    TargetPanel& m_target;
};

}  // namespace gantrel
