// The single-thread SHA-256 limit that duplicate verification is measured against.
//
//   sha256_limit memory BYTES   hashes BYTES from one 1 MiB buffer in memory, in 1 MiB
//                               steps: the pure hashing rate, no file system involved
//   sha256_limit files PATH...  reads each file in 1 MiB reads and hashes it, one after
//                               another on one thread: the plain whole-file way
//
// Prints "<bytes> <seconds>" for the timed part. Built by bench/duplicates.sh.
#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "memory") != 0 && std::strcmp(argv[1], "files") != 0)) {
        std::fprintf(stderr, "usage: sha256_limit memory BYTES | files PATH...\n");
        return 2;
    }
    std::vector<char> buffer(kChunk);
    for (size_t i = 0; i < kChunk; ++i)
        buffer[i] = char(i * 131 + (i >> 9));
    long long total = 0;
    const auto start = std::chrono::steady_clock::now();
    if (std::strcmp(argv[1], "memory") == 0) {
        const long long bytes = std::atoll(argv[2]);
        Hash hash;
        for (long long done = 0; done < bytes; done += kChunk) {
            const size_t step = size_t(std::min<long long>(kChunk, bytes - done));
            hash.add(buffer.data(), step);
            total += step;
        }
    } else {
        for (int i = 2; i < argc; ++i) {
            const int fd = ::open(argv[i], O_RDONLY | O_CLOEXEC);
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
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld %.6f\n", total, seconds);
    return 0;
}
