#pragma once
// SHA-256 (FIPS 180-4), used to tell whether a database file is the one its edition
// describes. Bytes may be fed in pieces; the digest is that of all of them in order.
// The hashing is OpenSSL's, which uses the CPU's SHA instructions where it has them.

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;
    void update(std::string_view bytes);
    // The digest in lower-case hexadecimal (64 characters). Ends the hashing: call once.
    std::string hexDigest();

private:
    struct Free {
        void operator()(evp_md_ctx_st* ctx) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> m_ctx;
};

// The digest of `bytes` in lower-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);
