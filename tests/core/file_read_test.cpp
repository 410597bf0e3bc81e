// A whole file read into memory of its own: every byte in its place, whatever size the
// file reports, and the identity of the file that was read.
#include "core/atomicfile.h"
#include "tests/core/scratch_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileRead : public ScratchFolder {
protected:
    FileRead() : ScratchFolder("tavrin_read_") {}
};

// Bytes that tell every place apart across the steps by which the room grows.
std::string Patterned(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 65521);
    return bytes;
}

TEST_F(FileRead, APlainFileIsReadWholeWithItsIdentity)
{
    const std::string bytes = Patterned(200000);
    const fs::path file = dir / "Dvbhp1.hlp";
    WriteFileAtomically(file, bytes);
    FileIdentity identity;
    const std::optional<FileBuffer> read = ReadFileBuffer(file, kMaxFileBytes, &identity);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, bytes.size());
    EXPECT_TRUE(read->bytes() == bytes) << "a byte differs";
    EXPECT_EQ(identity, IdentityOf(file));
    EXPECT_TRUE(identity.regular);
}

// A pipe reports no size: the room grows in steps while the bytes come, and every step
// keeps what was read before it.
TEST_F(FileRead, APipeIsReadWholeWhileTheRoomGrows)
{
    const std::string bytes = Patterned(300000);
    const fs::path pipe = dir / "Dvbhp2.hlp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::atomic<bool> written{false};
    std::thread writer([&] {
        const int fd = ::open(pipe.c_str(), O_WRONLY);
        if (fd < 0) return;
        for (std::size_t at = 0; at < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        written = true;
        ::close(fd);
    });
    FileIdentity identity;
    const std::optional<FileBuffer> read = ReadFileBuffer(pipe, kMaxFileBytes, &identity);
    // A writer whose pipe was not read to its end is let go: its bytes are read and dropped.
    if (!written) {
        const int fd = ::open(pipe.c_str(), O_RDONLY);
        char drop[4096];
        while (fd >= 0 && ::read(fd, drop, sizeof drop) > 0) {
        }
        if (fd >= 0) ::close(fd);
    }
    writer.join();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, bytes.size());
    EXPECT_TRUE(read->bytes() == bytes) << "a byte differs";
    EXPECT_FALSE(identity.regular);
}

}  // namespace
