#include "install/CompatFlagsMenu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

const QStringList kFlagCaptions = {u"1: Slow HDD Access"_s,   u"2: No DVD9 Support"_s,
                                   u"3: Kill HD Loader"_s,    u"4: Date/time fix 2"_s,
                                   u"5: Date/time fix 3"_s,   u"6: No Network Support"_s,
                                   u"7: Disable CzC Patch"_s, u"8: Soul Calibur 2 / Suikoden V"_s};

// How often the menu looks whether it must come back.
constexpr int kKeepUpIntervalMs = 10;

}  // namespace

CompatFlagsMenu::CompatFlagsMenu(QWidget* parent) : QMenu(u"compat"_s, parent) {
    setObjectName(u"mnuCompat"_s);
    for (qsizetype i = 0; i < kFlagCaptions.size(); ++i) {
        QAction* flag = addAction(kFlagCaptions[i]);
        flag->setObjectName(u"mnuFlags(%1)"_s.arg(i));
        flag->setCheckable(true);
        m_flags.append(flag);
    }
    addSeparator()->setObjectName(u"mnuBar"_s);
    m_done = addAction(u"Done"_s);
    m_done->setObjectName(u"mnuDone"_s);

    m_keepUp = new QTimer(this);
    m_keepUp->setObjectName(u"tmrCompat"_s);
    m_keepUp->setInterval(kKeepUpIntervalMs);
    connect(m_keepUp, &QTimer::timeout, this, &CompatFlagsMenu::KeepUp);
    connect(m_done, &QAction::triggered, m_keepUp, &QTimer::stop);
}

void CompatFlagsMenu::OpenAt(const QPoint& place) {
    m_place = place;
    m_keepUp->start();
    popup(m_place);
}

void CompatFlagsMenu::KeepUp() {
    if (!isVisible()) {
        popup(m_place);
    }
}

// A flag chosen is toggled and the menu stays; any other entry ("Done") closes it as usual.
void CompatFlagsMenu::mouseReleaseEvent(QMouseEvent* event) {
    QAction* action = actionAt(event->position().toPoint());
    if (action != nullptr && action->isCheckable() && action->isEnabled()) {
        action->trigger();
        return;
    }
    QMenu::mouseReleaseEvent(event);
}

void CompatFlagsMenu::keyPressEvent(QKeyEvent* event) {
    // Escape ends the choice as "Done" does: the menu closes and stays closed.
    if (event->key() == Qt::Key_Escape) {
        m_done->trigger();
        close();
        return;
    }
    QAction* action = activeAction();
    const bool choose = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                        event->key() == Qt::Key_Space;
    if (choose && action != nullptr && action->isCheckable() && action->isEnabled()) {
        action->trigger();
        return;
    }
    QMenu::keyPressEvent(event);
}

QString CompatFlagsMenu::FlagsArgument() const {
    QString argument;
    for (qsizetype i = 0; i < m_flags.size(); ++i) {
        if (m_flags[i]->isChecked()) {
            argument += u'+' + QString::number(i + 1);
        }
    }
    return argument;
}

void CompatFlagsMenu::ClearFlags() {
    for (QAction* flag : m_flags) {
        flag->setChecked(false);
    }
}

}  // namespace gantrel
