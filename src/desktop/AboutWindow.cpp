#include "desktop/AboutWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QtMath>

#include "base/AppPaths.h"
#include "base/CommonMessages.h"
#include "base/PlainTextLabels.h"
#include "base/ProgramFont.h"
#include "base/ProgramIcon.h"
#include "base/Topmost.h"
#include "base/WindowGeometry.h"
#include "base/WindowKeys.h"
#include "exec/LocalWait.h"
#include "exec/ToolGateway.h"
#include "exec/ToolInfo.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// Its designed size is that of its client area, the room it starts with; its place on the
// screen is fixed, it is not centred over the main window.
constexpr int kWidthTwips = 4695;
constexpr int kHeightTwips = 2895;
constexpr int kLeftTwips = 5265;
constexpr int kTopTwips = 3540;

// The title and the version are drawn at 18 points where the text is at 8.25, and so in
// proportion to any other font.
constexpr double kTitleScale = 18.0 / 8.25;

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
    ShowLabelsAsPlainText(*this);

    // Its colours are its own and set on every control, so that no theme reaches them; its
    // ground is the light one they were chosen for, on a dark desktop too.
    setPalette(QPalette(QColor(0xF0, 0xF0, 0xF0)));
    for (QLabel* label : {m_ui.Label1, m_ui.Label2}) {
        SetColour(*label, QPalette::WindowText, QColor(0x00, 0x40, 0x00));
    }
    SetColour(*m_ui.txtAbout, QPalette::Base, QColor(0x00, 0x00, 0x40));
    SetColour(*m_ui.txtAbout, QPalette::Text, Qt::white);
    // Underlined in the window's font, whichever it is.
    QFont link;
    link.setUnderline(true);
    for (QLabel* label : {m_ui.lblTessaly, m_ui.lblThread, m_ui.lblIssues}) {
        label->setFont(link);
        SetColour(*label, QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
        label->installEventFilter(this);
    }
    for (QLabel* label : {m_ui.Label4, m_ui.Label5}) {
        SetColour(*label, QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        label->setAccessibleDescription(label->toolTip());
    }
    m_ui.txtAbout->installEventFilter(this);
    HandleWindowKeys(*this, nullptr, [this] { close(); });
    FollowProgramFont(*this);
    ShowTitleFont();
    KeepFittedToContents(*this, QSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips)));
}

void AboutWindow::ShowTitleFont() {
    QFont title = font();
    title.setBold(true);
    if (title.pointSizeF() > 0) {
        title.setPointSizeF(title.pointSizeF() * kTitleScale);
    } else {
        title.setPixelSize(qRound(title.pixelSize() * kTitleScale));
    }
    for (QLabel* label : {m_ui.Label1, m_ui.Label2}) {
        label->setFont(title);
    }
}

// The credits box holds all of the credits without a scroll bar, at the width it has.
void AboutWindow::FitCreditsBox() {
    QPlainTextEdit& box = *m_ui.txtAbout;
    const QMargins frame = box.contentsMargins();
    const int margin = qCeil(box.document()->documentMargin());
    // The box's own size: its viewport is fitted to it only after the box has seen its resize.
    const int width = box.contentsRect().width() - 2 * margin;
    if (width <= 0) {
        return;
    }
    const QRect text =
        box.fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, CreditsText());
    box.setMinimumHeight(text.height() + 2 * margin + frame.top() + frame.bottom() + 2);
}

AboutWindow::~AboutWindow() {
    // A typing under way returns at once and finds the window gone.
    StopTyping();
}

void AboutWindow::ShowToolInUse(const ToolInfo& tool) {
    m_toolPending = false;
    m_ui.Label4->setText(ToolNameAndVersion(tool));
    QString tip;
    if (!tool.found()) {
        tip = ToolNotFoundMessage();
    } else {
        tip = tr("In use: %1").arg(QDir::toNativeSeparators(tool.path));
        if (tool.usage && !tool.usage->versionLine.isEmpty()) {
            tip += u'\n' + tool.usage->versionLine;
        }
    }
    m_ui.Label4->setToolTip(PlainTextTip(tip));
    m_ui.Label4->setAccessibleDescription(tip);
}

