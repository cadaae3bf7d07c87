#include "interpret/TransferProgress.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "interpret/FailureTexts.h"
#include "interpret/TextConventions.h"

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// The tool pads its reports with blanks and ends them with CR: shown without them.
QString Tidy(QStringView text) {
    return text.trimmed().toString();
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Moves `at` past the digits there; whether there was one.
bool SkipDigits(QStringView text, qsizetype& at) {
    const qsizetype start = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at > start;
}

// Digits with at most one point among them, and nothing else.
bool IsPlainFigure(QStringView text) {
    qsizetype at = 0;
    const bool whole = SkipDigits(text, at);
    if (at < text.size() && text[at] == u'.') {
        ++at;
        const bool fraction = SkipDigits(text, at);
        return (whole || fraction) && at == text.size();
    }
    return whole && at == text.size();
}

// A figure as a bar of 0 to 100 takes it: NaN gives 0.
int BarValue(double value) {
    return value >= 0 ? static_cast<int>(std::min(value, 100.0)) : 0;
}

}  // namespace

std::optional<ProgressReport> ReadProgress(QStringView report) {
    const qsizetype percent = report.indexOf(u'%');
    if (percent < 0) {
        return std::nullopt;
    }
    ProgressReport read;
    qsizetype start = 0;
    while (start < percent && report[start] == u' ') {
        ++start;
    }
    read.percentText = report.sliced(start, percent - start).toString();
    // Only a figure a bar can show is a percentage: any other text before the "%" (a sign, a
    // word, a figure beyond 100) makes no report.
    if (!IsPlainFigure(read.percentText)) {
        return std::nullopt;
    }
    read.percent = ReadNumber(read.percentText);
    if (read.percent > 100) {
        return std::nullopt;
    }

    const qsizetype firstComma = report.indexOf(u',');
    if (report.contains(u"remaining") && firstComma >= 0) {
        // From two characters after the first comma to the last comma at or before "MB/".
        const qsizetype mb = report.indexOf(u"MB/");
        if (mb >= 0) {
            const qsizetype lastComma = report.first(mb).lastIndexOf(u',');
            if (lastComma >= firstComma + 2) {
                read.remaining = Tidy(report.sliced(firstComma + 2, lastComma - firstComma - 2));
            }
        }
        // A report cut before its "MB/" leaves the time shown as it was.
    }
    if (report.contains(u"MB/sec")) {
        const qsizetype lastComma = report.lastIndexOf(u',');
        if (lastComma >= 0) {
            read.speed = Tidy(report.sliced(qMin(lastComma + 2, report.size())));
        }
    }
    return read;
}

namespace {

char16_t At(QStringView text, qsizetype i) {
    return text[i].unicode();
}

char16_t At(QByteArrayView text, qsizetype i) {
    return static_cast<unsigned char>(text[i]);
}

// Moves `at` past the ASCII text `expected` there; whether it was there.
template <typename View>
bool SkipAscii(View text, qsizetype& at, std::string_view expected) {
    if (text.size() - at < static_cast<qsizetype>(expected.size())) {
        return false;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (At(text, at + static_cast<qsizetype>(i)) != static_cast<unsigned char>(expected[i])) {
            return false;
        }
    }
    at += static_cast<qsizetype>(expected.size());
    return true;
}

template <typename View>
bool SkipAsciiDigits(View text, qsizetype& at) {
    const qsizetype start = at;
    while (at < text.size() && At(text, at) >= u'0' && At(text, at) <= u'9') {
        ++at;
    }
    return at > start;
}

template <typename View>
bool PlainProgressReport(View record) {
    qsizetype at = 0;
    while (at < record.size() && At(record, at) == u' ') {
        ++at;
    }
    if (!SkipAsciiDigits(record, at) || !SkipAscii(record, at, "%")) {
        return false;
    }
    if (SkipAscii(record, at, ", ")) {
        // The time left: "N sec", "N min" or "N min, N sec".
        do {
            if (!SkipAsciiDigits(record, at) ||
                !(SkipAscii(record, at, " min") || SkipAscii(record, at, " sec"))) {
                return false;
            }
        } while (SkipAscii(record, at, ", ") && at < record.size() && At(record, at) >= u'0' &&
                 At(record, at) <= u'9');
        if (!SkipAscii(record, at, " remaining, ") || !SkipAsciiDigits(record, at) ||
            !SkipAscii(record, at, ".") || !SkipAsciiDigits(record, at) ||
            !SkipAscii(record, at, " MB/sec")) {
            return false;
        }
    }
    while (at < record.size() && At(record, at) == u' ') {
        ++at;
    }
    while (at < record.size() && (At(record, at) == u'\r' || At(record, at) == u'\n')) {
        ++at;
    }
    return at == record.size();
}

}  // namespace

