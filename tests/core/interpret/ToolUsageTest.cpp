/*
 * Runs a sandboxed tool as each generation and platform, and checks the version and verbs read
 * from its usage text.
 */
#include <gtest/gtest.h>

#include "interpret/ToolUsage.h"
#include "support/StandIn.h"

using namespace Qt::StringLiterals;

namespace gantrel {
namespace {

// The usage text as each generation prints it on each platform family.
TEST(ToolUsage, EveryBuildTellsItsVersionAndItsVerbs) {
    // Only "query" depends on the platform; the other three depend on the generation, so each flag
    // is seen both true and false.
    const struct {
        const char* generation;
        const char* platform;
        // "remove" stands for the verb "delete", which is a C++ keyword and cannot name a member.
        bool query, remove, initialize, copyHdd;
    } builds[] = {
        {"0.8.6", "windows", true, true, true, false},
        {"0.8.6", "linux", false, true, true, false},
        {"0.9.2", "windows", true, false, false, true},
        {"0.9.2", "linux", false, false, false, true},
    };
    for (const auto& b : builds) {
        SCOPED_TRACE(std::string(b.generation) + " " + b.platform);
        test::StandInSandbox box;
        box.write(test::StandInState()
                      .setGeneration(QString::fromLatin1(b.generation))
                      .setPlatform(QString::fromLatin1(b.platform)));
        // Run without arguments, the tool prints the usage text that is parsed next.
        const test::StandInResult run = box.run({});
        const std::optional<ToolUsage> usage = ParseToolUsage(QString::fromUtf8(run.output));
        ASSERT_TRUE(usage.has_value());
        EXPECT_EQ(usage->version, QString::fromLatin1(b.generation));
        EXPECT_TRUE(usage->versionLine.startsWith(u"hdl_dump-"_s + usage->version + u" by"_s));
        for (const QString& verb : {u"hdl_toc"_s, u"inject_dvd"_s, u"modify"_s, u"poweroff"_s,
                                    u"cdvd_info"_s, u"backup_toc"_s, u"restore_toc"_s}) {
            EXPECT_TRUE(usage->has(verb)) << qPrintable(verb);
        }
        EXPECT_EQ(usage->has(u"query"_s), b.query);
        EXPECT_EQ(usage->has(u"delete"_s), b.remove);
        EXPECT_EQ(usage->has(u"initialize"_s), b.initialize);
        EXPECT_EQ(usage->has(u"copy_hdd"_s), b.copyHdd);
        // An ordinary word must not be taken for a verb.
        EXPECT_FALSE(usage->has(u"Use"_s));
    }
}

// A version line alone is not enough: "hdl_dump-0.9.2 by someone" names a version but lists no
// verbs, so nothing is returned.
TEST(ToolUsage, TextThatListsNoVerbsIsNoUsage) {
    for (const QString& text :
         {QString(), u"\n\n"_s, u"hdl_dump-0.9.2 by someone\n"_s, u"Segmentation fault\n"_s}) {
        EXPECT_FALSE(ParseToolUsage(text).has_value()) << qPrintable(text);
    }
}

}  // namespace
}  // namespace gantrel
