#include "base/ProgramFont.h"

#include <QApplication>
#include <QWidget>

#include "base/Settings.h"
#include "base/WindowGeometry.h"

namespace gantrel {

namespace {

// Set on the windows and views that follow the choice.
constexpr char kFollowsWindowFont[] = "gantrelFollowsProgramFont";
constexpr char kFollowsOutputFont[] = "gantrelFollowsOutputFont";

void ApplyWindowFont(QWidget& window, bool classic) {
    // An empty font sets nothing: the window inherits the application's again, and follows it.
    window.setFont(classic ? DesignFont() : QFont());
}

// Without the classic font, only the face is the view's own: its size is its window's.
void ApplyOutputFont(QWidget& view, bool classic) {
    view.setFont(OutputFont(classic));
}

}  // namespace

bool ClassicFontChosen() {
    return ReadSettingNumber(SettingKey::ClassicFont) == 1;
}

void FollowProgramFont(QWidget& window) {
    window.setProperty(kFollowsWindowFont, true);
    ApplyWindowFont(window, ClassicFontChosen());
}

void FollowOutputFont(QWidget& view) {
    view.setProperty(kFollowsOutputFont, true);
    ApplyOutputFont(view, ClassicFontChosen());
}

void ApplyProgramFont() {
    const bool classic = ClassicFontChosen();
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->property(kFollowsWindowFont).toBool()) {
            ApplyWindowFont(*widget, classic);
        }
        if (widget->property(kFollowsOutputFont).toBool()) {
            ApplyOutputFont(*widget, classic);
        }
    }
}

}  // namespace gantrel
