#include "settings/ToolOptionsPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/Settings.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

QString WithSeparator(const QString& folder) {
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// Whether the folder can be taken for the tool's without asking. On Windows the Application
// Data folder must hold ordinary files; elsewhere it is the home folder, which only has to be
// there (its files are hidden ones).
bool AcceptableToolFolder(const QString& folder) {
#ifdef Q_OS_WIN
    return !QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
#else
    return QFileInfo(folder).isDir();
#endif
}

// Any file whose name ends so is taken for the disc database, hidden (".hdl_dump.list") or not.
const QString kListNameEnd = u"hdl_dump.list"_s;

QString NotSavedMessage() {
    return QCoreApplication::translate("ToolOptionsPage",
                                       "HDL_Dump settings will not be saved because your "
                                       "Application Data folder has not been properly set.");
}

}  // namespace

ToolOptionsPage::ToolOptionsPage(FeatureContext& context, Ui::frmSettings& ui, QWidget& window,
                                 TargetPanel& target)
    : m_context(context), m_ui(ui), m_window(window), m_target(target) {
    QObject::connect(m_ui.cmdDiskDatabase, &QAbstractButton::clicked, &window,
                     [this] { PickDiscDatabase(); });
    QObject::connect(m_ui.cmdApplicationData, &QAbstractButton::clicked, &window,
                     [this] { PickAppDataFolder(); });
}

QString ToolOptionsPage::AppDataFolder() {
    return ReadSetting(SettingKey::ApplicationData);
}

QString ToolOptionsPage::ToolConfigPath() {
    const QString folder = AppDataFolder();
    return folder.isEmpty() ? QString() : folder + ToolConfigFileName();
}

void ToolOptionsPage::ResetInputs() {
    ShowConfig(ToolConfig());
    SetInputsEnabled(true);
}

void ToolOptionsPage::ShowDefaults() {
    ToolConfig defaults = InputsAsConfig();
    defaults.autoThrottle = false;
    defaults.enableAspi = false;
    defaults.limitTo28bit = true;
    defaults.useCompression = false;
    defaults.targetKbps = u"2300"_s;
    ShowConfig(defaults);
    m_target.ShowAddress(kDefaultConsoleAddress);
}

ToolConfig ToolOptionsPage::InputsAsConfig() const {
    ToolConfig config;
    config.discDatabase = m_ui.txtDiscDatabase->text();
    config.autoThrottle = m_ui.chkAutoThrottle->isChecked();
    config.enableAspi = m_ui.chkEnableASPI->isChecked();
    config.limitTo28bit = m_ui.chkLimit28bit->isChecked();
    config.toxicOsNaming = m_ui.chkToxicOS->isChecked();
    config.targetKbps = m_ui.txtTargetkbps->text();
    config.useCompression = m_ui.chkUseCompression->isChecked();
    return config;
}

void ToolOptionsPage::ShowConfig(const ToolConfig& config) {
    m_ui.txtDiscDatabase->setText(config.discDatabase);
    m_ui.chkAutoThrottle->setChecked(config.autoThrottle);
    m_ui.chkEnableASPI->setChecked(config.enableAspi);
    m_ui.chkLimit28bit->setChecked(config.limitTo28bit);
    m_ui.chkToxicOS->setChecked(config.toxicOsNaming);
    m_ui.txtTargetkbps->setText(config.targetKbps);
    m_ui.chkUseCompression->setChecked(config.useCompression);
}

void ToolOptionsPage::SetInputsEnabled(bool enabled) {
    for (QWidget* input : std::initializer_list<QWidget*>{
             m_ui.chkAutoThrottle, m_ui.chkEnableASPI, m_ui.chkLimit28bit, m_ui.chkUseCompression,
             m_ui.chkToxicOS, m_ui.txtTargetkbps, m_ui.txtDiscDatabase}) {
        input->setEnabled(enabled);
    }
}

void ToolOptionsPage::ReadToolConfig() {
    ToolConfig config = InputsAsConfig();
    if (ReadToolConfigFile(ToolConfigPath(), AppDataFolder(), config)) {
        ShowConfig(config);
        return;
    }
    if (MakesMissingFile() && !ToolConfigPath().isEmpty() &&
        !QFileInfo(ToolConfigPath()).exists() && !QFileInfo(ToolConfigPath()).isSymLink()) {
        // The tool has not run yet: the tab shows what it would write on its first run.
        ApplyToolConfigText(FirstRunToolConfigText(AppDataFolder()), AppDataFolder(), config);
        ShowConfig(config);
    }
}

