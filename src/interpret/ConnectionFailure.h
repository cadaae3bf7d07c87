#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace gantrel {

// The tool lost or was refused its connection to the console's server: the server must be
// restarted. Recognised in the words of every build of the tool, anywhere in the text.
bool IsConnectionFailure(QStringView text);

// False when the text cannot hold any of those texts: a quick test for much text at once, on
// the tool's bytes as they come.
bool MayHoldConnectionFailure(QByteArrayView text);

// How the quick test goes through the bytes: the widest way this processor has, or a named
// one (for the tests, which check each way against the plain search).
enum class ByteScan { Widest, Sse2, Plain };
bool MayHoldConnectionFailure(QByteArrayView text, ByteScan scan);

}  // namespace gantrel
