/*
 * Computes SHA-256 over bytes added in pieces, with OpenSSL's EVP digest or Qt's
 * QCryptographicHash as GANTREL_HAVE_OPENSSL decides at build time; each branch defines its own
 * State behind the same interface.
 */
#include "jobs/Sha256.h"

#ifdef GANTREL_HAVE_OPENSSL
#include <openssl/evp.h>
#else
#include <QCryptographicHash>
#endif

namespace gantrel {

#ifdef GANTREL_HAVE_OPENSSL

struct Sha256::State {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~State() { EVP_MD_CTX_free(context); }
};

Sha256::Sha256() : m_state(std::make_unique<State>()) {
    EVP_DigestInit_ex(m_state->context, EVP_sha256(), nullptr);
}

void Sha256::addData(QByteArrayView bytes) {
    EVP_DigestUpdate(m_state->context, bytes.data(), static_cast<size_t>(bytes.size()));
}

QByteArray Sha256::result() {
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_state->context, reinterpret_cast<unsigned char*>(digest.data()), &length);
    // The buffer was sized for EVP's largest digest, 64 bytes; SHA-256 fills 32, so the
    // uninitialized rest is cut off.
    digest.truncate(static_cast<qsizetype>(length));
    return digest;
}

#else

struct Sha256::State {
    QCryptographicHash hash{QCryptographicHash::Sha256};
};

Sha256::Sha256() : m_state(std::make_unique<State>()) {}

void Sha256::addData(QByteArrayView bytes) {
    m_state->hash.addData(bytes);
}

QByteArray Sha256::result() {
    return m_state->hash.result();
}

#endif

// Defaulted here, since unique_ptr can delete State only where its definition is complete.
Sha256::~Sha256() = default;

}  // namespace gantrel
