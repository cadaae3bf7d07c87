// Makes the screenshots of docs/screenshots from the real windows, offscreen, with the
// stand-in in the tool's place:
//
//     gantrel_screenshots <folder>
//
// (GANTREL_DESKTOP_FONT_POINTS=14 gives the windows a desktop font of that size.)
//
// main-window.png      the main window with the activity view, after a refresh of a console
// browse-after-refresh.png  the Browse panel with the console's games
// local-disks.png      the local target with a Linux build of the tool: three disks listed
//                      from the system (two PS2 disks, one the user may not open)
// local-disk-list.png  the list of those disks, opened
// install-panel.png    the install panel with a game's details read from its image, and the
//                      compatibility flags popup open
// status-window.png    the status window in the middle of an Install Now
// status-stalled.png   the status window asking whether to keep waiting for a console that
//                      stopped answering
// status-stopping.png  the status window while a cancelled tool will not stop, offering End Now
// job-queue.png        the Job Queue panel after a run: installs, a copy to the PC and a dump,
//                      one of them refused by the tool for want of space
// settings-hdl-dump.png, settings-gui.png, settings-tools.png
//                      the three tabs of the Settings & Tools window; with -themed, the same
//                      under a colour theme, and main-window-themed.png
// batch-add.png        the Job Queue panel after a folder of images was added at once
// name-limit.png       the install panel with a name the tool would cut, its count in red
// dark.png             the Browse panel and the activity view under a dark desktop palette
// browse-wide.png      the main window made larger: the game list takes the room, and a title
//                      still cut shows itself in a tip
// about.png, about-themed.png  the About window, which keeps its colours under a theme

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QHelpEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <functional>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "base/Settings.h"
#include "desktop/AboutWindow.h"
#include "games/GameListPanel.h"
#include "install/CompatFlagsMenu.h"
#include "install/InstallPanel.h"
#include "jobs/JobQueuePanel.h"
#include "jobs/StatusWindow.h"
#include "platform/BlockDevices.h"
#include "platform/SystemPower.h"
#include "settings/SettingsWindow.h"
#include "support/GameListRows.h"
#include "support/ScriptedDialogService.h"
#include "support/StandIn.h"
#include "app/Translations.h"
#include "support/StartedProgram.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"
#include "target/TargetPanel.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