bool ToolOptionsPage::MakesMissingFile() {
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

ToolConfigWrite ToolOptionsPage::WriteToolConfig() {
    const QString path = ToolConfigPath();
    if (path.isEmpty() || (!MakesMissingFile() && !QFileInfo(path).isFile())) {
        m_context.dialogs.warning(NotSavedMessage());
        return ToolConfigWrite::Missing;
    }
    if (m_target.Address().isEmpty()) {
        m_target.ShowAddress(kDefaultConsoleAddress);
    }
    if (m_ui.txtTargetkbps->text().isEmpty()) {
        m_ui.txtTargetkbps->setText(u"2300"_s);
    }
    const ToolConfig config = InputsAsConfig();
    if (config.discDatabase.trimmed().isEmpty() && !AppDataFolder().isEmpty()) {
        // Not written: the tool then takes the list beside its configuration file, which the
        // box names from now on.
        m_ui.txtDiscDatabase->setText(AppDataFolder() + DiscDatabaseFileName());
    }
    const ToolConfigWrite written =
        MakesMissingFile()
            ? WriteOrMakeToolConfigFile(path, config, m_target.Address(), AppDataFolder())
            : WriteToolConfigFile(path, config, m_target.Address());
    if (written == ToolConfigWrite::Missing) {
        m_context.dialogs.warning(NotSavedMessage());
    } else if (written == ToolConfigWrite::Failed) {
        m_context.dialogs.warning(
            tr("HDL_Dump settings could not be saved: %1 could not be written. It is as it was.")
                .arg(QDir::toNativeSeparators(path)));
    }
    return written;
}

void ToolOptionsPage::TakeDefaultFolder() {
    const QString candidate = DefaultToolFolder();
    if (!AcceptableToolFolder(candidate)) {
        PickAppDataFolder();
        return;
    }
    m_ui.txtDiscDatabase->setText(candidate + DiscDatabaseFileName());
    RememberFolder(candidate);
}

void ToolOptionsPage::RememberFolder(const QString& folder) {
    WriteSetting(SettingKey::ApplicationData, folder);
    m_ui.txtApplicationData->setText(folder);
}

bool ToolOptionsPage::LocateAppDataFolder() {
    const QString remembered = AppDataFolder();
    const QString candidate = DefaultToolFolder();
    if (remembered.isEmpty() && AcceptableToolFolder(candidate)) {
        RememberFolder(candidate);
        return false;
    }
    if (!remembered.isEmpty() && QFileInfo(remembered + ToolConfigFileName()).isFile()) {
        return false;
    }
    if (MakesMissingFile()) {
        // No folder to find: the tool keeps its file in the home folder, and a file it has not
        // made yet is made by the first save.
        return false;
    }
    // Shown on its GUI tab, where the folder is chosen.
    m_ui.TabStrip->setCurrentIndex(1);
    m_window.show();
    m_window.raise();
    m_context.dialogs.warning(
        tr("Please locate your \"Application Data\" folder. If you feel as if you already "
           "selected the correct directory then try running a command with hdl_dump so that the "
           "config file gets written."));
    PickAppDataFolder();
    return true;
}

void ToolOptionsPage::PickAppDataFolder() {
    const QString start = DefaultToolFolder();
    const std::optional<QString> chosen =
        m_context.dialogs.folder(tr("Locate %1").arg(QDir::toNativeSeparators(start)), start);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    const QString folder = WithSeparator(chosen->left(chosen->indexOf(QChar(0))));
    if (QFileInfo(folder + ToolConfigFileName()).isFile()) {
        RememberFolder(folder);
        ReadToolConfig();
        SetInputsEnabled(true);
        return;
    }
    m_context.dialogs.warning(
        tr("The hdl_dump configuration file was not found in the selected directory. If you feel "
           "that you selected the correct directory and you still get this error message, try "
           "running %1 from the command line so the config file will get written.")
            .arg(ToolFileName()));
    SetInputsEnabled(false);
}

void ToolOptionsPage::PickDiscDatabase() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.mustExist = true;
    request.filter = tr("HDL_Dump Disk Database") + u'|' + DiscDatabaseFileName() + u'|';
    // The tool's list is a hidden file outside Windows.
    request.showHidden = true;
    // Where the list belongs: beside the one the box names, else beside the tool's
    // configuration file.
    const QFileInfo named(m_ui.txtDiscDatabase->text().trimmed());
    if (!named.filePath().isEmpty() && named.isAbsolute() && named.dir().exists()) {
        request.initialDirectory = WithSeparator(named.absolutePath());
        request.fileName = named.fileName();
    } else {
        request.initialDirectory =
            AppDataFolder().isEmpty() ? DefaultToolFolder() : AppDataFolder();
    }
    // Not the file dialog that the image pickers share: the list neither opens in the last
    // image folder nor becomes the name the next image dialog starts with.
    const std::optional<QString> chosen = m_context.dialogs.file(request);
    if (!chosen || chosen->isEmpty() ||
        chosen->right(kListNameEnd.size()).toLower() != kListNameEnd) {
        return;
    }
    m_ui.txtDiscDatabase->setText(*chosen);
}

}  // namespace gantrel
