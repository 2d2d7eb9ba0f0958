// SPDX-License-Identifier: GPL-3.0-or-later
// The SHA-256 floor that duplicate verification is measured against.
//
//   sha256_limit memory BYTES [THREADS]   hashes BYTES from memory in 1 MiB steps, split
//                                         evenly over THREADS threads (default 1), each with
//                                         its own buffer and hash: the pure hashing rate, no
//                                         file system involved
//   sha256_limit files [-t THREADS] PATH...
//                                         reads each file in 1 MiB reads and hashes it whole,
//                                         THREADS files at a time (default 1): the plain
//                                         whole-file way
//
// Prints "<bytes> <seconds>" for the timed part. Built by bench/duplicates.sh.
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
constexpr size_t kChunk = 1 << 20;

struct Hash {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    Hash() { EVP_DigestInit_ex(context, EVP_sha256(), nullptr); }
    ~Hash()
    {
        unsigned char digest[32];
        unsigned int length = 0;
        EVP_DigestFinal_ex(context, digest, &length);
        EVP_MD_CTX_free(context);
    }
    void add(const char* data, size_t size) { EVP_DigestUpdate(context, data, size); }
};

std::vector<char> filledBuffer()
{
    std::vector<char> buffer(kChunk);
    for (size_t i = 0; i < kChunk; ++i)
        buffer[i] = char(i * 131 + (i >> 9));
    return buffer;
}

long long hashFromMemory(long long bytes)
{
    const std::vector<char> buffer = filledBuffer();
    Hash hash;
    for (long long done = 0; done < bytes; done += kChunk)
        hash.add(buffer.data(), size_t(std::min<long long>(kChunk, bytes - done)));
    return bytes;
}

long long hashFiles(char** paths, int count, std::atomic<int>& next)
{
    std::vector<char> buffer = filledBuffer();
    long long total = 0;
    for (int i; (i = next.fetch_add(1)) < count;) {
        const int fd = ::open(paths[i], O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        Hash hash;
        ssize_t got;
        while ((got = ::read(fd, buffer.data(), kChunk)) > 0) {
            hash.add(buffer.data(), size_t(got));
            total += got;
        }
        ::close(fd);
    }
    return total;
}
} // namespace

int main(int argc, char** argv)
{
    const bool memory = argc >= 3 && std::strcmp(argv[1], "memory") == 0;
    const bool files = argc >= 3 && std::strcmp(argv[1], "files") == 0;
    if (!memory && !files) {
        std::fprintf(stderr, "usage: sha256_limit memory BYTES [THREADS] | files [-t THREADS] PATH...\n");
        return 2;
    }
    int threads = 1;
    int first = 2;
    if (memory && argc >= 4)
        threads = std::atoi(argv[3]);
    if (files && argc >= 5 && std::strcmp(argv[2], "-t") == 0) {
        threads = std::atoi(argv[3]);
        first = 4;
    }
    threads = std::max(1, threads);
    std::vector<long long> totals(size_t(threads), 0);
    std::atomic<int> next{0};
    const long long bytes = memory ? std::atoll(argv[2]) : 0;
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                if (memory) {
                    const long long share = bytes / threads + (t < bytes % threads ? 1 : 0);
                    totals[size_t(t)] = hashFromMemory(share);
                } else {
                    totals[size_t(t)] = hashFiles(argv + first, argc - first, next);
                }
            });
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long long total = 0;
    for (long long t : totals)
        total += t;
    std::printf("%lld %.6f\n", total, seconds);
    return 0;
}
