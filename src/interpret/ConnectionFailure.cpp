#include "interpret/ConnectionFailure.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace gantrel {

bool MayHoldConnectionFailure(QStringView text) {
    return text.contains(u"onnect");
}

bool IsConnectionFailure(QStringView text) {
    if (!MayHoldConnectionFailure(text)) {
        return false;
    }
    // Windows builds print the system's sentences; the others the C library's texts, after the
    // error number ("00000068 (104): Connection reset by peer").
    static const QString kTexts[] = {
        u"existing connection was forcibly closed by the remote host"_s,
        u"No connection could be made because the target machine actively refused it."_s,
        u"): Connection reset by peer"_s,
        u"): Connection refused"_s,
    };
    for (const QString& failure : kTexts) {
        if (text.contains(failure)) {
            return true;
        }
    }
    return false;
}

}  // namespace gantrel
