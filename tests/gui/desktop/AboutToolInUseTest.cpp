#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <functional>
#include <optional>

#include "base/CommonMessages.h"
#include "desktop/AboutWindow.h"
#include "exec/ToolGateway.h"
#include "support/ProgramFixture.h"
#include "support/StandIn.h"
#include "support/TextFit.h"
#include "support/WindowChecks.h"

using namespace Qt::StringLiterals;
using namespace gantrel;
using test::StandInState;

namespace {

// Does `act` once, the first time `ready` holds, from the event loop: a moment in the middle of
// what the About window does when it opens.
class WhenReady {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> act) {
        QObject::connect(&m_poll, &QTimer::timeout, [this, ready, act] {
            if (ready()) {
                m_poll.stop();
                act();
            }
        });
        m_poll.start(5);
    }
    bool done() const { return !m_poll.isActive(); }

private:
    QTimer m_poll;
};

// The About window of the whole program, with the stand-in as its tool.
class AboutToolInUseTest : public test::ProgramFixture,
                           public ::testing::WithParamInterface<QString> {
protected:
    void startWith(const QString& generation) {
        StandInState world;
        world.setGeneration(generation).setPlatform(u"linux"_s);
        world.addConsole(u"127.0.0.1"_s, 8192);
        world.save(env.statePath());
        start();
        about().setUrlOpener([](const QString&) {});
    }
    AboutWindow& about() { return main().aboutWindow(); }
    QString named() { return about().ui().Label4->text(); }
    QString typed() { return about().ui().txtAbout->toPlainText(); }
};

}  // namespace

// The version is the one the tool found reports, read when About first opens, and the tip names
// its file; it is not read again while the tool stays as it is.
TEST_P(AboutToolInUseTest, NamesTheToolFoundWithTheVersionItReports) {
    startWith(GetParam());
    ui().cmdAbout->click();
    EXPECT_EQ(named(), u"hdl_dump "_s + GetParam());
    EXPECT_EQ(about().ui().Label4->accessibleDescription().section(u'\n', 0, 0),
              u"In use: "_s + env.toolPath());
    EXPECT_TRUE(about().ui().Label4->accessibleDescription().contains(u"hdl_dump-"_s + GetParam()))
        << qPrintable(about().ui().Label4->accessibleDescription());
    EXPECT_EQ(env.usageReads(), 1);
    EXPECT_TRUE(env.toolRuns().isEmpty());
    EXPECT_EQ(typed(), AboutWindow::CreditsText());
    EXPECT_EQ(test::Describe(test::FindCutText(about())), QString());
    about().close();

    ui().cmdAbout->click();
    EXPECT_EQ(named(), u"hdl_dump "_s + GetParam());
    EXPECT_EQ(env.usageReads(), 1) << "known: not read again";
    about().close();
}

INSTANTIATE_TEST_SUITE_P(Generations, AboutToolInUseTest, ::testing::Values(u"0.8.6"_s, u"0.9.2"_s),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param == u"0.8.6"_s ? "Classic" : "Newer";
                         });

// Without a tool the window says so, and its tip says where it was looked for.
TEST_F(AboutToolInUseTest, WithoutAToolItSaysNoneWasFound) {
    env.removeTool();
    startWith(u"0.9.2"_s);
    ui().cmdAbout->click();
    EXPECT_EQ(named(), u"hdl_dump not found"_s);
    EXPECT_EQ(about().ui().Label4->accessibleDescription(), ToolNotFoundMessage());
    EXPECT_EQ(test::Describe(test::FindCutText(about())), QString());
    EXPECT_TRUE(dialogs.asked().isEmpty());
    about().close();
}

// While another command holds the tool its usage text is not read: the tool is named without a
// version until that command has ended, and then read.
TEST_F(AboutToolInUseTest, TheToolIsNotReadWhileAnotherCommandHoldsIt) {
    startWith(u"0.9.2"_s);
    std::optional<ToolSession> held = main().gateway().Begin();
    ASSERT_TRUE(*held);
    QString namedMeanwhile;
    int readsMeanwhile = -1;
    WhenReady midway([this] { return typed().size() >= 20; },
                     [&] {
                         namedMeanwhile = named();
                         readsMeanwhile = env.usageReads();
                         held.reset();
                     });
    ui().cmdAbout->click();
    ASSERT_TRUE(midway.done());
    EXPECT_EQ(namedMeanwhile, u"hdl_dump"_s);
    EXPECT_EQ(readsMeanwhile, 0);
    EXPECT_EQ(named(), u"hdl_dump 0.9.2"_s);
    EXPECT_EQ(env.usageReads(), 1);
    EXPECT_EQ(typed(), AboutWindow::CreditsText());
    about().close();
}

// A tool slow to print its usage text does not hold the windows still: the About window is up
// meanwhile and clicks are handled (a refresh is refused at once, the tool being taken), and the
// version comes once the tool has answered.
TEST_F(AboutToolInUseTest, TheWindowsStayLiveWhileTheToolIsRead) {
    startWith(u"0.9.2"_s);
    const QString go = env.dir() + u"go"_s;
    env.replaceToolWithScript("while [ ! -e '" + QFile::encodeName(go) +
                              "' ]; do sleep 0.01; done\nexec '" GANTREL_STANDIN_PATH "' \"$@\"\n");
    bool liveMeanwhile = false;
    WhenReady midway([this] { return about().isVisible(); },
                     [&] {
                         liveMeanwhile = named() == u"hdl_dump"_s && typed().isEmpty();
                         targetUi().cmdAttach->click();
                         QFile(go).open(QIODevice::WriteOnly);
                     });
    ui().cmdAbout->click();
    ASSERT_TRUE(midway.done());
    EXPECT_TRUE(liveMeanwhile);
    EXPECT_EQ(named(), u"hdl_dump 0.9.2"_s);
    EXPECT_TRUE(env.toolRuns().isEmpty()) << "the refresh asked for meanwhile was refused";
    EXPECT_EQ(typed(), AboutWindow::CreditsText());
    about().close();
}
