/*
 * Lets the user name the tool's program in the settings window and vets that choice before it is
 * stored. The field's text is the only copy of the choice; Check() puts it through file tests,
 * then runs it through the gateway, keeping the answer in m_checked and telling the result in the
 * label. Saving takes two calls in order: ReadyToSave() decides, and only after it returns true
 * may Store() write, as Store() checks nothing itself.
 */
#include "settings/ToolProgramRow.h"

#include <QDir>
#include <QFileInfo>

#include "base/AppPaths.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/Settings.h"
#include "exec/ToolGateway.h"

using namespace Qt::StringLiterals;

namespace gantrel {

ToolProgramRow::ToolProgramRow(FeatureContext& context, Ui::frmSettings& ui, QWidget& window)
    : m_context(context), m_ui(ui) {
    QObject::connect(m_ui.cmdToolProgram, &QAbstractButton::clicked, &window, [this] { Choose(); });
    // What the row told is of the file checked, not of a path typed since.
    QObject::connect(m_ui.txtToolProgram, &QLineEdit::textEdited, &window, [this] {
        // textEdited comes from typing only, not from setText(), so Load() and Check() clear the
        // old answer themselves.
        m_checked.reset();
        Tell(QString());
    });
}

QString ToolProgramRow::NoSuchFileText() {
    return tr("There is no such file.");
}

QString ToolProgramRow::NotAbsoluteText() {
    return tr("Give the whole path of the program.");
}

QString ToolProgramRow::FolderText() {
    return tr("This is a folder, not a program.");
}

QString ToolProgramRow::HiddenText() {
    return tr("Hidden files (names that begin with a dot) are not run.");
}

QString ToolProgramRow::NotExecutableText() {
    return tr("This file is not executable.");
}

QString ToolProgramRow::NotTheToolText() {
    //: %1 is the tool's file name, hdl_dump.
    return tr("Not %1: it does not list %1's commands.").arg(ToolFileName());
}

QString ToolProgramRow::BusyText() {
    return tr("Not checked: another %1 command is running.").arg(ToolFileName());
}

void ToolProgramRow::Load() {
    m_ui.txtToolProgram->setText(ChosenToolPath());
    m_checked.reset();
    Tell(QString());
}

// Trimmed, so a field of spaces counts as empty, and every comparison with a path uses the same
// form.
QString ToolProgramRow::Chosen() const {
    return m_ui.txtToolProgram->text().trimmed();
}

void ToolProgramRow::Tell(const QString& text) {
    m_ui.lblToolVersion->setText(text);
    m_ui.lblToolVersion->setVisible(!text.isEmpty());
}

void ToolProgramRow::Choose() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = tr("Choose the %1 program").arg(ToolFileName());
    request.mustExist = true;
#ifdef Q_OS_WIN
    request.filter = tr("Programs (*.exe)") + u"|*.exe|"_s;
#endif
    // Where the one chosen before lies, else the tool in use, else the home folder.
    const QFileInfo chosen(Chosen());
    const QFileInfo inUse(ToolPath());
    // Only the folder has to exist: a program since deleted still opens the dialog where it lay,
    // with its name filled in.
    if (!Chosen().isEmpty() && chosen.isAbsolute() && chosen.dir().exists()) {
        request.initialDirectory = QDir::toNativeSeparators(chosen.absolutePath());
        request.fileName = chosen.fileName();
    } else if (FileExists(inUse.filePath())) {
        request.initialDirectory = QDir::toNativeSeparators(inUse.absolutePath());
    } else {
        request.initialDirectory = QDir::toNativeSeparators(QDir::homePath());
    }
    const std::optional<QString> file = m_context.dialogs.file(request);
    if (!file || file->trimmed().isEmpty()) {
        return;
    }
    m_ui.txtToolProgram->setText(QDir::toNativeSeparators(file->trimmed()));
    // Takes the path back from the field, because Check() compares its argument with the field
    // after the run.
    Check(Chosen());
}

// The order picks the message. A relative path would be resolved against the current directory, so
// it is refused first; a folder can carry the executable bit, so it is ruled out before that test;
// and a file counts as hidden only once it is known to exist.
QString ToolProgramRow::ProblemBeforeRunning(const QString& path) {
    const QFileInfo file(path);
    if (!QDir::isAbsolutePath(path)) {
        return NotAbsoluteText();
    }
    if (file.isDir()) {
        return FolderText();
    }
    if (!file.exists()) {
        return NoSuchFileText();
    }
    if (!FileExists(path)) {
        return HiddenText();
    }
    if (!file.isExecutable()) {
        return NotExecutableText();
    }
    return QString();
}

std::optional<bool> ToolProgramRow::Check(const QString& path) {
    // Cleared first, so that no early return leaves the answer for another file behind.
    m_checked.reset();
    const QString problem = ProblemBeforeRunning(path);
    if (!problem.isEmpty()) {
        Tell(problem);
        return false;
    }
    // One command at a time: the tool is run only while no other handler holds it.
    ToolSession session = m_context.gateway.Begin();
    if (!session) {
        Tell(BusyText());
        return std::nullopt;
    }
    const ToolInfo tool = session.ReadToolAt(path);
    if (Chosen() != path) {
        return std::nullopt;  // the field changed while the file ran: what it said is of no use
    }
    m_checked = tool;
    Tell(tool.usage ? ToolNameAndVersion(tool) : NotTheToolText());
    return tool.usage.has_value();
}

bool ToolProgramRow::ReadyToSave() {
    const QString path = Chosen();
    // A path that is already stored passes without a run, even while another command holds the
    // tool.
    if (path.isEmpty() || path == ChosenToolPath()) {
        return true;
    }
    std::optional<bool> good;
    // A kept refusal is reused as well, and the label still holds its reason for the warning
    // below.
    if (m_checked && m_checked->describes(path)) {
        good = m_checked->usage.has_value();
    } else {
        good = Check(path);
        // Check() returns nothing both when the tool is busy and when the field changed; with the
        // second case caught here, an empty result below means busy.
        if (Chosen() != path) {
            return false;  // typed over while it ran: the user is not done with it
        }
    }
    if (good == true) {
        return true;
    }
    m_ui.TabStrip->setCurrentIndex(0);
    if (!good.has_value()) {
        m_context.dialogs.warning(
            tr("The %1 program cannot be checked while another command of it runs. Nothing was "
               "saved; save again once it has ended.")
                .arg(ToolFileName()));
        return false;
    }
    //: %1 is the file chosen, %2 the tool's file name, %3 why the file is not the tool.
    m_context.dialogs.warning(
        tr("Nothing was saved: %1 cannot be the %2 program. %3\n\nChoose the program again, or "
           "empty the field to let Gantrel look for it beside itself and on PATH.")
            .arg(QDir::toNativeSeparators(path), ToolFileName(), m_ui.lblToolVersion->text()));
    return false;
}

void ToolProgramRow::Store() {
    const QString path = Chosen();
    // An emptied field is stored too, which drops the earlier choice.
    if (path != ChosenToolPath()) {
        WriteSetting(SettingKey::ToolProgram, path);
    }
}

}  // namespace gantrel
