#include "platform/Sha256.h"

#include "platform/Sha256MultiBuffer.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

// The plain SHA256_* calls are deprecated in favour of EVP, but only their context lets the
// vector rounds carry a hash on: EVP keeps its words out of reach.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {
std::atomic<bool> libraryForced{false};

bool vectorRounds()
{
    return !libraryForced.load(std::memory_order_relaxed) && sha256multibuffer::available();
}

// Fetched once: an explicit fetch spares every new hash the provider lookup.
const EVP_MD* sha256Algorithm()
{
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return algorithm;
}

// Counts `bytes` more in the context's message length (in bits, split into two words).
void countBytes(SHA256_CTX& context, std::uint64_t bytes)
{
    const std::uint64_t bits = ((std::uint64_t(context.Nh) << 32) | context.Nl) + bytes * 8;
    context.Nl = static_cast<SHA_LONG>(bits);
    context.Nh = static_cast<SHA_LONG>(bits >> 32);
}
} // namespace

int Sha256::lanes()
{
    return vectorRounds() ? sha256multibuffer::kLanes : 1;
}

void Sha256::forceLibrary(bool force)
{
    libraryForced.store(force, std::memory_order_relaxed);
}

Sha256::Sha256()
{
    if (vectorRounds()) {
        m_words = new SHA256_CTX;
        m_failed = SHA256_Init(m_words) != 1;
        return;
    }
    m_context = EVP_MD_CTX_new();
    m_failed = !m_context || !sha256Algorithm() || EVP_DigestInit_ex(m_context, sha256Algorithm(), nullptr) != 1;
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_context);
    delete m_words;
}

Sha256::Sha256(Sha256&& other) noexcept
    : m_context(std::exchange(other.m_context, nullptr)), m_words(std::exchange(other.m_words, nullptr)),
      m_failed(std::exchange(other.m_failed, true))
{
}

Sha256& Sha256::operator=(Sha256&& other) noexcept
{
    if (this != &other) {
        EVP_MD_CTX_free(m_context);
        delete m_words;
        m_context = std::exchange(other.m_context, nullptr);
        m_words = std::exchange(other.m_words, nullptr);
        m_failed = std::exchange(other.m_failed, true);
    }
    return *this;
}

void Sha256::add(QByteArrayView bytes)
{
    if (m_failed || bytes.isEmpty())
        return;
    if (m_words)
        m_failed = SHA256_Update(m_words, bytes.data(), size_t(bytes.size())) != 1;
    else
        m_failed = EVP_DigestUpdate(m_context, bytes.data(), size_t(bytes.size())) != 1;
}

void Sha256::addTogether(std::span<Sha256* const> hashes, std::span<const QByteArrayView> bytes)
{
    Sha256* batch[sha256multibuffer::kLanes];
    QByteArrayView batchBytes[sha256multibuffer::kLanes];
    size_t count = 0;
    for (size_t i = 0; i < hashes.size(); ++i) {
        if (!hashes[i]->m_words || hashes[i]->m_failed) {
            hashes[i]->add(bytes[i]);
            continue;
        }
        batch[count] = hashes[i];
        batchBytes[count] = bytes[i];
        if (++count == std::size(batch)) {
            addBatch({batch, count}, {batchBytes, count});
            count = 0;
        }
    }
    if (count > 0)
        addBatch({batch, count}, {batchBytes, count});
}

void Sha256::addBatch(std::span<Sha256* const> hashes, std::span<const QByteArrayView> bytes)
{
    using sha256multibuffer::kBlockBytes;
    const size_t count = hashes.size();
    QByteArrayView rests[sha256multibuffer::kLanes];
    size_t blocks[sha256multibuffer::kLanes];
    for (size_t i = 0; i < count; ++i) {
        // A block begun by earlier bytes is completed by OpenSSL, so that the vector rounds
        // start on a block boundary.
        SHA256_CTX& context = *hashes[i]->m_words;
        rests[i] = bytes[i];
        if (context.num > 0 && !rests[i].isEmpty()) {
            const qsizetype fill = std::min(qsizetype(kBlockBytes - context.num), rests[i].size());
            hashes[i]->add(rests[i].first(fill));
            rests[i] = rests[i].sliced(fill);
        }
        blocks[i] = context.num == 0 ? size_t(rests[i].size()) / kBlockBytes : 0;
    }

    // The blocks as many lanes have as pay for a vector go together (below that, OpenSSL's
    // one-message rounds beat a vector mostly idle); a message longer than the others goes
    // on alone.
    size_t ranked[sha256multibuffer::kLanes];
    std::copy(blocks, blocks + count, ranked);
    std::sort(ranked, ranked + count, std::greater<>());
    const size_t together = count >= kFewestWorthTogether ? ranked[kFewestWorthTogether - 1] : 0;
    if (together > 0) {
        std::uint32_t* states[sha256multibuffer::kLanes];
        const unsigned char* data[sha256multibuffer::kLanes];
        for (size_t i = 0; i < count; ++i) {
            states[i] = hashes[i]->m_words->h;
            data[i] = reinterpret_cast<const unsigned char*>(rests[i].data());
            blocks[i] = std::min(blocks[i], together);
        }
        sha256multibuffer::compress(states, data, blocks, int(count));
        for (size_t i = 0; i < count; ++i) {
            countBytes(*hashes[i]->m_words, blocks[i] * kBlockBytes);
            rests[i] = rests[i].sliced(qsizetype(blocks[i] * kBlockBytes));
        }
    }
    for (size_t i = 0; i < count; ++i)
        hashes[i]->add(rests[i]);
}

std::optional<Sha256::Digest> Sha256::digestSoFar() const
{
    if (m_failed)
        return std::nullopt;
    Digest digest{};
    if (m_words) {
        SHA256_CTX copy = *m_words;
        if (SHA256_Final(digest.data(), &copy) != 1)
            return std::nullopt;
        return digest;
    }
    // Finishing consumes a context, so finish a copy and leave this one running.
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

#pragma GCC diagnostic pop
