// A whole file read into memory of its own: every byte in its place, whatever size the
// file reports, and the identity of the file that was read.
#include "core/storage/atomicfile.h"
#include "tests/core/scratch_folder.h"
#include "tests/support/pipe_watch.h"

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

// A pipe is no file of the program: it is refused at once, never waited on for a writer
// that may never come, and nothing of it is said to be a plain file.
TEST_F(FileRead, APipeIsRefusedWithoutWaitingForAWriter)
{
    const fs::path pipe = dir / "Dvbhp2.hlp";
    const PipeWatch watch({pipe});
    FileIdentity identity;
    identity.regular = true;
    const std::optional<FileBuffer> read = ReadFileBuffer(pipe, kMaxFileBytes, &identity);
    EXPECT_FALSE(watch.released()) << "waited for a writer";
    EXPECT_FALSE(read);
    EXPECT_FALSE(identity.regular);
    EXPECT_FALSE(ReadFileBytes(pipe));
}

}  // namespace
