/*
 * Keeps one process-wide pointer to the FileSystem that every write consults, starting at a
 * default instance whose hooks leave everything to the system. FileSystemInUse swaps in another
 * for its lifetime.
 */
#include "core/storage/filesystem.h"

namespace {

FileSystem*& InUse()
{
    static FileSystem real;
    static FileSystem* inUse = &real;
    return inUse;
}

}  // namespace

int FileSystem::stepFault(FileStep, const std::filesystem::path&) { return 0; }
std::optional<std::uintmax_t> FileSystem::roomLeft() const { return std::nullopt; }
void FileSystem::takeRoom(std::uintmax_t) {}
std::optional<std::size_t> FileSystem::mostPerWrite() const { return std::nullopt; }
bool FileSystem::foreign(const std::filesystem::path&, const struct stat&) const { return false; }
// An install writes and flushes a few megabytes: another copy's is over in seconds.
std::chrono::milliseconds FileSystem::lockWait() const { return std::chrono::seconds(30); }

FileSystem& Files() { return *InUse(); }

// Each holder keeps the pointer it replaced, so nested swaps restore in reverse order.
FileSystemInUse::FileSystemInUse(FileSystem& files) : m_before(InUse()) { InUse() = &files; }
FileSystemInUse::~FileSystemInUse() { InUse() = m_before; }
