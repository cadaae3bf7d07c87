#include "desktop/AboutWindow.h"

#include <QCloseEvent>

// Stub: the window comes next.
namespace gantrel {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
    m_ui.setupUi(this);
}
AboutWindow::~AboutWindow() = default;
void AboutWindow::Open(const QString&) {}
QString AboutWindow::VersionFromCaption(const QString&) {
    return {};
}
QString AboutWindow::CreditsText() {
    return {};
}
QString AboutWindow::ProjectAddress() {
    return {};
}
QString AboutWindow::DocumentationAddress() {
    return {};
}
void AboutWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
}
void AboutWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
}

}  // namespace gantrel
