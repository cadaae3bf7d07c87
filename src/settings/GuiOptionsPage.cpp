/*
 * Ties the option controls of a settings window to the stored settings, in both directions. The
 * constructor connects the controls to handlers that write a change at once, with no separate save
 * step, and that also apply it where it shows: stay-on-top, the font and the colours. Load goes
 * the other way and puts the stored values into the controls; since that sends the same toggled
 * signals, the handlers can run during loading too. The widgets to paint come from a callback,
 * asked anew for each painting.
 */
#include "settings/GuiOptionsPage.h"

#include <QDir>

#include "base/ColorTheme.h"
#include "base/DialogService.h"
#include "base/FeatureContext.h"
#include "base/ProgramFont.h"
#include "base/Settings.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// A number other than 1 counts as unchecked, so a stored 2 or -1 leaves the box clear.
bool StoredChecked(const QString& key) {
    return ReadSettingNumber(key) == 1;
}

}  // namespace

// The connections end with the window or the control, while their lambdas keep a plain pointer to
// this page: it must outlive the last signal from those controls. Both callbacks are called
// without a test for emptiness, so they must be callable.
GuiOptionsPage::GuiOptionsPage(FeatureContext& context, Ui::frmSettings& ui, QWidget& window,
                               std::function<void(bool)> applyStayOnTop,
                               std::function<QList<QWidget*>()> themed)
    : m_context(context),
      m_ui(ui),
      m_window(window),
      m_applyStayOnTop(std::move(applyStayOnTop)),
      m_themed(std::move(themed)) {
    // toggled: a user's click and a change made by the program alike, once per real change.
    const auto stores = [this](QCheckBox* box, const QString& key) {
        QObject::connect(box, &QCheckBox::toggled, &m_window,
                         [this, key](bool checked) { Store(key, checked); });
    };
    stores(m_ui.chkShutdownPS2, SettingKey::TurnOffPS2);
    stores(m_ui.chkClosePS2, SettingKey::ClosePS2);
    stores(m_ui.chkBalloonTips, SettingKey::BalloonTips);
    stores(m_ui.chkVerifyInstalls, SettingKey::VerifyInstalls);
    QObject::connect(m_ui.chkShutdownPC, &QCheckBox::toggled, &m_window,
                     [this] { ShutdownClicked(); });
    QObject::connect(m_ui.chkStandby, &QCheckBox::toggled, &m_window, [this] { StandbyClicked(); });
    QObject::connect(m_ui.chkStayOnTop, &QCheckBox::toggled, &m_window, [this](bool checked) {
        m_applyStayOnTop(checked);
        Store(SettingKey::StayOnTop, checked);
    });
    QObject::connect(m_ui.chkColors, &QCheckBox::toggled, &m_window, [this] { ColorsClicked(); });
    // Stored first: the windows read the choice as they take their font.
    QObject::connect(m_ui.chkClassicFont, &QCheckBox::toggled, &m_window, [this](bool checked) {
        Store(SettingKey::ClassicFont, checked);
        ApplyProgramFont();
    });
    QObject::connect(m_ui.cmdForecolor, &QPushButton::clicked, &m_window,
                     [this] { ChooseColor(true); });
    QObject::connect(m_ui.cmdBackcolor, &QPushButton::clicked, &m_window,
                     [this] { ChooseColor(false); });
    QObject::connect(m_ui.cmdDefaultISO, &QAbstractButton::clicked, &m_window,
                     [this] { ChooseIsoFolder(); });
    QObject::connect(m_ui.cmdVerifyFolder, &QAbstractButton::clicked, &m_window,
                     [this] { ChooseVerifyFolder(); });
#ifndef Q_OS_WIN
    // The tool reads its settings file from the home folder, always: there is no folder to
    // choose.
    for (QWidget* row : {static_cast<QWidget*>(m_ui.lblApplicationData),
                         static_cast<QWidget*>(m_ui.txtApplicationData),
                         static_cast<QWidget*>(m_ui.cmdApplicationData)}) {
        // Only hidden: Load still fills the text field.
        row->hide();
    }
#endif
}

void GuiOptionsPage::Store(const QString& key, bool checked) {
    WriteSetting(key, checked ? u"1"_s : u"0"_s);
}

// "Shutdown PC" and "Standby PC" are never both checked: the one just checked stays.
void GuiOptionsPage::ShutdownClicked() {
    if (m_ui.chkShutdownPC->isChecked() && m_ui.chkStandby->isChecked()) {
        // setChecked sends toggled before it returns, so StandbyClicked runs inside this call,
        // finds the two no longer both checked and stores StandbyPC as 0. TurnOffPC is then stored
        // as 1 below.
        m_ui.chkStandby->setChecked(false);
    }
    Store(SettingKey::TurnOffPC, m_ui.chkShutdownPC->isChecked());
}

void GuiOptionsPage::StandbyClicked() {
    if (m_ui.chkShutdownPC->isChecked() && m_ui.chkStandby->isChecked()) {
        m_ui.chkShutdownPC->setChecked(false);
    }
    Store(SettingKey::StandbyPC, m_ui.chkStandby->isChecked());
}

void GuiOptionsPage::Paint(qint64 fore, qint64 back) {
    // Fetched once, so that both colours go to the same widgets.
    const QList<QWidget*> windows = m_themed();
    ApplyColors(true, fore, windows);
    ApplyColors(false, back, windows);
}

