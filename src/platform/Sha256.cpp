// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sha256.h"

#include <openssl/evp.h>

#include <utility>

namespace {
// Fetched once: an explicit fetch spares every new hash the provider lookup.
const EVP_MD* sha256Algorithm()
{
    // The function-local static is initialised once, even with threads. A failed fetch stays null
    // and makes every later constructor mark itself failed.
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return algorithm;
}
} // namespace

Sha256::Sha256()
{
    m_context = EVP_MD_CTX_new();
    // Any failure leaves m_failed set, so add() does nothing and digestSoFar() is absent. The
    // destructor still frees the context, if there is one.
    m_failed = !m_context || !sha256Algorithm() || EVP_DigestInit_ex(m_context, sha256Algorithm(), nullptr) != 1;
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_context);
}

// A moved-from object is marked failed, so later use of it yields no digest instead of touching
// its null context.
Sha256::Sha256(Sha256&& other) noexcept
    : m_context(std::exchange(other.m_context, nullptr)), m_failed(std::exchange(other.m_failed, true))
{
}

Sha256& Sha256::operator=(Sha256&& other) noexcept
{
    if (this != &other) {
        // The context this object held is freed before the other's is taken over.
        EVP_MD_CTX_free(m_context);
        m_context = std::exchange(other.m_context, nullptr);
        m_failed = std::exchange(other.m_failed, true);
    }
    return *this;
}

void Sha256::add(QByteArrayView bytes)
{
    if (m_failed || bytes.isEmpty())
        return;
    // The failure is sticky: after a failed update the context's state is unknown, so every later
    // add() is skipped.
    m_failed = EVP_DigestUpdate(m_context, bytes.data(), size_t(bytes.size())) != 1;
}

std::optional<Sha256::Digest> Sha256::digestSoFar() const
{
    if (m_failed)
        return std::nullopt;
    // Finishing consumes a context, so finish a copy and leave this one running.
    Digest digest{};
    EVP_MD_CTX* copy = EVP_MD_CTX_new();
    unsigned int length = 0;
    const bool ok = copy && EVP_MD_CTX_copy_ex(copy, m_context) == 1 &&
                    EVP_DigestFinal_ex(copy, digest.data(), &length) == 1 && length == digest.size();
    EVP_MD_CTX_free(copy);
    if (!ok)
        return std::nullopt;
    return digest;
}

QString Sha256::hex(const Digest& digest)
{
    const QByteArray raw(reinterpret_cast<const char*>(digest.data()), qsizetype(digest.size()));
    return QString::fromLatin1(raw.toHex());
}
