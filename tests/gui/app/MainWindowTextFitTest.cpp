#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <functional>

#include "base/JobList.h"
#include "base/WindowGeometry.h"
#include "support/DesktopLooks.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/TextFit.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::ConsoleState;
using test::StandInGame;
using test::StandInState;

namespace {

QString Text(QSize size) {
    return QString::number(size.width()) + u" x "_s + QString::number(size.height());
}

// The main window in each of its states, under the looks of other desktops (and, where ctest
// runs this again, at the scale factors of high-density screens on a 1280 x 800 screen).
class MainWindowTextFitTest : public test::ProgramFixture {
protected:
    void SetUp() override {
        // A Linux build of the tool: the local disks are the system's, named by long paths,
        // and the "..." button names another one.
        StandInState world;
        world.setPlatform(u"linux"_s);
        world.addConsole(
            u"127.0.0.1"_s, 8192, ConsoleState::Up,
            {{.name = u"Ōkami"_s, .sizeKB = 4194304, .startup = u"SLUS_215.15"_s},
             {.name = u"Jak and Daxter - The Precursor Legacy"_s,
              .sizeKB = 1468416,
              .flags = u"+1+3"_s,
              .startup = u"SCUS_971.24"_s},
             {.name = u"Ico"_s, .type = u"CD"_s, .sizeKB = 655360, .startup = u"SCUS_971.13"_s},
             {.name = u"Ÿs: The Ark of Napishtim"_s,
              .sizeKB = 2254848,
              .startup = u"SLUS_211.97"_s}});
        disk = env.addBlockDevice(u"sdb"_s, 80 * 1000 * 1000 * 1000LL,
                                  u"WDC WD800JB-00JJ with a long model name"_s);
        world.addDisk(disk, 76293, true,
                      {{.name = u"Ōkami"_s, .sizeKB = 4194304, .startup = u"SLUS_215.15"_s}});
        world.save(env.statePath());
        start();
        // The window follows the application's font, as it follows the desktop's.
        main().setFont(QFont());
        for (const QString& name : {u"Ōkami"_s, u"Jak and Daxter - The Precursor Legacy"_s}) {
            context.jobs.AddJob({u"Install"_s, u"/home/user/games/a long folder name/game.iso"_s,
                                 u"127.0.0.1"_s, name, u"SLUS_215.15"_s, u"DVD-ROM"_s, u"+1+3"_s},
                                u"inject_dvd 127.0.0.1 x y"_s);
        }
    }

    // Every state of the window, each shown in turn; `check` looks at the window in it.
    void forEachState(const std::function<void(const QString& state)>& check) {
        ui().optInstall->click();
        targetUi().optLAN->click();
        targetUi().cmdAttach->click();
        check(u"Install panel, a console read"_s);
        installUi().txtGameName->setText(QString(70, u'Ō'));
        check(u"Install panel, a name the tool would cut"_s);
        installUi().txtGameName->clear();
        ui().optBrowse->click();
        check(u"Browse panel with games"_s);
        ui().chkOutput->click();
        check(u"Browse panel, activity view on"_s);
        ui().chkOutput->click();
        ui().optJobQueue->click();
        check(u"Job Queue with rows"_s);
        jobsUi().cmdControls->click();
        targetUi().optLocal->click();
        EXPECT_TRUE(targetUi().cmbHD->isVisible());
        check(u"Browse panel, a local disk with a long entry"_s);
        ui().optInstall->click();
        check(u"Install panel, a local disk"_s);
        targetUi().optLAN->click();
    }

    // Once the layouts have taken what changed.
    static void settle() {
        for (int pass = 0; pass < 3; ++pass) {
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    }

    QString disk;
};

}  // namespace

TEST_F(MainWindowTextFitTest, EveryTextShowsWholeInEveryStateAndLook) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    test::ForEachDesktopLook([&](const QString& look) {
        forEachState([&](const QString& state) {
            settle();
            const QString where = look + u", "_s + state;
            const QList<test::CutText> cuts = test::FindCutText(main());
            EXPECT_TRUE(cuts.isEmpty()) << qPrintable(where + u":\n"_s + test::Describe(cuts));
            // The window fits the screen, however small, and so does the least it can be made.
            const QSize least = OuterSizeForClient(main().minimumSize());
            const QSize outer = OuterSizeForClient(main().size());
            EXPECT_TRUE(least.width() <= screen.width() && least.height() <= screen.height())
                << qPrintable(where + u": at least "_s + Text(least) + u" on "_s + Text(screen));
            EXPECT_TRUE(outer.width() <= screen.width() && outer.height() <= screen.height())
                << qPrintable(where + u": "_s + Text(outer) + u" on "_s + Text(screen));
            // Where the screen has the room, nothing scrolls.
            if (least.width() < screen.width() && least.height() < screen.height()) {
                EXPECT_FALSE(ui().upperScroll->horizontalScrollBar()->isVisible() ||
                             ui().upperScroll->verticalScrollBar()->isVisible())
                    << qPrintable(where);
            }
        });
    });
}
