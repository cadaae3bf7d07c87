#pragma once

#include <QWidget>

#include "ui_StatusWindow.h"

namespace gantrel {

struct FeatureContext;

// The status window that accompanies every transfer: progress of the current job and of the
// whole run, time remaining, speed, the command being run, and what to do when all jobs are
// complete.
class StatusWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 6375;
    static constexpr int kHeightTwips = 2175;

    explicit StatusWindow(FeatureContext& context, QWidget* parent = nullptr);

    Ui::frmStatus& ui() { return m_ui; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FeatureContext& m_context;
    Ui::frmStatus m_ui;
};

}  // namespace gantrel
