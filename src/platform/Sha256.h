#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>
#include <span>

struct evp_md_ctx_st;
struct SHA256state_st;

// SHA-256 (FIPS 180-4) computed in steps. On a processor with AVX-512 the rounds are this
// program's own and several hashes can advance together (addTogether), one per vector lane;
// elsewhere every hash runs on OpenSSL's accelerated implementation.
// One object is used by one thread at a time; objects are movable, not copyable.
class Sha256 {
public:
    using Digest = std::array<unsigned char, 32>;

    // How many hashes addTogether() advances at once: 1 when they go one after another.
    static int lanes();
    // The fewest hashes with whole blocks to add that addTogether() hashes at once: fewer
    // go one after another, which is then faster.
    static constexpr int kFewestWorthTogether = 3;
    // For tests: every hash constructed from now on uses OpenSSL (true), or the vector
    // rounds where the processor has them (false, the default).
    static void forceLibrary(bool force);

    Sha256();
    ~Sha256();
    Sha256(Sha256&& other) noexcept;
    Sha256& operator=(Sha256&& other) noexcept;
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    // Adds the next bytes of the message.
    void add(QByteArrayView bytes);

    // hashes[i]->add(bytes[i]) for each i, the whole blocks of up to lanes() of them at once.
    static void addTogether(std::span<Sha256* const> hashes, std::span<const QByteArrayView> bytes);

    // The digest of every byte added so far; hashing may go on afterwards. Absent when the
    // library failed at any step (it only fails when memory runs out).
    std::optional<Digest> digestSoFar() const;

    // 64 lower-case hexadecimal digits, two per byte, no separators.
    static QString hex(const Digest& digest);

private:
    // Adds whole blocks of each hash's bytes on the vector rounds, the rest on OpenSSL.
    static void addBatch(std::span<Sha256* const> hashes, std::span<const QByteArrayView> bytes);

    evp_md_ctx_st* m_context = nullptr; // when the hash runs on OpenSSL alone
    // When the vector rounds may take over: OpenSSL's plain context, whose hash words and
    // byte count are open to them. A single message goes through OpenSSL's own rounds.
    SHA256state_st* m_words = nullptr;
    bool m_failed = false;
};