bool IsPlainProgressReport(QStringView record) {
    return PlainProgressReport(record);
}

bool IsPlainProgressReport(QByteArrayView record) {
    return PlainProgressReport(record);
}

bool IsPassingProgressReport(QByteArrayView record) {
    // A report is a few bytes: the plain search, without the setting up of Qt's for long texts.
    return PlainProgressReport(record) &&
           std::string_view(record.data(), static_cast<size_t>(record.size())).find("100%") ==
               std::string_view::npos;
}

std::optional<QString> TransferFailureResult(QStringView text) {
    if (SaysInterrupted(text)) {
        return u"Aborted"_s;
    }
    if (SaysInputOutputUnsupported(text)) {
        return u"Error (Input or output is unsupported)"_s;
    }
    if (SaysFileExists(text)) {
        return u"Error (File already exists)"_s;
    }
    if (SaysNotEnoughSpace(text)) {
        return u"Error (Insufficient disk space)"_s;
    }
    if (SaysParameterIncorrect(text)) {
        return u"Error (The parameter is incorrect)"_s;
    }
    if (const std::optional<QString> cause = FailureCause(text)) {
        return u"Error ("_s + *cause + u')';
    }
    return std::nullopt;
}

ProgressDisplay MakeProgressDisplay(const ProgressReport& report, int jobs, int currentJob,
                                    bool queue, bool minimised) {
    ProgressDisplay display;
    display.current = BarValue(std::nearbyint(report.percent));
    //: %1 is the percentage of the running job done so far.
    display.currentCaption = QCoreApplication::translate("TransferProgress", "Current Job - %1%")
                                 .arg(report.percentText);
    const bool overallApplies = queue && jobs > 1;
    if (overallApplies) {
        // The jobs before this one, rounded to the nearest whole, halves to the even neighbour.
        const double base = std::nearbyint(100.0 / jobs * (currentJob - 1.0));
        display.overall = BarValue(std::floor(report.percent / jobs + base));
    } else {
        display.overall = display.current;
    }
    //: %1 is the percentage of all the jobs done so far.
    display.overallCaption =
        QCoreApplication::translate("TransferProgress", "Overall Completion - %1%")
            .arg(QString::number(display.overall));
    display.remaining = report.remaining;
    if (report.speed) {
        //: %1 is the speed as the tool prints it: "3.25 MB/sec".
        display.speed =
            QCoreApplication::translate("TransferProgress", "Speed: %1").arg(*report.speed);
    }
    if (!minimised) {
        //: The status window's caption.
        display.windowCaption = QCoreApplication::translate("TransferProgress", "Status");
    } else if (overallApplies) {
        // The current job's share alone, unlike the bar.
        //: The minimised status window's caption: %1 is the running job's percentage, %2 its
        //: share of the whole queue in percent, %3 the job's number and %4 the number of jobs.
        display.windowCaption =
            QCoreApplication::translate("TransferProgress", "%1% - %2% - Job %3 / %4")
                .arg(report.percentText, QString::number(BarValue(report.percent / jobs)),
                     QString::number(currentJob), QString::number(jobs));
    } else {
        //: The minimised status window's caption: %1 is the job's percentage.
        display.windowCaption =
            QCoreApplication::translate("TransferProgress", "%1% Complete").arg(report.percentText);
    }
    return display;
}

}  // namespace gantrel
