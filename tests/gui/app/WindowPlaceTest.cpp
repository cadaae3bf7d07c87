#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "base/Settings.h"
#include "base/WindowGeometry.h"
#include "base/WindowPlace.h"
#include "support/ProgramFixture.h"

using namespace Qt::StringLiterals;
using namespace gantrel;

namespace {

class WindowPlaceTest : public test::ProgramFixture {
protected:
    // The main window of a program started now, beside this one, in the same folder.
    struct NextStart {
        QPoint corner;  // of its frame
        QRect geometry;
        QRect normal;
        bool maximised = false;
        QSize least;
    };
    NextStart nextStart() {
        AppContext next(dialogs);
        ProgramWindows windows = StartGantrel(next);
        windows.main->setEndProgram([] {});
        return {windows.main->pos(), windows.main->geometry(), windows.main->normalGeometry(),
                windows.main->isMaximized(), windows.main->minimumSize()};
    }
    static bool Stored(const QString& text) {
        return QTest::qWaitFor([&] { return ReadSetting(SettingKey::MainWindowGeometry) == text; },
                               5000);
    }
    // Where a window of this client size is centred on the screen.
    static QPoint Centred(QSize client) {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize outer = OuterSizeForClient(client);
        return {area.x() + area.width() / 2 - outer.width() / 2,
                area.y() + area.height() / 2 - outer.height() / 2};
    }
};

}  // namespace

TEST_F(WindowPlaceTest, WhereTheUserLeavesTheWindowItStartsNextTime) {
    start();
    const QRect place(QPoint(120, 90), main().size() + QSize(60, 40));
    main().setGeometry(place);
    ASSERT_TRUE(Stored(u"120,90,%1,%2,0"_s.arg(place.width()).arg(place.height())));
    const NextStart next = nextStart();
    EXPECT_EQ(next.geometry, place);
    EXPECT_FALSE(next.maximised);
}

TEST_F(WindowPlaceTest, AMaximisedWindowStartsMaximisedAndKeepsItsNormalPlace) {
    start();
    const QRect place(QPoint(60, 50), main().size() + QSize(30, 20));
    main().setGeometry(place);
    ASSERT_TRUE(Stored(u"60,50,%1,%2,0"_s.arg(place.width()).arg(place.height())));
    main().showMaximized();
    ASSERT_TRUE(Stored(u"60,50,%1,%2,1"_s.arg(place.width()).arg(place.height())));
    const NextStart next = nextStart();
    EXPECT_TRUE(next.maximised);
    EXPECT_EQ(next.normal, place);
}

// A place on a screen that is not there any more (a second monitor unplugged), or a text that
// is no place at all, is passed over: the window starts centred, as large as designed.
TEST_F(WindowPlaceTest, APlaceOffEveryScreenOrNoPlaceAtAllIsPassedOver) {
    start();
    const QSize startSize = main().size();
    const QPoint centred = Centred(startSize);
    EXPECT_EQ(main().pos(), centred);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& stored :
         {u"%1,100,700,300,0"_s.arg(screen.right() + 50), u"100,%1,700,300,1"_s.arg(-400),
          u"100,%1,700,300,0"_s.arg(screen.bottom() + 1), u"abc"_s, u"1,2,3"_s,
          u"100,100,-5,300,0"_s, u"100,100,700,300,2"_s, u"100,100,700,300,0,9"_s}) {
        WriteSetting(SettingKey::MainWindowGeometry, stored);
        const NextStart next = nextStart();
        EXPECT_EQ(next.corner, centred) << qPrintable(stored);
        EXPECT_EQ(next.geometry.size(), startSize) << qPrintable(stored);
        EXPECT_FALSE(next.maximised) << qPrintable(stored);
    }
}

// A place larger than the screen is now (a lower resolution, another scale), or smaller than
// the window's content needs, is fitted to both.
TEST_F(WindowPlaceTest, AKeptSizeIsFittedToTheScreenAndToTheContent) {
    start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WriteSetting(SettingKey::MainWindowGeometry, u"10,40,20000,20000,0"_s);
    NextStart next = nextStart();
    EXPECT_EQ(next.geometry.topLeft(), QPoint(10, 40));
    EXPECT_EQ(OuterSizeForClient(next.geometry.size()), screen.size());
    WriteSetting(SettingKey::MainWindowGeometry, u"10,40,20,20,0"_s);
    next = nextStart();
    EXPECT_EQ(next.geometry, QRect(QPoint(10, 40), next.least));
}

TEST_F(WindowPlaceTest, NotWrittenByTheDefaultsNorByAStartAlone) {
    env.removeConfig();
    start();
    QTest::qWait(500);
    EXPECT_TRUE(ReadSetting(SettingKey::MainWindowGeometry).isEmpty());
    WriteDefaultSettings();
    EXPECT_TRUE(ReadSetting(SettingKey::MainWindowGeometry).isEmpty());
}

TEST(WindowPlaceTextTest, ReadsOnlyWhatDescribesAWindow) {
    const std::optional<WindowPlace> place = WindowPlace::FromText(u" 12, -30,640 ,400,1"_s);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->normal, QRect(12, -30, 640, 400));
    EXPECT_TRUE(place->maximised);
    EXPECT_EQ(place->text(), u"12,-30,640,400,1"_s);
    for (const QString& text : {QString(), u"1,2,3,4"_s, u"1,2,0,4,0"_s, u"1,2,3,4,x"_s,
                                u"1,2,3,4,0,0"_s, u"1,2,3,999999999,0"_s}) {
        EXPECT_FALSE(WindowPlace::FromText(text).has_value()) << qPrintable(text);
    }
}
