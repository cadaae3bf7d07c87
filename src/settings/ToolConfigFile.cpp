#include "settings/ToolConfigFile.h"

// Stub: the reading and writing come next.
namespace gantrel {

QString ToolConfigFileName() {
    return QStringLiteral(".hdl_dump.conf");
}
QString DiscDatabaseFileName() {
    return QStringLiteral(".hdl_dump.list");
}
QString DefaultToolFolder() {
    return QString();
}
void ApplyToolConfigText(const QByteArray&, const QString&, ToolConfig&) {}
QByteArray ToolConfigText(const QByteArray&, const ToolConfig&, const QString&) {
    return {};
}
bool ReadToolConfigFile(const QString&, const QString&, ToolConfig&) {
    return false;
}
ToolConfigWrite WriteToolConfigFile(const QString&, const ToolConfig&, const QString&) {
    return ToolConfigWrite::Missing;
}

}  // namespace gantrel