bool Save(const QPixmap& shot, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// As a user sees it: once the layouts have caught up with what the scene changed.
bool Save(QWidget& widget, const QString& folder, const QString& name) {
    test::Settle();
    return Save(widget.grab(), folder, name);
}

// The stand-in's usual world, and what else a scene wants in its folder before the start.
std::function<void(test::TestEnvironment&)> DefaultWorld(
    const std::function<void(test::StandInState&)>& change = {}) {
    return [change](test::TestEnvironment& env) {
        test::StandInState world = test::StandInState::Default();
        if (change) {
            change(world);
        }
        world.save(env.statePath());
    };
}

const test::StandInDisc kColossus = {
    .startup = u"SCUS_974.72"_s, .label = u"SHADOW OF THE COLOSSUS"_s, .sizeKB = 2516992};

bool ConsoleScenes(const QString& folder) {
    test::StartedProgram program([](test::TestEnvironment& env) {
        WriteSetting(SettingKey::ViewOutput, u"1"_s);
        DefaultWorld()(env);
    });
    MainWindow& main = program.main();
    main.targetPanel().ui().cmdAttach->click();
    bool saved = Save(main, folder, u"main-window.png"_s);
    main.ui().optBrowse->click();
    return Save(main, folder, u"browse-after-refresh.png"_s) && saved;
}

bool LocalScenes(const QString& folder) {
    test::StartedProgram program([](test::TestEnvironment& env) {
        env.addBlockDevice(u"sdb"_s, 80'026'361'856LL, u"WDC WD800JB-00JJ"_s);
        env.addBlockDevice(u"sdc"_s, 500'107'862'016LL, u"Samsung SSD 860"_s);
        env.addBlockDevice(u"sdd"_s, 250'059'350'016LL, u"ST3250310AS"_s);
        // The devices as the system names them; only the stand-in is ever given them.
        platform::SetDeviceTreeForTesting(env.dir() + u"sys"_s, u"/dev"_s, env.dir() + u"proc"_s);
        test::StandInState world;
        world.setGeneration(u"0.9.2"_s).setPlatform(u"linux"_s);
        world.addDisk(u"/dev/sdb"_s, 76319, true,
                      test::StandInState::Default().console(u"127.0.0.1"_s)->games);
        world.addDisk(u"/dev/sdc"_s, 476940, true);
        world.addDisk(u"/dev/sdd"_s, 238475, true);
        world.disks.last().denied = true;
        world.save(env.statePath());
    });
    MainWindow& main = program.main();
    main.ui().optBrowse->click();
    main.targetPanel().ui().optLocal->click();
    main.targetPanel().ui().cmdAttach->click();
    bool saved = Save(main, folder, u"local-disks.png"_s);
    QComboBox& disks = *main.targetPanel().ui().cmbHD;
    disks.showPopup();
    saved = Save(*disks.view()->window(), folder, u"local-disk-list.png"_s) && saved;
    disks.hidePopup();
    return saved;
}

bool InstallScene(const QString& folder) {
    const QString image = u"/home/user/Games/Shadow of the Colossus.iso"_s;
    test::StartedProgram program(
        DefaultWorld([&](test::StandInState& world) { world.addImage(image, kColossus); }));
    MainWindow& main = program.main();
    main.targetPanel().ui().cmdAttach->click();
    program.dialogs.answerFile(image);
    main.installPanel().ui().cmdISO->click();
    CompatFlagsMenu& flags = main.installPanel().compatMenu();
    main.installPanel().ui().cmdCompat->click();
    flags.flags()[0]->setChecked(true);
    flags.flags()[2]->setChecked(true);
    flags.setActiveAction(flags.flags()[2]);
    // The window with the popup drawn where it opened, beyond the window's edge if need be.
    const QPixmap window = main.grab();
    const QPixmap popup = flags.grab();
    const QPoint at = main.mapFromGlobal(flags.pos());
    QPixmap shot(qMax(window.width(), at.x() + popup.width()),
                 qMax(window.height(), at.y() + popup.height()));
    shot.fill(Qt::transparent);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, window);
    painter.drawPixmap(at, popup);
    painter.end();
    flags.done()->trigger();
    return Save(shot, folder, u"install-panel.png"_s);
}

bool StatusScene(const QString& folder) {
    const QString image = u"/home/user/Games/Shadow of the Colossus.iso"_s;
    test::StartedProgram program(DefaultWorld([&](test::StandInState& world) {
        world.addImage(image, kColossus);
        world.setProgress(
            {.reportsPerSecond = 50, .durationMs = 20000, .flushIntervalMs = 100, .timeScale = 30});
    }));
    MainWindow& main = program.main();
    main.targetPanel().ui().cmdAttach->click();
    program.dialogs.answerFile(image);
    main.installPanel().ui().cmdISO->click();
    StatusWindow& status = main.statusWindow();
    bool saved = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &status, [&] {
        if (status.ui().prgCurrent->value() >= 37 &&
            status.ui().lblSpeed->text() != u"Speed: n/a"_s) {
            poll.stop();
            saved = Save(status, folder, u"status-window.png"_s);
            status.ui().cmdStop->click();
        }
    });
    poll.start(20);
    main.installPanel().ui().cmdInstall->click();
    return saved;
}

bool StalledScene(const QString& folder) {
    const QString image = u"/home/user/Games/Shadow of the Colossus.iso"_s;
    test::StartedProgram program(DefaultWorld([&](test::StandInState& world) {
        world.addImage(image, kColossus);
        // The console takes the first part and then never answers; the tool, waiting on it,
        // does not heed Ctrl+C.
        world.addScript({.verb = u"inject_dvd"_s,
                         .out = " 37%, 4 min, 10 sec remaining, 6.12 MB/sec         \r",
                         .hang = true,
                         .ignoreInterrupt = true});
    }));
    MainWindow& main = program.main();
    main.gateway().setStallMs(500);
    main.gateway().setStopGraceMs(500);
    main.targetPanel().ui().cmdAttach->click();
    program.dialogs.answerFile(image);
    main.installPanel().ui().cmdISO->click();
    StatusWindow& status = main.statusWindow();
    bool stalled = false;
    bool stopping = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &status, [&] {
        if (!stalled && status.ui().fmStalled->isVisible()) {
            stalled = Save(status, folder, u"status-stalled.png"_s);
            status.ui().cmdStopStalled->click();
        } else if (stalled && !stopping && status.ui().cmdEndNow->isVisible()) {
            poll.stop();
            stopping = Save(status, folder, u"status-stopping.png"_s);
            status.ui().cmdEndNow->click();
        }
    });
    poll.start(20);
    main.installPanel().ui().cmdInstall->click();
    return stalled && stopping;
}

bool JobQueueScene(const QString& folder) {
    const QString image = u"/home/user/Games/Okami.iso"_s;
    test::StartedProgram program(DefaultWorld([&](test::StandInState& world) {
        world.addImage(image,
                       {.startup = u"SLUS_215.15"_s, .label = u"OKAMI"_s, .sizeKB = 1048576});
        world.addImage(u"/home/user/Games/Big.iso"_s,
                       {.startup = u"SLUS_999.99"_s, .label = u"TOO BIG"_s, .sizeKB = 8000000});
        world.setProgress({.reportsPerSecond = 50, .durationMs = 200, .flushIntervalMs = 50});
    }));
    MainWindow& main = program.main();
    test::ScriptedDialogService& dialogs = program.dialogs;
    main.targetPanel().ui().cmdAttach->click();
    Ui::InstallFrame& install = main.installPanel().ui();
    for (const QString& file : {image, u"/home/user/Games/Big.iso"_s}) {
        dialogs.answerFile(file);
        install.cmdISO->click();
        install.cmdAddGame->click();
    }
    main.ui().optBrowse->click();
    test::MakeCurrentRow(*main.gameListPanel().ui().lstHD, 1);
    dialogs.answerFile(program.env.dir() + u"Ico.iso"_s);
    main.gameListPanel().ui().cmdBackupPC->click();
    main.ui().optInstall->click();
    install.optOptical->click();
    install.cmbOptical->setCurrentIndex(0);
    dialogs.answerFile(program.env.dir() + u"Jak and Daxter.iso"_s);
    install.cmdMakeISO->click();
    main.ui().optJobQueue->click();
    main.jobQueuePanel().ui().cmdStart->click();
    main.jobQueuePanel().ui().lstJob->clearSelection();
    return Save(main, folder, u"job-queue.png"_s);
}

bool BatchScene(const QString& folder) {
    const struct {
        QString file;
        QString startup;
        QString label;
    } games[] = {
        {u"Okami.iso"_s, u"SLUS_215.15"_s, u"OKAMI"_s},
        {u"Ico.iso"_s, u"SCUS_971.13"_s, u"ICO"_s},
        {u"Beyond Good & Evil.iso"_s, u"SLUS_208.63"_s, u"BEYOND GOOD AND EVIL"_s},
        {u"Katamari Damacy.iso"_s, u"SLUS_210.08"_s, u"KATAMARI DAMACY"_s},
        {u"Psychonauts.iso"_s, u"SLUS_211.20"_s, u"PSYCHONAUTS"_s},
        {u"Rez.iso"_s, u"SLUS_201.16"_s, u"REZ"_s},
    };
    QStringList images;
    for (const auto& game : games) {
        images.append(u"/home/user/Games/"_s + game.file);
    }
    test::StartedProgram program(DefaultWorld([&](test::StandInState& world) {
        for (qsizetype i = 0; i < images.size(); ++i) {
            world.addImage(
                images[i],
                {.startup = games[i].startup, .label = games[i].label, .sizeKB = 1048576});
        }
    }));
    MainWindow& main = program.main();
    main.targetPanel().ui().cmdAttach->click();
    main.installPanel().QueueImages(images);
    main.ui().optJobQueue->click();
    main.jobQueuePanel().ui().lstJob->clearSelection();
    return Save(main, folder, u"batch-add.png"_s);
}

bool NameLimitScene(const QString& folder) {
    test::StartedProgram program(DefaultWorld());
    MainWindow& main = program.main();
    main.targetPanel().ui().cmdAttach->click();
    Ui::InstallFrame& install = main.installPanel().ui();
    install.txtGameName->setText(
        u"Ōkami – 大神 (Capcom, Clover Studio) Director's Edition, Disc 1"_s);
    install.txtGameStartup->setText(u"SLUS_215.15"_s);
    return Save(main, folder, u"name-limit.png"_s);
}

// A dark palette such as a dark desktop gives the program.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2d));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
    dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7e, 0xd6));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3e));
    dark.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    return dark;
}

