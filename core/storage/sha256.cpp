/*
 * Computes SHA-256 through OpenSSL's EVP interface. The constructor creates and starts a context,
 * update feeds bytes in pieces, and hexDigest finishes the hash. Each OpenSSL call that does not
 * return 1 throws runtime_error.
 */
#include "core/storage/sha256.h"

#include <openssl/evp.h>

#include <new>
#include <stdexcept>

namespace {

// OpenSSL fails only when it cannot allocate or its configuration offers no SHA-256; a
// file is then never taken as checked.
void Require(int ok)
{
    if (ok != 1) throw std::runtime_error("SHA-256 is not available");
}

}  // namespace

void Sha256::Free::operator()(evp_md_ctx_st* ctx) const { EVP_MD_CTX_free(ctx); }

Sha256::Sha256() : m_ctx(EVP_MD_CTX_new())
{
    if (!m_ctx) throw std::bad_alloc();
    Require(EVP_DigestInit_ex(m_ctx.get(), EVP_sha256(), nullptr));
}

Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::update(std::string_view bytes)
{
    // An empty piece skips the call, since it adds nothing to the digest.
    if (!bytes.empty()) Require(EVP_DigestUpdate(m_ctx.get(), bytes.data(), bytes.size()));
}

std::string Sha256::hexDigest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    Require(EVP_DigestFinal_ex(m_ctx.get(), digest, &length));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high nibble comes first, so byte 0xa5 becomes "a5".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

std::string Sha256Hex(std::string_view bytes)
{
    Sha256 hash;
    hash.update(bytes);
    return hash.hexDigest();
}
