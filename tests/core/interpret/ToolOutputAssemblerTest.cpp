#include <gtest/gtest.h>

#include <QStringList>

#include "interpret/ToolOutputAssembler.h"

using namespace Qt::StringLiterals;
using gantrel::ToolOutputAssembler;

namespace {

QStringList Assemble(const QStringList& pieces, const QString& verb) {
    QStringList units;
    ToolOutputAssembler assembler([&units](QStringView unit) { units.append(unit.toString()); });
    for (const QString& piece : pieces) {
        assembler.append(piece, verb);
    }
    assembler.finish();
    return units;
}

const QString kTransferOutput =
    u"  0%\r  1%\r  2%, 2 min, 19 sec remaining, 3.25 MB/sec         \r"_s
    u" 37%, 1 min remaining, 3.30 MB/sec         \rCtrl+C\n\nInterrupted.\n"_s
    u"hdd1: not enough free space.\r\n 99%, 1 sec remaining"_s;

const QString kTableOutput =
    u"type     size flags           startup      name\r\n"_s
    u"DVD  307552KB             1+3 SLUS_123.45  My DVD Game\r\n"_s
    u"total 8192MB, used 768MB, available 7424MB\r\n"_s;

}  // namespace

TEST(ToolOutputAssembler, OutputCutAtAnyByteGivesTheSameUnits) {
    for (const auto& [output, verb] :
         {std::pair{kTransferOutput, u"inject_dvd"_s}, std::pair{kTableOutput, u"hdl_toc"_s},
          std::pair{kTransferOutput, u"poweroff"_s}}) {
        const QStringList whole = Assemble({output}, verb);
        for (qsizetype cut = 1; cut < output.size(); ++cut) {
            ASSERT_EQ(Assemble({output.left(cut), output.mid(cut)}, verb), whole)
                << "cut at " << cut << " for " << qPrintable(verb);
        }
        QStringList bytes;
        for (const QChar c : output) {
            bytes.append(QString(c));
        }
        ASSERT_EQ(Assemble(bytes, verb), whole) << qPrintable(verb);
    }
}

TEST(ToolOutputAssembler, ListingAnswersComeWholeAndOtherOutputByRecords) {
    EXPECT_EQ(Assemble({kTableOutput.left(20), kTableOutput.mid(20)}, u"hdl_toc"_s),
              QStringList{kTableOutput});
    for (const QString& verb : {u"query"_s, u"cdvd_info"_s, u"hdl_toc"_s}) {
        EXPECT_TRUE(ToolOutputAssembler::IsListingVerb(verb));
    }
    EXPECT_EQ(Assemble({u" 12%\r 13"_s, u"%\r100%, 1 sec remaining"_s}, u"inject_cd"_s),
              (QStringList{u" 12%\r"_s, u" 13%\r"_s, u"100%, 1 sec remaining"_s}));
    EXPECT_EQ(Assemble({u"a\r\nb"_s}, u"modify"_s), (QStringList{u"a\r"_s, u"\n"_s, u"b"_s}));
    EXPECT_TRUE(Assemble({}, u"query"_s).isEmpty());
}

TEST(ToolOutputAssembler, EachRunStartsAfresh) {
    QStringList units;
    ToolOutputAssembler assembler([&units](QStringView unit) { units.append(unit.toString()); });
    assembler.append(u"unfinished"_s, u"inject_dvd"_s);
    assembler.finish();
    assembler.append(u"whole\n"_s, u"query"_s);
    assembler.append(u"answer"_s, u"query"_s);
    assembler.finish();
    EXPECT_EQ(units, (QStringList{u"unfinished"_s, u"whole\nanswer"_s}));
}

// A tool that prints without end and without a line end: what is held stays bounded, and
// every character is still passed on, in parts.
TEST(ToolOutputAssembler, WhatIsHeldStaysBoundedWhateverTheToolPrints) {
    const QString piece(4096, u'x');  // the runner's largest chunk
    constexpr int kPieces = 8192;     // 32 Mi characters
    for (const QString& verb : {u"inject_dvd"_s, u"hdl_toc"_s}) {
        qsizetype passedOn = 0;
        qsizetype largest = 0;
        ToolOutputAssembler assembler([&](QStringView unit) {
            passedOn += unit.size();
            largest = qMax(largest, unit.size());
        });
        qsizetype mostHeld = 0;
        for (int i = 0; i < kPieces; ++i) {
            assembler.append(piece, verb);
            mostHeld = qMax(mostHeld, assembler.held());
        }
        assembler.finish();
        EXPECT_LE(mostHeld, ToolOutputAssembler::kMaxHeld) << qPrintable(verb);
        EXPECT_LE(largest, ToolOutputAssembler::kMaxHeld) << qPrintable(verb);
        EXPECT_EQ(passedOn, qsizetype(kPieces) * piece.size()) << qPrintable(verb);
        EXPECT_EQ(assembler.held(), 0);
    }
}