bool DarkScene(const QString& folder) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    bool saved = false;
    {
        test::StartedProgram program([](test::TestEnvironment& env) {
            WriteSetting(SettingKey::ViewOutput, u"1"_s);
            DefaultWorld()(env);
        });
        MainWindow& main = program.main();
        main.targetPanel().ui().cmdAttach->click();
        main.ui().optBrowse->click();
        test::MakeCurrentRow(*main.gameListPanel().ui().lstHD, 1);
        saved = Save(main, folder, u"dark.png"_s);
    }
    QApplication::setPalette(before);
    return saved;
}

bool WideScene(const QString& folder) {
    test::StartedProgram program(DefaultWorld([](test::StandInState& world) {
        world.console(u"127.0.0.1"_s)
            ->games.append({.name = u"Final Fantasy XII - The Zodiac Age International Edition"_s,
                            .sizeKB = 2897152,
                            .startup = u"SLPM_666.84"_s});
    }));
    MainWindow& main = program.main();
    main.targetPanel().ui().cmdAttach->click();
    main.ui().optBrowse->click();
    main.resize(main.size() + QSize(240, 120));
    QTreeView& games = *main.gameListPanel().ui().lstHD;
    games.setColumnWidth(0, games.columnWidth(0) + 150);
    const int longest = test::GameRowCount(games) - 1;
    test::MakeCurrentRow(games, longest);
    // The tip the pointer resting on the cut title shows, drawn where it would stand.
    const QRect cell = test::GameCellRect(games, longest);
    const QPoint at(cell.left() + 40, cell.center().y());
    QHelpEvent help(QEvent::ToolTip, at, games.viewport()->mapToGlobal(at));
    QApplication::sendEvent(games.viewport(), &help);
    QPixmap shot = main.grab();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("QTipLabel")) {
            QPainter painter(&shot);
            painter.drawPixmap(main.mapFromGlobal(top->pos()), top->grab());
        }
    }
    return Save(shot, folder, u"browse-wide.png"_s);
}

