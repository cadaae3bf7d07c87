#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The usage text the tool prints when it is run without a command: who it is and every verb
// it has. Builds differ (the Linux ones have no "query", current versions no "delete" or
// "initialize"), so what the tool can do is read from it, never assumed.
namespace gantrel {

struct ToolUsage {
    QString versionLine;  // its first line: "hdl_dump-0.9.2 by The W1zard 0f 0z (AKA b...) ..."
    QString version;      // "0.9.2"; empty when the first line names none
    QStringList verbs;    // in the order listed, as the tool spells them

    bool has(const QString& verb) const { return verbs.contains(verb, Qt::CaseInsensitive); }
};

// Nothing when the text lists no verbs (not the tool's usage text, or none at all).
std::optional<ToolUsage> ParseToolUsage(QStringView text);

}  // namespace gantrel
