#include "interpret/ConnectionFailure.h"

#include <QLatin1StringView>

using namespace Qt::StringLiterals;

namespace gantrel {

bool IsConnectionFailure(QStringView text) {
    // Windows builds print the system's sentences; the others the C library's texts, after the
    // error number ("00000068 (104): Connection reset by peer").
    static constexpr QLatin1StringView kTexts[] = {
        "existing connection was forcibly closed by the remote host"_L1,
        "No connection could be made because the target machine actively refused it."_L1,
        "): Connection reset by peer"_L1,
        "): Connection refused"_L1,
    };
    for (const QLatin1StringView failure : kTexts) {
        if (text.contains(failure)) {
            return true;
        }
    }
    return false;
}

}  // namespace gantrel
