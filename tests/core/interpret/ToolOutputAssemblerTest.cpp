#include <gtest/gtest.h>

#include <QStringList>

#include "interpret/ToolOutputAssembler.h"

using namespace Qt::StringLiterals;
using gantrel::ToolOutputAssembler;

namespace {

QStringList Assemble(const QList<QByteArray>& pieces, const QString& verb,
                     ToolOutputAssembler::Superseded superseded = {}) {
    QStringList units;
    ToolOutputAssembler assembler([&units](QStringView unit) { units.append(unit.toString()); }, {},
                                  std::move(superseded));
    for (const QByteArray& piece : pieces) {
        assembler.append(piece, verb);
    }
    assembler.finish();
    return units;
}

const QByteArray kTransferOutput =
    "  0%\r  1%\r  2%, 2 min, 19 sec remaining, 3.25 MB/sec         \r"
    " 37%, 1 min remaining, 3.30 MB/sec         \rCtrl+C\n\nInterrupted.\n"
    "hdd1: not enough free space.\r\n 99%, 1 sec remaining";

const QByteArray kTableOutput =
    "type     size flags           startup      name\r\n"
    "DVD  307552KB             1+3 SLUS_123.45  \xc5\x8ckami\r\n"
    "total 8192MB, used 768MB, available 7424MB\r\n";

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
        QList<QByteArray> bytes;
        for (const char c : output) {
            bytes.append(QByteArray(1, c));
        }
        ASSERT_EQ(Assemble(bytes, verb), whole) << qPrintable(verb);
    }
}

TEST(ToolOutputAssembler, ListingAnswersComeWholeAndOtherOutputByRecords) {
    EXPECT_EQ(Assemble({kTableOutput.left(20), kTableOutput.mid(20)}, u"hdl_toc"_s),
              QStringList{QString::fromUtf8(kTableOutput)});
    for (const QString& verb : {u"query"_s, u"cdvd_info"_s, u"hdl_toc"_s}) {
        EXPECT_TRUE(ToolOutputAssembler::IsListingVerb(verb));
    }
    EXPECT_EQ(Assemble({" 12%\r 13", "%\r100%, 1 sec remaining"}, u"inject_cd"_s),
              (QStringList{u" 12%\r"_s, u" 13%\r"_s, u"100%, 1 sec remaining"_s}));
    EXPECT_EQ(Assemble({"a\r\nb"}, u"modify"_s), (QStringList{u"a\r"_s, u"\n"_s, u"b"_s}));
    EXPECT_TRUE(Assemble({}, u"query"_s).isEmpty());
}

TEST(ToolOutputAssembler, EachRunStartsAfresh) {
    QStringList units;
    ToolOutputAssembler assembler([&units](QStringView unit) { units.append(unit.toString()); });
    assembler.append("unfinished", u"inject_dvd"_s);
    assembler.finish();
    assembler.append("whole\n", u"query"_s);
    assembler.append("answer", u"query"_s);
    assembler.finish();
    EXPECT_EQ(units, (QStringList{u"unfinished"_s, u"whole\nanswer"_s}));
}

// A tool that prints without end and without a line end: what is held stays bounded, and
// every character is still passed on, in parts.
TEST(ToolOutputAssembler, WhatIsHeldStaysBoundedWhateverTheToolPrints) {
    const QByteArray piece(64 * 1024, 'x');  // the runner's largest chunk
    constexpr int kPieces = 512;             // 32 MiB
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

// Of a row of records that only the last of which matters, the last is delivered: the others
// are passed over undecoded; any other record ends the row and is delivered as it stands.
TEST(ToolOutputAssembler, OfARowOfSupersededRecordsOnlyTheLastIsDelivered) {
    const auto report = [](QByteArrayView record) { return record.startsWith(" "); };
    const QByteArray output = "  1%\r  2%\r  3%\rCtrl+C\n  4%\r  5%\rdone\n  6%\r";
    EXPECT_EQ(Assemble({output}, u"inject_dvd"_s, report),
              (QStringList{u"  3%\r"_s, u"Ctrl+C\n"_s, u"  5%\r"_s, u"done\n"_s, u"  6%\r"_s}));
    // A row cut between two pieces: each piece's last is delivered.
    EXPECT_EQ(Assemble({"  1%\r  2%\r", "  3%\r"}, u"inject_dvd"_s, report),
              (QStringList{u"  2%\r"_s, u"  3%\r"_s}));
    // A record completed by the next piece begins that piece's row.
    EXPECT_EQ(Assemble({"  1%\r  2", "%\r  3%\r  4"}, u"inject_dvd"_s, report),
              (QStringList{u"  1%\r"_s, u"  3%\r"_s, u"  4"_s}));
    // A listing is read whole, whatever it holds.
    EXPECT_EQ(Assemble({"  1%\r  2%\r"}, u"hdl_toc"_s, report), QStringList{u"  1%\r  2%\r"_s});
}
