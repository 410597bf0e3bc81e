#pragma once
// SHA-256 (FIPS 180-4), used to tell whether a downloaded file is the one its edition
// describes. Bytes may be fed in pieces; the digest is that of all of them in order.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Sha256 {
public:
    Sha256();
    void update(std::string_view bytes);
    // The digest in lower-case hexadecimal (64 characters). Ends the hashing: call once.
    std::string hexDigest();

private:
    void compressBlock(const unsigned char* block);

    std::array<std::uint32_t, 8> m_state;
    std::array<unsigned char, 64> m_block{};
    std::size_t m_blockUsed = 0;
    std::uint64_t m_totalBytes = 0;
};

// The digest of `bytes` in lower-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);
