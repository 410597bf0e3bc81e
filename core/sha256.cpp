/*
 * Computes a SHA-256 digest in pieces: update gathers incoming bytes into the 64-byte m_block and
 * hands each full block to compressBlock, which folds it into the eight words of m_state.
 * hexDigest pads and compresses the last block, then prints m_state. m_blockUsed counts the
 * buffered bytes, and m_totalBytes counts all bytes fed, which the padding records.
 */
#include "core/sha256.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Rotates right by n bits. n must lie in 1..31, and every call here passes 2 to 25.
constexpr std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

Sha256::Sha256()
    : m_state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19}
{
}

void Sha256::compressBlock(const unsigned char* block)
{
    // The first 16 schedule words are the block read big-endian, four bytes each (bytes 12 34 56
    // 78 give 0x12345678). The other 48 are derived from earlier words.
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        w[i] = static_cast<std::uint32_t>(block[4 * i]) << 24 | static_cast<std::uint32_t>(block[4 * i + 1]) << 16 |
               static_cast<std::uint32_t>(block[4 * i + 2]) << 8 | static_cast<std::uint32_t>(block[4 * i + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    std::uint32_t e = m_state[4], f = m_state[5], g = m_state[6], h = m_state[7];
    // Each of the 64 rounds adds one round constant and one schedule word. The working words shift
    // down by one each round, and only a and e take new values.
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                                 kRoundConstants[i] + w[i];
        const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding to m_state rather than replacing it chains each block's result to all earlier blocks.
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
    m_state[5] += f;
    m_state[6] += g;
    m_state[7] += h;
}

void Sha256::update(std::string_view bytes)
{
    m_totalBytes += bytes.size();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    // A partial block left from earlier calls is topped up first. With 10 bytes held and 100
    // given, 54 fill it, it is compressed, and the remaining 46 go on.
    if (m_blockUsed > 0) {
        const std::size_t take = std::min(left, m_block.size() - m_blockUsed);
        std::memcpy(m_block.data() + m_blockUsed, p, take);
        m_blockUsed += take;
        p += take;
        left -= take;
        if (m_blockUsed < m_block.size()) return;
        compressBlock(m_block.data());
        m_blockUsed = 0;
    }
    // Whole blocks are compressed straight from the input, and the tail under 64 bytes is kept for
    // the next call.
    for (; left >= m_block.size(); p += m_block.size(), left -= m_block.size()) compressBlock(p);
    std::memcpy(m_block.data(), p, left);
    m_blockUsed = left;
}

std::string Sha256::hexDigest()
{
    // Padding: a one bit, zeros up to 56 bytes into the last block, then the length in bits.
    const std::uint64_t bits = m_totalBytes * 8;
    m_block[m_blockUsed++] = 0x80;
    // No room is left here for the 8-byte length. With 56 bytes held, the marker makes 57, so this
    // block is zero-filled and compressed and the length goes in a fresh one. With 55 held, the
    // marker makes 56 and all fits.
    if (m_blockUsed > 56) {
        std::memset(m_block.data() + m_blockUsed, 0, m_block.size() - m_blockUsed);
        compressBlock(m_block.data());
        m_blockUsed = 0;
    }
    std::memset(m_block.data() + m_blockUsed, 0, 56 - m_blockUsed);
    // The bit count is stored big-endian in the last eight bytes.
    for (int i = 0; i < 8; ++i) m_block[56 + i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    compressBlock(m_block.data());
    m_blockUsed = 0;

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (const std::uint32_t word : m_state) {
        // Eight hex digits per word, most significant nibble first, give 64 characters.
        for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(word >> shift) & 0xf];
    }
    return hex;
}

std::string Sha256Hex(std::string_view bytes)
{
    Sha256 hash;
    hash.update(bytes);
    return hash.hexDigest();
}
