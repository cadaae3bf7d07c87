#include "support/TextFit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include "support/WindowChecks.h"

using namespace Qt::StringLiterals;

namespace gantrel::test {

namespace {

QString Sizes(QSize needed, QSize given) {
    return u"needs %1 x %2 px, has %3 x %4"_s.arg(needed.width())
        .arg(needed.height())
        .arg(given.width())
        .arg(given.height());
}

// What a text drawn with its mnemonic takes, every line of it.
QSize TextSize(const QFontMetrics& metrics, const QString& text) {
    return metrics.size(Qt::TextShowMnemonic, text);
}

void Check(QList<CutText>& cuts, const QWidget& widget, const QString& text, QSize needed,
           QSize given) {
    if (needed.width() > given.width() || needed.height() > given.height()) {
        cuts.append({NameOf(widget), text, Sizes(needed, given)});
    }
}

void CheckLabel(QList<CutText>& cuts, const QLabel& label) {
    if (label.text().isEmpty()) {
        return;
    }
    QRect area = label.contentsRect();
    const int margin = label.margin() + qMax(0, label.indent());
    area.adjust(margin, label.margin(), -margin, -label.margin());
    QSize needed = TextSize(label.fontMetrics(), label.text());
    if (label.wordWrap()) {
        // Wrapped text may take any width; the lines must all be there. The height a label asks
        // for holds its frame as well as its margin.
        const QMargins frame = label.contentsMargins();
        needed = QSize(qMin(needed.width(), area.width()), label.heightForWidth(label.width()));
        needed.setHeight(needed.height() - 2 * label.margin() - frame.top() - frame.bottom());
    }
    Check(cuts, label, label.text(), needed, area.size());
}

// The text area a button draws in, as its style computes it.
void CheckButton(QList<CutText>& cuts, const QAbstractButton& button) {
    if (button.text().isEmpty()) {
        return;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    }
    const QRect area = button.style()->subElementRect(contents, &option, &button);
    QSize needed = TextSize(button.fontMetrics(), button.text());
    if (!button.icon().isNull()) {
        needed.rwidth() += button.iconSize().width() + 4;
    }
    if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->menu()) {
        needed.rwidth() +=
            button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    }
    Check(cuts, button, button.text(), needed, area.size());
}

void CheckToolButton(QList<CutText>& cuts, const QToolButton& button) {
    if (button.text().isEmpty()) {
        return;
    }
    const QSize hint = button.sizeHint();
    // A tool button draws its text in what its hint asks for beyond a few pixels of frame.
    Check(cuts, button, button.text(), hint - QSize(4, 4), button.size());
}

void CheckGroupBox(QList<CutText>& cuts, const QGroupBox& box) {
    if (box.title().isEmpty()) {
        return;
    }
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    QSize needed = TextSize(box.fontMetrics(), box.title());
    // Some styles (Fusion) make the label as wide as the title's glyphs, not as its advance:
    // a title whose last glyph ends before its advance is whole when its glyphs are.
    const QRect glyphs = box.fontMetrics().boundingRect(box.title());
    needed.setWidth(qMin(needed.width(), qMax(0, glyphs.right() + 1)));
    // The title is drawn in its label rectangle, which must lie within the box.
    const QRect shown = label.intersected(box.rect());
    Check(cuts, box, box.title(), needed, shown.size());
}

void CheckTabs(QList<CutText>& cuts, const QTabBar& tabs) {
    const int space = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
    for (int i = 0; i < tabs.count(); ++i) {
        const QSize needed = TextSize(tabs.fontMetrics(), tabs.tabText(i)) + QSize(space / 2, 0);
        Check(cuts, tabs, tabs.tabText(i), needed, tabs.tabRect(i).size());
    }
}

void CheckHeader(QList<CutText>& cuts, const QHeaderView& header) {
    if (!header.isVisibleTo(header.window()) || header.model() == nullptr) {
        return;
    }
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section)) {
            continue;
        }
        const QString text =
            header.model()->headerData(section, header.orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty()) {
            continue;
        }
        const QSize needed = TextSize(header.fontMetrics(), text) + QSize(2 * margin, 0);
        // The last section of a list that stretches it has whatever room is left.
        const bool stretched = header.stretchLastSection() && section == header.count() - 1;
        const int width = stretched
                              ? qMax(header.sectionSize(section),
                                     header.viewport()->width() - header.sectionPosition(section))
                              : header.sectionSize(section);
        Check(cuts, header, text, needed, QSize(width, header.height()));
    }
}

// A row must be as high as its text: too low, accents and descenders are cut.
void CheckRows(QList<CutText>& cuts, const QAbstractItemView& view) {
    if (view.model() == nullptr || view.model()->rowCount() == 0) {
        return;
    }
    const QModelIndex first = view.model()->index(0, 0);
    const QString text = first.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(view.font());
    Check(cuts, view, text, QSize(0, metrics.height()), QSize(0, view.visualRect(first).height()));
}

// Line edits and drop-down lists show one line of text: they must be as high as it.
void CheckOneLine(QList<CutText>& cuts, const QWidget& widget, const QString& text) {
    const QSize least = widget.minimumSizeHint();
    Check(cuts, widget, text, QSize(0, least.height()), QSize(0, widget.height()));
}

}  // namespace

QList<CutText> FindCutText(const QWidget& window) {
    QList<CutText> cuts;
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            CheckLabel(cuts, *label);
        } else if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
            CheckToolButton(cuts, *tool);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            CheckButton(cuts, *button);
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            CheckGroupBox(cuts, *box);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            CheckTabs(cuts, *tabs);
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            CheckHeader(cuts, *header);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            CheckOneLine(cuts, *edit, edit->text());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            CheckOneLine(cuts, *combo, combo->currentText());
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
            view != nullptr && qobject_cast<const QHeaderView*>(widget) == nullptr) {
            CheckRows(cuts, *view);
        }
    }
    return cuts;
}

QString Describe(const QList<CutText>& cuts) {
    QString text;
    for (const CutText& cut : cuts) {
        text += cut.widget + u": \""_s + cut.text + u"\" "_s + cut.why + u'\n';
    }
    return text;
}

}  // namespace gantrel::test
