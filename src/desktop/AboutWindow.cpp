#include "desktop/AboutWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>

#include "base/PlainTextLabels.h"
#include "base/ProgramIcon.h"
#include "base/Topmost.h"
#include "base/WindowGeometry.h"
#include "exec/LocalWait.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Its designed size is that of its client area, so that nothing is cut off; its place on the
// screen is fixed, it is not centred over the main window.
constexpr int kWidthTwips = 4695;
constexpr int kHeightTwips = 2895;
constexpr int kLeftTwips = 5265;
constexpr int kTopTwips = 3540;

void SetColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = control.palette();
    colours.setColor(role, colour);
    control.setPalette(colours);
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_openUrl([](const QString& address) { QDesktopServices::openUrl(QUrl(address)); }) {
    m_ui.setupUi(this);
    setWindowIcon(ProgramIcon());
    setFont(DesignFont());
    ShowLabelsAsPlainText(*this);
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));

    // Its colours are its own and set on every control, so that no theme reaches them.
    QFont title = DesignFont();
    title.setPointSizeF(18);
    title.setBold(true);
    for (QLabel* label : {m_ui.Label1, m_ui.Label2}) {
        label->setFont(title);
        SetColour(*label, QPalette::WindowText, QColor(0x00, 0x40, 0x00));
    }
    SetColour(*m_ui.txtAbout, QPalette::Base, QColor(0x00, 0x00, 0x40));
    SetColour(*m_ui.txtAbout, QPalette::Text, Qt::white);
    QFont link = DesignFont();
    link.setUnderline(true);
    for (QLabel* label : {m_ui.lblTessaly, m_ui.lblThread}) {
        label->setFont(link);
        SetColour(*label, QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
        label->installEventFilter(this);
    }
    for (QLabel* label : {m_ui.Label4, m_ui.Label5}) {
        SetColour(*label, QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    }
}

AboutWindow::~AboutWindow() {
    // A typing under way returns at once and finds the window gone.
    StopTyping();
}

void AboutWindow::setToolInUse(const QString& path, const QString& versionLine) {
    QString tip = u"Recommended version of HDL_Dump to use."_s;
    if (!path.isEmpty()) {
        tip += u"\nIn use: "_s + path;
        if (!versionLine.isEmpty()) {
            tip += u'\n' + versionLine;
        }
    }
    m_ui.Label4->setToolTip(PlainTextTip(tip));
}

void AboutWindow::Open(const QString& mainCaption) {
    if (isVisible()) {
        return;
    }
    m_ui.Label2->setText(VersionFromCaption(mainCaption));
    m_ui.txtAbout->clear();
    // Made topmost while still hidden: new flags on a shown window hide and show it again.
    SetTopmost(*this);
    move(TwipsToPixels(kLeftTwips), TwipsToPixels(kTopTwips));
    show();
    raise();
    TypeCredits();
}

void AboutWindow::TypeCredits() {
    const QPointer<AboutWindow> alive(this);
    const quint64 run = ++m_typingRun;
    const QString credits = CreditsText();
    // The window stays live between characters; it can be closed, or even destroyed, during
    // any pause.
    LocalWait pause;
    LocalWait* const outer = m_wait;
    m_wait = &pause;
    m_typing = true;
    for (const QChar character : credits) {
        QCoreApplication::processEvents();
        if (alive.isNull()) {
            return;
        }
        if (run != m_typingRun) {
            break;
        }
        // The caret may have been put elsewhere by a click: the text always grows at its end.
        m_ui.txtAbout->moveCursor(QTextCursor::End);
        m_ui.txtAbout->insertPlainText(QString(character));
        m_ui.txtAbout->ensureCursorVisible();
        pause.waitForWake(kTypingDelayMs);
        if (alive.isNull()) {
            return;
        }
        if (run != m_typingRun) {
            break;
        }
    }
    m_wait = outer;
    m_typing = outer != nullptr;
}

void AboutWindow::StopTyping() {
    ++m_typingRun;
    if (m_typing && m_wait != nullptr) {
        m_wait->wake();
    }
}

QString AboutWindow::VersionFromCaption(const QString& caption) {
    const qsizetype blank = caption.indexOf(u" v"_s);
    if (blank < 0) {
        return {};
    }
    const qsizetype from = blank + 1;
    const qsizetype end = caption.indexOf(u' ', from);
    return caption.mid(from, end < 0 ? -1 : end - from);
}

QString AboutWindow::CreditsText() {
    return u"Thanks to everyone who contributed ideas and reported faults along the way. "
           u"Special thanks to Mira for her help with debugging, and to Tomasz for answering "
           u"my questions."_s;
}

QString AboutWindow::ProjectAddress() {
    return u"https://github.com/ps2homebrew/hdl-dump"_s;
}

// The program's documentation (a placeholder address of our project).
QString AboutWindow::DocumentationAddress() {
    return u"https://github.com/gantrel/gantrel#readme"_s;
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    StopTyping();
    QWidget::closeEvent(event);
}

void AboutWindow::hideEvent(QHideEvent* event) {
    // Only a window really put away stops the typing, not one minimised with the others.
    if (!isVisible()) {
        StopTyping();
    }
    QWidget::hideEvent(event);
}

// A link opens when the click on it is let go over it.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == m_ui.lblTessaly || watched == m_ui.lblThread)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QLabel*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (m_openUrl) {
                m_openUrl(watched == m_ui.lblTessaly ? ProjectAddress() : DocumentationAddress());
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace gantrel
