#include "app/ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include "base/WindowGeometry.h"
#include "base/WrappedLabels.h"

namespace gantrel {

ScreenFit::ScreenFit(QWidget& window, Ui::frmMain& ui, Ui::TargetFrame& target)
    : QObject(&window), m_window(window), m_ui(ui), m_target(target) {
    // The panels' frames keep their room while another one shows in their place, so that the
    // window keeps its size from panel to panel.
    for (QWidget* frame : {ui.fmMain, ui.fmNavigation, ui.fmInstall, ui.fmBrowse, ui.fmJob}) {
        QSizePolicy policy = frame->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        frame->setSizePolicy(policy);
    }
    LetWrappedLabelsAskTheirLines(*ui.upperPart);
    m_arrange = new QTimer(this);
    m_arrange->setSingleShot(true);
    m_arrange->setInterval(0);
    connect(m_arrange, &QTimer::timeout, this, &ScreenFit::ChooseArrangement);
    ui.upperPart->installEventFilter(this);
    ui.upperScroll->viewport()->installEventFilter(this);
    window.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window) {
        // Once every control has the new font or style, another arrangement may fit.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            m_arrange->start();
        }
        return false;
    }
    // What the panels need may have changed, or the width they have for wrapped texts.
    if ((watched == m_ui.upperPart && event->type() == QEvent::LayoutRequest) ||
        (watched == m_ui.upperScroll->viewport() && event->type() == QEvent::Resize)) {
        BoundUpperPart();
    }
    return false;
}

QSize ScreenFit::ScreenRoom() const {
    const QScreen* shown = m_window.screen();
    const QRect area = shown != nullptr ? shown->availableGeometry() : QRect(0, 0, 1024, 768);
    return area.size() - QSize(kFrameWidthPx, kFrameHeightPx);
}

void ScreenFit::setActivityShown(bool shown) {
    m_activityShown = shown;
    ChooseArrangement();  // the panels may have less height
}

void ScreenFit::SetArrangement(Arrangement arrangement) {
    if (arrangement == m_arrangement) {
        return;
    }
    m_arrangement = arrangement;
    const auto direction = [](bool stacked) {
        return stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    };
    const bool narrow = arrangement != Arrangement::Designed;
    const bool narrowest = arrangement == Arrangement::Narrowest;
    m_target.targetKindLayout->setDirection(direction(narrow));
    m_ui.navigationLayout->setDirection(direction(narrow));
    m_ui.Line1->setFrameShape(narrow ? QFrame::HLine : QFrame::VLine);
    m_target.targetDeviceLayout->setDirection(direction(narrowest));
    // One below the other, rows need less room between them than columns do.
    m_target.targetKindLayout->setSpacing(narrow ? 2 : -1);
    m_target.targetDeviceLayout->setSpacing(narrowest ? 3 : 5);
    m_ui.navigationLayout->setSpacing(narrow ? 2 : 6);
    // Narrow, the device frame and the navigation share what width there is with the panel
    // beside them, so that their texts need fewer lines.
    m_ui.upperLayout->setColumnStretch(0, narrow ? 1 : 0);
}

void ScreenFit::ChooseArrangement() {
    const QSize room = UpperPartRoom();
    const int bar = ScrollBarExtent();
    for (const Arrangement arrangement :
         {Arrangement::Designed, Arrangement::Narrow, Arrangement::Narrowest}) {
        SetArrangement(arrangement);
        // Where the panels must scroll up and down, their scroll bar takes width too.
        const QSize least = m_ui.upperPart->minimumSizeHint();
        if (least.width() + (least.height() > room.height() ? bar : 0) <= room.width()) {
            break;
        }
    }
    BoundUpperPart();
}

QSize ScreenFit::UpperPartRoom() const {
    const QMargins margins = m_ui.mainLayout->contentsMargins();
    QSize room =
        ScreenRoom() - QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (m_activityShown) {
        room.rheight() -= m_ui.fmOutput->minimumSizeHint().height() + m_ui.mainLayout->spacing();
    }
    return room.expandedTo(QSize(0, 0));
}

int ScreenFit::ScrollBarExtent() const {
    return m_window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_ui.upperScroll);
}

void ScreenFit::BoundUpperPart() {
    const QSize room = UpperPartRoom();
    const QSize least = m_ui.upperPart->minimumSizeHint();
    QSize bounded = least.boundedTo(room);
    // Scrolled one way, the part needs the room of that way's scroll bar too.
    const int bar = ScrollBarExtent();
    if (bounded.width() < least.width()) {
        bounded.setHeight(qMin(least.height() + bar, room.height()));
    }
    if (bounded.height() < least.height()) {
        bounded.setWidth(qMin(least.width() + bar, room.width()));
    }
    if (m_ui.upperScroll->minimumSize() != bounded) {
        m_ui.upperScroll->setMinimumSize(bounded);
    }
    const int tallest = m_activityShown ? bounded.height() : QWIDGETSIZE_MAX;
    if (m_ui.upperScroll->maximumHeight() != tallest) {
        m_ui.upperScroll->setMaximumHeight(tallest);
    }
    SizeUpperPart();
}

void ScreenFit::SizeUpperPart() {
    const QSize size =
        m_ui.upperScroll->viewport()->size().expandedTo(m_ui.upperPart->minimumSizeHint());
    if (m_ui.upperPart->size() != size) {
        m_ui.upperPart->resize(size);
    }
}

}  // namespace gantrel
