#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The one text form of a tool command (shown in the activity view, kept as a job's command
// line, edited by the user), with the quoting rules of the Windows command line. Splitting the
// text of any argument list gives the same list back. A piece without blanks or quotes is
// written as it is, a piece with a blank goes in double quotes, so texts without a double quote
// look exactly as QuotePath would build them.
namespace gantrel {

QString JoinArguments(const QStringList& arguments);
QStringList SplitArguments(QStringView commandLine);

}  // namespace gantrel