void AboutWindow::NameToolInUse() {
    if (m_gateway == nullptr) {
        return;
    }
    const QString path = ToolPath();
    if (m_gateway->toolInfo().describes(path)) {
        ShowToolInUse(m_gateway->toolInfo());
        return;
    }
    // Read as the gateway reads it for a command: never while another command runs.
    ToolSession session = m_gateway->Begin();
    if (!session) {
        m_toolPending = true;
        m_ui.Label4->setText(ToolFileName());
        const QString tip = tr("Its version is read once the command running now has ended.");
        m_ui.Label4->setToolTip(PlainTextTip(tip));
        m_ui.Label4->setAccessibleDescription(tip);
        return;
    }
    const ToolInfo tool = session.ToolInUse();
    ShowToolInUse(tool);
}

void AboutWindow::Open(const QString& mainCaption, ToolGateway* gateway) {
    if (isVisible()) {
        return;
    }
    if (gateway != m_gateway && gateway != nullptr) {
        m_gateway = gateway;
        // Named from the event loop, once the handler that held the tool has let it go.
        connect(gateway, &ToolGateway::busyChanged, this, [this](bool busy) {
            if (!busy && m_toolPending) {
                QTimer::singleShot(0, this, [this] {
                    if (m_toolPending && isVisible()) {
                        NameToolInUse();
                    }
                });
            }
        });
    }
    m_ui.Label2->setText(VersionFromCaption(mainCaption));
    m_ui.txtAbout->clear();
    // Made topmost while still hidden: new flags on a shown window hide and show it again.
    SetTopmost(*this);
    move(TwipsToPixels(kLeftTwips), TwipsToPixels(kTopTwips));
    show();
    raise();
    if (gateway != nullptr) {
        // The tool may take a moment to answer; the window stays live meanwhile, and may be
        // closed or even destroyed.
        const QPointer<AboutWindow> alive(this);
        NameToolInUse();
        if (alive.isNull() || !isVisible()) {
            return;
        }
    }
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
    return tr(
        "Thanks to everyone who contributed ideas and reported faults along the way. "
        "Special thanks to Mira for her help with debugging, and to Tomasz for answering "
        "my questions.");
}

QString AboutWindow::ProjectAddress() {
    return u"https://github.com/ps2homebrew/hdl-dump"_s;
}

// The program's documentation (a placeholder address of our project).
QString AboutWindow::DocumentationAddress() {
    return u"https://github.com/gantrel/gantrel#readme"_s;
}

// Where faults are reported and wishes made.
QString AboutWindow::IssuesAddress() {
    return u"https://github.com/gantrel/gantrel/issues"_s;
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

void AboutWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        ShowTitleFont();
        FitCreditsBox();
    }
    QWidget::changeEvent(event);
}

void AboutWindow::OpenLink(const QObject* label) {
    if (!m_openUrl) {
        return;
    }
    if (label == m_ui.lblTessaly) {
        m_openUrl(ProjectAddress());
    } else if (label == m_ui.lblIssues) {
        m_openUrl(IssuesAddress());
    } else {
        m_openUrl(DocumentationAddress());
    }
}

// A link opens when the click on it is let go over it, or with Enter or Space while it has the
// focus, which a frame around it shows.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui.txtAbout && event->type() == QEvent::Resize) {
        FitCreditsBox();
        return false;
    }
    if (watched != m_ui.lblTessaly && watched != m_ui.lblThread && watched != m_ui.lblIssues) {
        return QWidget::eventFilter(watched, event);
    }
    auto* label = static_cast<QLabel*>(watched);
    switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                label->rect().contains(mouse->position().toPoint())) {
                OpenLink(label);
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                OpenLink(label);
                return true;
            }
            break;
        }
        case QEvent::Paint:
            if (label->hasFocus()) {
                // The label as it draws itself, and the focus frame over it.
                static_cast<QObject*>(label)->event(event);
                QPainter painter(label);
                QStyleOptionFocusRect option;
                option.initFrom(label);
                option.backgroundColor = label->palette().color(QPalette::Window);
                label->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, label);
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace gantrel
