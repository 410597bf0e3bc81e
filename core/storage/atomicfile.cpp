#include "core/storage/atomicfile.h"

#include "core/storage/file_steps.h"

namespace fs = std::filesystem;

using namespace filesteps;

void WriteFileAtomically(const fs::path& path, std::string_view bytes, LeftTemporaries left)
{
    const NewFileContents one{path, bytes};
    try {
        ReplaceFilesTogether(std::span(&one, 1));
    } catch (const TemporaryRefused&) {
        // A user who may write the file is not refused because its folder may not be
        // written: the whole text is at hand, and the file takes it in place.
        WriteInPlace(path, bytes);
    } catch (const RenameRefused&) {
        WriteInPlace(path, bytes);
    }
    RemoveStaleTemporariesOf(path, left);
}
