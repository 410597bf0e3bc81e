// SHA-256 against the standard's examples and messages around the padding boundaries
// (55 bytes fit one block with the length, 56 need a second), fed whole and in pieces.

#include "core/storage/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the table: the name given to the test, the message to hash, and its expected digest
// as 64 lowercase hex characters, compared as exact text with the hash's hex output.
struct DigestCase {
    const char* name;
    std::string message;
    const char* digest;
};

// Lets googletest show a failing case by its name instead of printing its message, which may be a
// million bytes.
void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

// Each byte value 0 to 255 once, in order, so the hash must take bytes above 127 as unsigned
// values even where char is signed.
std::string AllByteValues()
{
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s;
}

class Sha256Digest : public testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Digest, WholeMessage)
{
    EXPECT_EQ(Sha256Hex(GetParam().message), GetParam().digest);
}

TEST_P(Sha256Digest, FedInUnevenPieces)
{
    const std::string& m = GetParam().message;
    Sha256 hash;
    std::size_t at = 0;
    // Piece sizes run 1, 4, 13, 40, 24, 73, 26 and on, staying between 1 and 97, so pieces end
    // both inside and across the 64-byte blocks; substr cuts the last piece short at the message's
    // end.
    for (std::size_t piece = 1; at < m.size(); piece = piece * 3 % 97 + 1) {
        hash.update(std::string_view(m).substr(at, piece));
        at += piece;
    }
    EXPECT_EQ(hash.hexDigest(), GetParam().digest);
}

// Each case's name becomes its test's name, so the names must stay unique and usable as googletest
// names.
INSTANTIATE_TEST_SUITE_P(
    Messages, Sha256Digest,
    testing::Values(
        DigestCase{"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        DigestCase{"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        DigestCase{"fills_a_block_with_its_length", std::string(55, 'a'),
                   "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        DigestCase{"length_needs_a_second_block", std::string(56, 'a'),
                   "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        DigestCase{"one_short_of_a_block", std::string(63, 'a'),
                   "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        DigestCase{"exactly_one_block", std::string(64, 'a'),
                   "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        DigestCase{"two_block_example",
                   "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
                   "nopqrstu",
                   "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        DigestCase{"bytes_above_127", AllByteValues(),
                   "40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880"},
        DigestCase{"a_million_a", std::string(1000000, 'a'),
                   "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    [](const testing::TestParamInfo<DigestCase>& info) { return std::string(info.param.name); });

}  // namespace
