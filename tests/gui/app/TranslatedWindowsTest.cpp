#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "app/Translations.h"
#include "base/JobList.h"
#include "desktop/AboutWindow.h"
#include "jobs/JobListDelegate.h"
#include "support/GameListRows.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/TextFit.h"
#include "support/WindowChecks.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInState;

namespace {

// The translators InstallTranslations put in the application, taken out again.
void RemoveTranslators() {
    // Finds only translators that are direct children of the application. findChildren returns a
    // list of its own, so deleting the children does not disturb the loop.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The program as a German or a Spanish desktop starts it: every window in its language, with
// no text cut and no window larger than the screen.
class TranslatedWindowsTest : public test::ProgramFixture,
                              public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // InstallTranslations returns the language it chose, not the locale: "de_DE" must give
        // "de".
        ASSERT_EQ(InstallTranslations(*qApp, QLocale(QString::fromLatin1(GetParam()))),
                  QString::fromLatin1(GetParam()).left(2));
        StandInState world;
        world.addConsole(
            u"127.0.0.1"_s, 8192, test::ConsoleState::Up,
            {{.name = u"Jak and Daxter - The Precursor Legacy"_s,
              .sizeKB = 1468416,
              .flags = u"+1+3"_s,
              .startup = u"SCUS_971.24"_s},
             {.name = u"Ico"_s, .type = u"CD"_s, .sizeKB = 655360, .startup = u"SCUS_971.13"_s}});
        world.addDisk(u"hdd1:"_s, 76319, true);
        world.save(env.statePath());
        start();
        context.jobs.AddJob({u"Install"_s, u"/home/user/games/Okami.iso"_s, u"127.0.0.1"_s,
                             u"Okami"_s, u"SLUS_215.15"_s, u"DVD-ROM"_s, {}},
                            u"inject_dvd 127.0.0.1 Okami /home/user/games/Okami.iso"_s);
        // The job list counts jobs from 1 and model rows from 0: job 1 here is row 0 in the index
        // the test uses.
        context.jobs.setResult(1, u"Complete"_s);
    }
    // The translators go last, once the fixture has finished. Left installed, they would go on
    // translating for the next test in this process.
    void TearDown() override {
        ProgramFixture::TearDown();
        RemoveTranslators();
    }
    // Makes three checks on a window as it stands: cut texts, fit to the screen, and mnemonics.
    // They are expectations, so a problem in one window does not keep the others from being
    // checked; "where" tells them apart in the output.
    void expectWhole(const QWidget& window, const QString& where) {
        test::Settle();
        const QList<test::CutText> cuts = test::FindCutText(window);
        EXPECT_TRUE(cuts.isEmpty()) << qPrintable(where + u":\n"_s + test::Describe(cuts));
        EXPECT_EQ(test::ScreenMisfit(window), QString()) << qPrintable(where);
        EXPECT_EQ(test::MnemonicProblems(window).join(u'\n'), QString()) << qPrintable(where);
    }
};

}  // namespace

TEST_P(TranslatedWindowsTest, EveryWindowSpeaksTheLanguageAndItsTextFits) {
    targetUi().cmdAttach->click();
    ASSERT_EQ(test::GameRowCount(*browseUi().lstHD), 2);

    // Texts of the forms, of the code, and the stored ones shown: all in the language; what
    // is stored stays English.
    EXPECT_NE(ui().optInstall->text(), u"&Install"_s);
    // Compared with the English text, not with an exact translation, so a translation can be
    // reworded without touching the test. The count must survive translation, which the next line
    // checks.
    EXPECT_NE(ui().fmBrowse->title(), u"Browse, Backup, and Delete - 2 Games"_s);
    EXPECT_TRUE(ui().fmBrowse->title().contains(u'2')) << qPrintable(ui().fmBrowse->title());
    EXPECT_NE(targetUi().lblDiskSpace->text(), u"8.00GB Total - 2.03GB Used - 5.97GB Available"_s);
    const QString shown = JobListDelegate::ShownText(context.jobs.index(0, JobList::Result));
    EXPECT_NE(shown, u"Complete"_s);
    EXPECT_EQ(context.jobs.result(1), u"Complete"_s) << "as stored";

    for (QRadioButton* panel : {ui().optInstall, ui().optBrowse, ui().optJobQueue}) {
        panel->click();
        expectWhole(main(), u"main window, "_s + panel->objectName());
    }
    ui().chkOutput->click();
    expectWhole(main(), u"main window, activity view"_s);

    main().OpenSettings();
    for (int tab = 0; tab < 3; ++tab) {
        // Each tab is brought to the front before it is measured, so that its texts are laid out
        // and visible.
        settings().ui().TabStrip->setCurrentIndex(tab);
        expectWhole(settings(), u"Settings & Tools, tab "_s + QString::number(tab));
    }
    EXPECT_NE(settings().ui().cmdExit->text(), u"&Save and Exit"_s);
    settings().ui().cmdExitNoSave->click();

    status().ShowJob(u"Okami"_s, u"1"_s);
    status().show();
    expectWhole(status(), u"status window"_s);
    status().hide();

    ui().cmdAbout->click();
    expectWhole(main().aboutWindow(), u"About"_s);
    main().aboutWindow().close();
}

// The function names each instance after its language, "de_DE" becoming "de", as GoogleTest allows
// no underscore in these names. They must also be unique: adding "de_AT" beside "de_DE" would need
// a longer name.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest, ::testing::Values("de_DE", "es_ES"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

// The language of the desktop picks the translation: a country of its own takes its language's;
// English, and a language Gantrel has no translation for, leave every text English.
TEST(Translations, TheDesktopsLanguagePicksTheTranslation) {
    for (const QString& shipped : {u":/i18n/gantrel_de.qm"_s, u":/i18n/gantrel_es.qm"_s}) {
        EXPECT_TRUE(QFile::exists(shipped)) << qPrintable(shipped) << " in the program";
    }
    const std::pair<const char*, QString> cases[] = {
        {"de_AT", u"de"_s}, {"es_MX", u"es"_s}, {"en_US", QString()}, {"fr_FR", QString()}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(InstallTranslations(*qApp, QLocale(QString::fromLatin1(locale))), language)
            << locale;
        // Without a matching translator, translate() returns the source text itself; the English
        // and French cases rely on that.
        const QString install = QCoreApplication::translate("frmMain", "&Install");
        if (language.isEmpty()) {
            EXPECT_EQ(install, u"&Install"_s) << locale;
        } else {
            EXPECT_NE(install, u"&Install"_s) << locale;
        }
        // Done in every round: a Spanish translator left from "es_MX" would still answer in the
        // "en_US" case after it.
        RemoveTranslators();
    }
}
