#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

namespace gantrel {

// SHA-256 of a stream of bytes. A read-back runs through the hash as fast as the tool writes it;
// where OpenSSL is there, its hash (which uses the processor's SHA instructions) costs a tenth
// of the CPU that Qt's own does; otherwise Qt's is used. Both give the same digest.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void addData(QByteArrayView bytes);
    // The digest of everything added (32 bytes); the hash is done with.
    QByteArray result();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace gantrel
