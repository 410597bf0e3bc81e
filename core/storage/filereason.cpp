/*
 * Turns a failed read or write into words for the user. ReadFailureReason checks the file with
 * stat, then reads it once more through a non-blocking descriptor to find the system's error, a
 * size past the limit or, for a plain file, what TextBytesRefusal says of its whole bytes.
 * SizeText phrases that limit, and ShellQuoted makes a path pasteable in a shell.
 * WriteRefusedHeading and WriteRemedy pick a heading and a remedy sentence from an errno value.
 */
#include "core/storage/filereason.h"

#include "core/storage/atomicfile.h"
#include "core/storage/system_words.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string SizeText(std::size_t bytes)
{
    constexpr std::size_t kKB = 1024, kMB = kKB * 1024;
    // Only whole multiples take a unit: 2097152 gives "2 MB", while 1536 is no whole count of KB
    // and stays "1536 bytes".
    if (bytes >= kMB && bytes % kMB == 0) return std::to_string(bytes / kMB) + " MB";
    if (bytes >= kKB && bytes % kKB == 0) return std::to_string(bytes / kKB) + " KB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string ShellQuoted(const std::string& path)
{
    std::string quoted = "'";
    // Each apostrophe closes the quote, adds an escaped one and reopens it, so it's becomes
    // 'it'\''s'.
    for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::optional<std::string> ReadFailureReason(const std::filesystem::path& path, std::size_t maxBytes,
                                             bool plainFileOnly, Utf16Text utf16)
{
    const std::string tooLarge = "it is larger than " + SizeText(maxBytes) + ", the most it may hold";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return SystemWords(errno);
    if (plainFileOnly && !S_ISREG(st.st_mode)) return "it is not a plain file";
    if (S_ISDIR(st.st_mode)) return SystemWords(EISDIR);
    // Only a plain file's stat size is trusted here; other kinds are measured by the read below.
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge;
    // Opened without waiting, as the program's own files are, so that a pipe cannot hold it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return SystemWords(errno);
    // A file whose size says nothing (a device, a file of /proc) tells its error or its
    // length only when read.
    char buffer[1 << 16];
    std::size_t total = 0;
    std::string read;
    std::optional<std::string> reason;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // With O_NONBLOCK, EAGAIN means nothing is ready to read, as on an empty pipe, so the
            // file is reported as no plain file.
            reason = errno == EAGAIN ? std::string("it is not a plain file") : std::string(SystemWords(errno));
            break;
        }
        if (n == 0) break;
        // A plain file is judged whole as its readers judge it, once it has been read to its end.
        if (plainFileOnly) read.append(buffer, static_cast<std::size_t>(n));
        total += static_cast<std::size_t>(n);
        if (total > maxBytes) {
            reason = tooLarge;
            break;
        }
    }
    ::close(fd);
    // A refusal from the size or the system takes precedence; only bytes that were read whole to
    // their end are judged as text.
    if (!reason && plainFileOnly) reason = TextBytesRefusal(read, utf16);
    return reason;
}

std::string WriteRefusedHeading(int code)
{
    if (code == EROFS) return "Your drive is set to Read Only!\r\n";
    if (code == EACCES || code == EPERM) return "You may not write there!\r\n";
    return {};
}

std::string WriteRemedy(int code, const std::filesystem::path& folder, bool programFolder)
{
    const std::string where = folder.empty() ? std::string("the drive") : "the drive that holds " + folder.string();
    if (code == ENOSPC || code == EDQUOT) return "Free space on " + where + ", then try again.";
    if (code != EROFS && code != EACCES && code != EPERM) return {};
    if (programFolder)
        return "Copy the program folder to a folder you may write in, and start the program from there.";
    return "Choose a folder you may write in.";
}
