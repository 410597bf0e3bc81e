#pragma once
// Files that Qt would open for the program (a picture, an image a text names) are read
// through the program's one opening for reading (ReadFileBytes): only a plain file, opened
// without waiting, so that a pipe or a device in its place refuses at once instead of
// holding the program.

#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <filesystem>

namespace ui {

// The picture in `path`, or a null picture when it is no plain file, cannot be read or is
// no picture of `format`.
QPixmap LoadPicture(const std::filesystem::path& path, const char* format);

// An image or other resource a text box's document names, read through the same opening:
// the picture, or the bytes of a plain file that holds none, or an empty picture for what is
// no plain file or cannot be read. The text boxes fetch every resource so (a document opens
// the file itself, and waits on a pipe, for any other answer); labels and messages show
// plain text, which names no file.
QVariant GatedResource(const QUrl& url);

}  // namespace ui
