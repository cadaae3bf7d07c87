#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "exec/ToolInfo.h"
#include "ui_SettingsWindow.h"

class QWidget;

namespace gantrel {

struct FeatureContext;

// The "hdl_dump program" row of the "HDL_Dump" tab: the program the user chose as the tool
// (config.cfg "ToolProgram"; empty: it is looked for beside Gantrel, then on PATH). A file
// chosen is run once for its usage text, through the gateway like any run of the tool, and the
// row tells beside the field which hdl_dump it is, or why it is none. "Save and Exit" stores the
// field only when it names hdl_dump, or nothing; otherwise the window stays and says why.
class ToolProgramRow {
    Q_DECLARE_TR_FUNCTIONS(ToolProgramRow)

public:
    ToolProgramRow(FeatureContext& context, Ui::frmSettings& ui, QWidget& window);

    // The stored choice in the field, nothing told beside it.
    void Load();
    // "Choose...": the file dialog, then the chosen file in the field, checked.
    void Choose();
    // Whether "Save and Exit" may store the field: it is empty, as stored, or names hdl_dump
    // (checked now when it was not yet). Otherwise the user is told why, and the row says so.
    bool ReadyToSave();
    // The field stored, when it changed.
    void Store();

    // What the row says of a file that is not hdl_dump, and of one it could not check.
    static QString NoSuchFileText();
    static QString NotAbsoluteText();
    static QString FolderText();
    static QString HiddenText();
    static QString NotExecutableText();
    static QString NotTheToolText();
    static QString BusyText();

private:
    // The field, as it is stored.
    QString Chosen() const;
    // Why the file at `path` cannot be the tool without running it; empty when it may be run.
    static QString ProblemBeforeRunning(const QString& path);
    // Runs the file and tells beside the field what it is: whether it is hdl_dump; nothing when
    // another command holds the tool.
    std::optional<bool> Check(const QString& path);
    void Tell(const QString& text);

    FeatureContext& m_context;
    Ui::frmSettings& m_ui;
    // The last file checked and what it said of itself, while the field still names it.
    std::optional<ToolInfo> m_checked;
};

}  // namespace gantrel
