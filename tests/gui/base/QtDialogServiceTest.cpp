#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "base/BusyPointer.h"
#include "base/QtDialogService.h"
#include "base/Topmost.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

bool IsActive(QDialog& dialog) {
    return QApplication::activeWindow() == &dialog;
}

// Looks at the modal dialog the service put up once it is the active window and `ready` holds
// (or after some seconds, so that a fault fails the test rather than hangs it), then closes it
// unless the look did.
void WhenADialogIsUp(std::function<void(QDialog&)> look,
                     std::function<bool(QDialog&)> ready = IsActive) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, look, ready, tries] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || (++*tries < 500 && !(IsActive(*dialog) && ready(*dialog)))) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        look(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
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

namespace {

enum class Kind { Message, Question, Input, File, Files, Folder, Color };

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Message:
            return "message";
        case Kind::Question:
            return "question";
        case Kind::Input:
            return "input";
        case Kind::File:
            return "file";
        case Kind::Files:
            return "files";
        case Kind::Folder:
            return "folder";
        case Kind::Color:
            return "colour";
    }
    return "";
}

void Ask(QtDialogService& dialogs, Kind kind) {
    FileDialogRequest request;
    request.title = u"Restore TOC"_s;
    request.filter = u"TOC Files (*.toc)|*.toc|"_s;
    request.initialDirectory = QDir::tempPath();
    switch (kind) {
        case Kind::Message:
            dialogs.message({u"The install did not complete."_s, MessageIcon::Critical});
            break;
        case Kind::Question:
            dialogs.message({u"Delete?"_s, MessageIcon::Warning, MessageButtons::YesNo});
            break;
        case Kind::Input:
            dialogs.input(u"Command line"_s, u"Edit command"_s, u"poweroff 127.0.0.1"_s);
            break;
        case Kind::File:
            dialogs.file(request);
            break;
        case Kind::Files:
            dialogs.files(request);
            break;
        case Kind::Folder:
            dialogs.folder(u"Select PS2 Game ISO directory"_s, QDir::tempPath());
            break;
        case Kind::Color:
            dialogs.color(0x000080);
            break;
    }
}

// A window of the program, shown and active, kept on top or not.
void ShowActive(QWidget& window, bool onTop = false) {
    window.resize(300, 200);
    if (onTop) {
        SetTopmost(window);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// What a dialog was, seen while it was up.
struct Seen {
    bool up = false;
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    bool onTop = false;
    Qt::WindowModality modality = Qt::NonModal;
    bool qtsOwn = true;
};

Seen WhatIsShown(QtDialogService& dialogs, Kind kind) {
    Seen seen;
    WhenADialogIsUp([&](QDialog& dialog) {
        seen.up = IsActive(dialog);  // raised and active
        seen.parent = dialog.parentWidget();
        seen.transientParent =
            dialog.windowHandle() != nullptr ? dialog.windowHandle()->transientParent() : nullptr;
        seen.onTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.modality = dialog.windowModality();
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            seen.qtsOwn = files->testOption(QFileDialog::DontUseNativeDialog);
        } else if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) {
            seen.qtsOwn = colours->testOption(QColorDialog::DontUseNativeDialog);
        }
    });
    Ask(dialogs, kind);
    return seen;
}

constexpr Kind kKinds[] = {Kind::Message, Kind::Question, Kind::Input, Kind::File,
                           Kind::Files,   Kind::Folder,   Kind::Color};

}  // namespace

