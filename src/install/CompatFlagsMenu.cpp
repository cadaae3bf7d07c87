#include "install/CompatFlagsMenu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// How often the menu looks whether it must come back.
constexpr int kKeepUpIntervalMs = 10;

}  // namespace

CompatFlagsMenu::CompatFlagsMenu(QWidget* parent) : QMenu(u"compat"_s, parent) {
    setObjectName(u"mnuCompat"_s);
    //: The HD Loader compatibility flags, by their number (the number stays in front).
    const QStringList captions = {tr("1: Slow HDD Access"),   tr("2: No DVD9 Support"),
                                  tr("3: Kill HD Loader"),    tr("4: Date/time fix 2"),
                                  tr("5: Date/time fix 3"),   tr("6: No Network Support"),
                                  tr("7: Disable CzC Patch"), tr("8: Soul Calibur 2 / Suikoden V")};
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QAction* flag = addAction(captions[i]);
        flag->setObjectName(u"mnuFlags(%1)"_s.arg(i));
        flag->setCheckable(true);
        m_flags.append(flag);
    }
    addSeparator()->setObjectName(u"mnuBar"_s);
    m_done = addAction(tr("Done"));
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
