#include "jobs/JobTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

using namespace Qt::StringLiterals;

namespace gantrel {

namespace {

// The English forms, exactly as the program keeps them: each is both what a kept text is matched
// against and the source text of its translation (context "JobTexts"). %1, %2 stand for the
// parts that are kept as they are.

const char* const kTasks[] = {
    //: A job's Task: a game installed from an image file or a disc.
    QT_TRANSLATE_NOOP("JobTexts", "Install"),
    //: A job's Task: a disc in a drive dumped to an image file.
    QT_TRANSLATE_NOOP("JobTexts", "Make ISO"),
    //: A job's Task: a game of the disk copied to an image file on the computer.
    QT_TRANSLATE_NOOP("JobTexts", "Backup to PC"),
    //: A job's Task: a game copied to another networked console.
    QT_TRANSLATE_NOOP("JobTexts", "Copy to PS2"),
    //: A job's Task: a game copied to another PS2 hard disk of this computer.
    QT_TRANSLATE_NOOP("JobTexts", "Copy to HDD"),
};

const char* const kResults[] = {
    //: A job's Result: not run yet.
    QT_TRANSLATE_NOOP("JobTexts", "Pending"),
    //: A job's Result: running now.
    QT_TRANSLATE_NOOP("JobTexts", "Active"),
    //: A job's Result: stopped by the user.
    QT_TRANSLATE_NOOP("JobTexts", "Aborted"),
    //: A job's Result: done.
    QT_TRANSLATE_NOOP("JobTexts", "Complete"),
    //: A job's Result: done, and the game read back is the image byte for byte.
    QT_TRANSLATE_NOOP("JobTexts", "Complete (verified)"),
    //: A job's Result: done; the user stopped the read-back of the game.
    QT_TRANSLATE_NOOP("JobTexts", "Complete (not verified)"),
    //: A job's Result: the disk was read again after the job and does not list the game.
    QT_TRANSLATE_NOOP("JobTexts", "Not on the disk after install"),
    //: A job's Result: the disk was read again after the job and does not list the game.
    QT_TRANSLATE_NOOP("JobTexts", "Not on the disk after copy"),
    //: A job's Result: the disk lists the game, but its size is not the image's.
    QT_TRANSLATE_NOOP("JobTexts", "On the disk with a size that does not fit the image"),
    //: A job's Result: the check of the disk after the job got no answer.
    QT_TRANSLATE_NOOP("JobTexts", "Not checked: the console did not answer"),
    //: A job's Result: the check of the disk after the job got no answer.
    QT_TRANSLATE_NOOP("JobTexts", "Not checked: the disk did not answer"),
    //: A job's Result: the check of the disk after the job could not read it.
    QT_TRANSLATE_NOOP("JobTexts", "Not checked: the disk could not be read"),
};

const char* const kResultForms[] = {
    //: A job's Result: the disk lists the game as the other media type. %1: the type the disk
    //: lists ("DVD", "CD" or "?"), %2: the type asked for ("DVD" or "CD").
    QT_TRANSLATE_NOOP("JobTexts", "On the disk as a %1 game, not a %2 game"),
    //: A job's Result. %1: the compatibility flags asked for, such as "+1+3".
    QT_TRANSLATE_NOOP("JobTexts", "On the disk without its flags %1"),
    //: A job's Result. %1: the compatibility flags the disk lists, such as "+1+3".
    QT_TRANSLATE_NOOP("JobTexts", "On the disk with flags %1, none asked"),
    //: A job's Result. %1: the compatibility flags the disk lists, %2: those asked for.
    QT_TRANSLATE_NOOP("JobTexts", "On the disk with flags %1, not %2"),
};

// What stands inside "Error (...)", Gantrel's own words; anything else there is the tool's.
const char* const kErrorCauses[] = {
    QT_TRANSLATE_NOOP("JobTexts", "Must restart hdld_svr.elf"),
    QT_TRANSLATE_NOOP("JobTexts", "Ended abnormally"),
    //: A job's failure that may come from a dual-layer DVD.
    QT_TRANSLATE_NOOP("JobTexts", "Dual-Layer DVD?"),
    QT_TRANSLATE_NOOP("JobTexts", "Folder not writable"),
    //: The tool was never given the job.
    QT_TRANSLATE_NOOP("JobTexts", "Not run"),
    QT_TRANSLATE_NOOP("JobTexts", "No file written"),
    //: The image file written could not take the place of the file chosen.
    QT_TRANSLATE_NOOP("JobTexts", "File not replaced"),
    QT_TRANSLATE_NOOP("JobTexts", "Input or output is unsupported"),
    QT_TRANSLATE_NOOP("JobTexts", "File already exists"),
    QT_TRANSLATE_NOOP("JobTexts", "Insufficient disk space"),
    QT_TRANSLATE_NOOP("JobTexts", "The parameter is incorrect"),
    QT_TRANSLATE_NOOP("JobTexts", "A game of that name is already on the disk"),
    QT_TRANSLATE_NOOP("JobTexts", "The game is not on the disk"),
    QT_TRANSLATE_NOOP("JobTexts", "Not a PS2 disk"),
    QT_TRANSLATE_NOOP("JobTexts", "Not a PS2 game disc"),
    QT_TRANSLATE_NOOP("JobTexts", "No disc in the drive"),
    QT_TRANSLATE_NOOP("JobTexts", "The console did not answer"),
    QT_TRANSLATE_NOOP("JobTexts", "File not found"),
    QT_TRANSLATE_NOOP("JobTexts", "Permission denied"),
    QT_TRANSLATE_NOOP("JobTexts", "Read or write error"),
};

const char* const kErrorCauseForms[] = {
    //: Why a job failed. %1: the tool's file name, such as "hdl_dump".
    QT_TRANSLATE_NOOP("JobTexts", "%1 printed nothing"),
    //: Why a job failed. %1: the tool's file name, such as "hdl_dump".
    QT_TRANSLATE_NOOP("JobTexts", "%1 did not take the command line"),
    //: Why a job failed. %1: a number.
    QT_TRANSLATE_NOOP("JobTexts", "Ended with exit code %1"),
    //: Why a job failed: the game read back after the install is not the image. %1: the
    //: offset of the first byte that differs.
    QT_TRANSLATE_NOOP("JobTexts", "Verify failed: differs from the image at byte %1"),
    //: Why a job failed: the copy read back is not the original read back. %1: the offset of
    //: the first byte that differs.
    QT_TRANSLATE_NOOP("JobTexts", "Verify failed: differs from the original at byte %1"),
};

// What stands inside "Complete (not verified: ...)", Gantrel's own words.
const char* const kVerifyReasons[] = {
    QT_TRANSLATE_NOOP("JobTexts", "no room for the read-back"),
    QT_TRANSLATE_NOOP("JobTexts", "the read-back folder cannot be written"),
    QT_TRANSLATE_NOOP("JobTexts", "the original could not be read"),
    QT_TRANSLATE_NOOP("JobTexts", "the image could not be read"),
    QT_TRANSLATE_NOOP("JobTexts", "the read-back could not be read"),
};

const char* const kVerifyReasonForms[] = {
    //: Why a game was not read back. %1: the tool's file name, such as "hdl_dump".
    QT_TRANSLATE_NOOP("JobTexts", "%1 could not be started"),
    //: Why a game was not read back. %1: the tool's file name, such as "hdl_dump".
    QT_TRANSLATE_NOOP("JobTexts", "%1 ended abnormally"),
    //: Why a game was not read back. %1: the tool's file name, %2: a number.
    QT_TRANSLATE_NOOP("JobTexts", "%1 ended with exit code %2"),
    //: Why a game was not read back. %1: the tool's file name; "extract" is its command.
    QT_TRANSLATE_NOOP("JobTexts", "%1 has no \"extract\" command"),
    //: Why a game was not read back. %1: the tool's file name, such as "hdl_dump".
    QT_TRANSLATE_NOOP("JobTexts", "%1 wrote no file"),
};

QString Translated(const char* english) {
    return QCoreApplication::translate("JobTexts", english);
}

template <size_t N>
std::optional<QString> FixedText(const QString& text, const char* const (&forms)[N]) {
    for (const char* form : forms) {
        if (text == QString::fromUtf8(form)) {
            return Translated(form);
        }
    }
    return std::nullopt;
}

// The parts of `text` that stand at %1, %2 ... of `form`, in their order; nothing when `text`
// is not of that form.
std::optional<QStringList> FormParts(const QString& text, const QString& form) {
    static const QRegularExpression kPlaceholder(u"%[1-9]"_s);
    QString pattern;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = kPlaceholder.globalMatch(form); it.hasNext();) {
        const QRegularExpressionMatch placeholder = it.next();
        pattern += QRegularExpression::escape(form.mid(from, placeholder.capturedStart() - from));
        pattern += u"(.+)"_s;
        from = placeholder.capturedEnd();
    }
    pattern += QRegularExpression::escape(form.mid(from));
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    QStringList parts = match.capturedTexts();
    parts.removeFirst();
    return parts;
}

template <size_t N>
std::optional<QString> FormText(const QString& text, const char* const (&forms)[N]) {
    for (const char* form : forms) {
        if (const std::optional<QStringList> parts = FormParts(text, QString::fromUtf8(form))) {
            QString shown = Translated(form);
            // One at a time, each in its place: a kept part may hold a '%' of its own.
            return parts->size() == 1 ? shown.arg(parts->at(0))
                                      : shown.arg(parts->at(0), parts->at(1));
        }
    }
    return std::nullopt;
}

// The text inside `prefix` ... ")" when `text` is of that shape.
std::optional<QString> Inside(const QString& text, QStringView prefix) {
    if (text.size() <= prefix.size() + 1 || !text.startsWith(prefix) || !text.endsWith(u')')) {
        return std::nullopt;
    }
    return text.sliced(prefix.size(), text.size() - prefix.size() - 1);
}

// A text of the program's own, fixed or of a form, in the shown language; anything else is the
// tool's own words and stays as it is.
template <size_t N, size_t M>
QString FixedOrFormText(const QString& text, const char* const (&fixed)[N],
                        const char* const (&forms)[M]) {
    if (std::optional<QString> shown = FixedText(text, fixed)) {
        return *shown;
    }
    return FormText(text, forms).value_or(text);
}

QString DisplayedErrorCause(const QString& cause) {
    return FixedOrFormText(cause, kErrorCauses, kErrorCauseForms);
}

}  // namespace

QString DisplayedTask(const QString& task) {
    return FixedText(task, kTasks).value_or(task);
}

QString DisplayedVerifyReason(const QString& reason) {
    return FixedOrFormText(reason, kVerifyReasons, kVerifyReasonForms);
}

QString DisplayedResult(const QString& result) {
    if (std::optional<QString> shown = FixedText(result, kResults)) {
        return *shown;
    }
    if (const std::optional<QString> cause = Inside(result, u"Error (")) {
        //: A job's Result: the job failed. %1 says why, in the tool's own words where the
        //: program has none of its own.
        return QCoreApplication::translate("JobTexts", "Error (%1)")
            .arg(DisplayedErrorCause(*cause));
    }
    if (const std::optional<QString> reason = Inside(result, u"Complete (not verified: ")) {
        //: A job's Result: done, but the game could not be read back. %1 says why.
        return QCoreApplication::translate("JobTexts", "Complete (not verified: %1)")
            .arg(DisplayedVerifyReason(*reason));
    }
    if (std::optional<QString> shown = FormText(result, kResultForms)) {
        return *shown;
    }
    return result;
}

}  // namespace gantrel
