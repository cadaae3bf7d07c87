#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "base/BusyPointer.h"
#include "base/QtDialogService.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

// Looks at the modal dialog the service put up, then closes it.
void WhenADialogIsUp(std::function<void(QDialog&)> look) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        look(*dialog);
        dialog->reject();
    });
    poll->start(10);
}

const QString kMarkup = u"<b>10.0.0.1</b> <a href=\"x\">here</a>"_s;

}  // namespace

TEST(QtDialogServiceTest, AMessageShowsItsTextAsTypedWithTheNormalPointer) {
    QtDialogService dialogs;
    const BusyPointer busy;  // a command runs behind the message
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    Qt::CursorShape pointer = Qt::WaitCursor;
    WhenADialogIsUp([&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        format = box.textFormat();
        text = box.text();
        pointer = QApplication::overrideCursor()->shape();
    });
    dialogs.message({kMarkup, MessageIcon::Warning});
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text, kMarkup);
    EXPECT_EQ(pointer, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << "the busy one is back";
}

TEST(QtDialogServiceTest, AnInputBoxShowsItsPromptAsTyped) {
    QtDialogService dialogs;
    QList<Qt::TextFormat> formats;
    WhenADialogIsUp([&](QDialog& dialog) {
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            formats.append(label->textFormat());
        }
    });
    EXPECT_EQ(dialogs.input(kMarkup, u"Edit command"_s, u"poweroff 127.0.0.1"_s), std::nullopt);
    ASSERT_FALSE(formats.isEmpty());
    for (Qt::TextFormat format : formats) {
        EXPECT_EQ(format, Qt::PlainText);
    }
}