void GuiOptionsPage::ColorsClicked() {
    const bool on = m_ui.chkColors->isChecked();
    Store(SettingKey::UseColor, on);
    m_ui.cmdForecolor->setEnabled(on);
    m_ui.cmdBackcolor->setEnabled(on);
    if (!on) {
        // The system's own button colours; the stored ones are kept for the next time.
        Paint(kButtonTextColor, kButtonFaceColor);
        return;
    }
    const qint64 back = ReadSettingNumber(SettingKey::Backcolor);
    const qint64 fore = ReadSettingNumber(SettingKey::Forecolor);
    // Two zeros mean that no colours were chosen, as they would give black on black; one zero is a
    // real colour. Text 0 on background 16777215 is painted as black on white.
    if (back != 0 || fore != 0) {
        Paint(fore, back);
    }
}

void GuiOptionsPage::ChooseColor(bool text) {
    const QString key = text ? SettingKey::Forecolor : SettingKey::Backcolor;
    const qint64 stored = ReadSettingNumber(key);
    // The dialog speaks 0x00RRGGBB; the stored form has red in the low byte.
    const std::optional<quint32> chosen =
        m_context.dialogs.color(ColorFromStored(stored).rgb() & 0xFFFFFFu);
    if (!chosen) {
        return;
    }
    // Back to the stored byte order: pure red, 0xFF0000 from the dialog, is stored as 255.
    const qint64 color = StoredFromColor(QColor(static_cast<QRgb>(*chosen)));
    ApplyColors(text, color, m_themed());
    WriteSetting(key, QString::number(color));
}

void GuiOptionsPage::ChooseIsoFolder() {
    const std::optional<QString> chosen =
        m_context.dialogs.folder(tr("Select PS2 Game ISO directory"), QString());
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    // Cuts the path at a NUL character if it has one; otherwise indexOf gives -1, for which left
    // returns the whole string.
    QString folder = QDir::toNativeSeparators(chosen->left(chosen->indexOf(QChar(0))));
    // The stored folder ends in exactly the separator it needs: "/games" becomes "/games/", while
    // "/" stays as it is.
    if (!folder.endsWith(QDir::separator())) {
        folder += QDir::separator();
    }
    WriteSetting(SettingKey::DefaultISO, folder);
    m_ui.txtDefaultISO->setText(folder);
}

void GuiOptionsPage::ChooseVerifyFolder() {
    const std::optional<QString> chosen = m_context.dialogs.folder(
        tr("Select the folder games are read back into"), ReadSetting(SettingKey::VerifyFolder));
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    WriteSetting(SettingKey::VerifyFolder, QDir::toNativeSeparators(*chosen));
    // Shows the value read back from the settings, as Load does.
    ShowVerifyFolder();
}

void GuiOptionsPage::ShowVerifyFolder() {
    m_ui.txtVerifyFolder->setText(ReadSetting(SettingKey::VerifyFolder));
}

// toggled is sent only when a box really changes, so a stored value that matches the box's present
// state runs no handler.
void GuiOptionsPage::Load() {
    m_ui.chkClosePS2->setChecked(StoredChecked(SettingKey::ClosePS2));
    m_ui.chkShutdownPC->setChecked(StoredChecked(SettingKey::TurnOffPC));
    // Should both be stored as 1, standby wins: checking it here runs StandbyClicked, which
    // unchecks "Shutdown PC" and so stores TurnOffPC as 0.
    m_ui.chkStandby->setChecked(StoredChecked(SettingKey::StandbyPC));
    m_ui.chkShutdownPS2->setChecked(StoredChecked(SettingKey::TurnOffPS2));
    m_ui.txtDefaultISO->setText(ReadSetting(SettingKey::DefaultISO));
    m_ui.txtApplicationData->setText(ReadSetting(SettingKey::ApplicationData));
    m_ui.chkStayOnTop->setChecked(StoredChecked(SettingKey::StayOnTop));
    m_ui.chkBalloonTips->setChecked(StoredChecked(SettingKey::BalloonTips));
    m_ui.chkClassicFont->setChecked(StoredChecked(SettingKey::ClassicFont));
    m_ui.chkVerifyInstalls->setChecked(StoredChecked(SettingKey::VerifyInstalls));
    ShowVerifyFolder();
    qint64 back = ReadSettingNumber(SettingKey::Backcolor);
    qint64 fore = ReadSettingNumber(SettingKey::Forecolor);
    m_ui.chkColors->setChecked(StoredChecked(SettingKey::UseColor));
    if (!m_ui.chkColors->isChecked()) {
        return;
    }
    // Needed when the box was checked before loading: no toggled came then, and ColorsClicked did
    // not enable the buttons.
    m_ui.cmdForecolor->setEnabled(true);
    m_ui.cmdBackcolor->setEnabled(true);
    // ColorsClicked paints nothing for two zeros, so the default pair is stored here and painted
    // below.
    if (back == 0 && fore == 0) {
        back = kButtonFaceColor;
        fore = kButtonTextColor;
        WriteSetting(SettingKey::Backcolor, QString::number(back));
        WriteSetting(SettingKey::Forecolor, QString::number(fore));
    }
    Paint(fore, back);
}

}  // namespace gantrel