bool SettingsScenes(const QString& folder, bool themed) {
    const QString suffix = themed ? u"-themed.png"_s : u".png"_s;
    test::StartedProgram program([themed](test::TestEnvironment& env) {
        if (themed) {
            WriteSetting(SettingKey::UseColor, u"1"_s);
            WriteSetting(SettingKey::Backcolor, QString::number(0x503020));  // dark blue
            WriteSetting(SettingKey::Forecolor, QString::number(0xF0F0F0));
        }
        QFile conf(env.homePath() + u"/.hdl_dump.conf"_s);
        if (conf.open(QIODevice::WriteOnly)) {
            conf.write(
                "\"auto_throttle\" = \"0\"\n\"disc_database_file\" = "
                "\"/home/user/.hdl_dump.list\"\n\"target_kbps\" = \"2300\"\n");
        }
        DefaultWorld()(env);
    });
    MainWindow& main = program.main();
    ProgramWindows& windows = program.windows;
    main.targetPanel().ui().cmdAttach->click();
    bool saved = !themed || Save(main, folder, u"main-window-themed.png"_s);
    main.OpenSettings();
    SettingsWindow& settings = *windows.settings;
    const QString pages[] = {u"settings-hdl-dump"_s, u"settings-gui"_s, u"settings-tools"_s};
    for (int tab = 0; tab < 3; ++tab) {
        settings.ui().TabStrip->setCurrentIndex(tab);
        if (tab == 2) {
            settings.ui().cmdRefresh->click();
        }
        saved = Save(settings, folder, pages[tab] + suffix) && saved;
    }
    settings.hide();
    main.aboutWindow().setUrlOpener([](const QString&) {});
    main.ui().cmdAbout->click();
    saved = Save(main.aboutWindow(), folder, (themed ? u"about-themed.png"_s : u"about.png"_s)) &&
            saved;
    main.aboutWindow().close();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A desktop whose font is larger than the platform's: its size in points.
    if (const double points = qEnvironmentVariableIntValue("GANTREL_DESKTOP_FONT_POINTS");
        points > 0) {
        QFont desktop = QApplication::font();
        desktop.setPointSizeF(points);
        QApplication::setFont(desktop);
    }
    // The windows in another language than English: "de", "es".
    if (const QString language = qEnvironmentVariable("GANTREL_SCREENSHOT_LANGUAGE");
        !language.isEmpty()) {
        InstallTranslations(app, QLocale(language));
    }
    platform::SetPowerLauncherForTesting([](const QString&, const QStringList&) {});
    if (argc != 2) {
        std::fprintf(stderr, "usage: gantrel_screenshots <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const bool console = ConsoleScenes(folder);
    const bool local = LocalScenes(folder);
    const bool install = InstallScene(folder);
    const bool status = StatusScene(folder) && StalledScene(folder);
    const bool queue = JobQueueScene(folder);
    const bool batch = BatchScene(folder);
    const bool nameLimit = NameLimitScene(folder);
    const bool dark = DarkScene(folder);
    const bool wide = WideScene(folder);
    const bool plain = SettingsScenes(folder, false);
    const bool themed = SettingsScenes(folder, true);
    const bool all = console && local && install && status && queue && batch && nameLimit && dark &&
                     wide && plain && themed;
    return all ? 0 : 1;
}