// Every dialog belongs to the active window: it is that window's modal dialog, above it, and
// kept on top with it when the window is kept on top of the others.
TEST(QtDialogServiceTest, EveryDialogStandsAboveTheActiveWindow) {
    for (const bool onTop : {true, false}) {
        QWidget window;
        ShowActive(window, onTop);
        QtDialogService dialogs;
        for (const Kind kind : kKinds) {
            SCOPED_TRACE(std::string(NameOf(kind)) + (onTop ? " over a window on top" : ""));
            const Seen seen = WhatIsShown(dialogs, kind);
            EXPECT_TRUE(seen.up);
            EXPECT_EQ(seen.parent, &window);
            EXPECT_EQ(seen.transientParent, window.windowHandle());
            EXPECT_EQ(seen.onTop, onTop);
            EXPECT_EQ(seen.modality, Qt::ApplicationModal);
            if (onTop) {
                EXPECT_TRUE(seen.qtsOwn) << "the desktop's own cannot be kept on top";
            }
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed";
        }
    }
}

// With no active window (the user is in another program), a dialog goes to the program's shown
// window that was active last, a minimised one passed over; with none shown, to the main window.
TEST(QtDialogServiceTest, WithoutAnActiveWindowADialogGoesToTheWindowActiveLast) {
    QWidget main;  // hidden, as in the tray
    QWidget first;
    QWidget second;
    QWidget last;
    QtDialogService dialogs;
    dialogs.SetMainWindow(&main);
    ShowActive(first);
    ShowActive(second, true);
    ShowActive(last);
    last.hide();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    for (const Kind kind : {Kind::Message, Kind::File}) {
        SCOPED_TRACE(NameOf(kind));
        const Seen seen = WhatIsShown(dialogs, kind);
        EXPECT_EQ(seen.parent, &second);
        EXPECT_TRUE(seen.onTop) << "the window it belongs to is kept on top";
    }
    // Each dialog was active while it was up; it is not a window to go to afterwards.
    EXPECT_EQ(dialogs.DialogOwner(), &second);

    second.showMinimized();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(WhatIsShown(dialogs, Kind::Message).parent, &first);

    first.hide();
    second.hide();
    const Seen seen = WhatIsShown(dialogs, Kind::Message);
    EXPECT_EQ(seen.parent, &main);
    EXPECT_FALSE(seen.onTop);
}

namespace {

// The names a file dialog of Qt's own lists in its folder, once it has listed something.
QStringList Listed(QDialog& dialog) {
    auto* view = dialog.findChild<QListView*>(u"listView"_s);
    if (view == nullptr || view->model() == nullptr) {
        return {};
    }
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
    }
    names.sort();
    return names;
}

}  // namespace

// The tool's list is a hidden file outside Windows: a dialog asked to show hidden files lists
// it, and it can be chosen; one that is not asked keeps hidden files out of sight.
TEST(QtDialogServiceTest, AFileDialogAskedForHiddenFilesListsThem) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"images"_s));
    for (const QString& name : {u".hdl_dump.list"_s, u".hdl_dump.conf"_s, u"game.iso"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtDialogService dialogs;
    FileDialogRequest request;
    request.filter = u"HDL_Dump Disk Database|.hdl_dump.list|"_s;
    request.initialDirectory = folder.path();
    request.mustExist = true;
    const auto listedSomething = [](QDialog& dialog) { return !Listed(dialog).isEmpty(); };

    QStringList listed;
    WhenADialogIsUp([&](QDialog& dialog) { listed = Listed(dialog); }, listedSomething);
    EXPECT_EQ(dialogs.file(request), std::nullopt);
    EXPECT_EQ(listed, QStringList{u"images"_s});

    request.showHidden = true;
    WhenADialogIsUp(
        [&](QDialog& dialog) {
            listed = Listed(dialog);
            // Clicked in the list, then opened, as the user does.
            auto* view = dialog.findChild<QListView*>(u"listView"_s);
            const QModelIndexList found =
                view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                                     u".hdl_dump.list"_s, 1, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(found[0]).center());
            dialog.accept();
        },
        listedSomething);
    EXPECT_EQ(dialogs.file(request), folder.filePath(u".hdl_dump.list"_s));
    EXPECT_EQ(listed, (QStringList{u".hdl_dump.list"_s, u"images"_s}));
}
