/*
 * Reads pictures and the resources a text box names through ReadFileBuffer or ReadFileBytes,
 * capped at 16 MiB. Any refusal becomes a null or transparent picture, not an error.
 */
#include "windows/ui/filegate.h"

#include "core/storage/atomicfile.h"

#include <QImage>
#include <QTextDocument>

namespace ui {

namespace {

// No picture of this program comes near it.
constexpr std::size_t kMaxPictureBytes = std::size_t{16} << 20;

}  // namespace

QPixmap LoadPicture(const std::filesystem::path& path, const char* format)
{
    QPixmap picture;
    // An empty optional leaves the picture null, and so do bytes that loadFromData cannot decode
    // as `format`.
    if (const std::optional<FileBuffer> bytes = ReadFileBuffer(path, kMaxPictureBytes))
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data.get()), static_cast<uint>(bytes->size), format);
    return picture;
}

QVariant GatedResource(const QUrl& url)
{
    // Only local-file URLs and relative ones, taken as paths, are read. Any other URL gives an
    // empty path and so the transparent 1×1 picture.
    const QString local = url.isLocalFile() ? url.toLocalFile() : url.isRelative() ? url.path() : QString();
    std::optional<std::string> bytes;
    if (!local.isEmpty()) bytes = ReadFileBytes(local.toStdString(), kMaxPictureBytes);
    if (bytes) {
        const QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
        const QImage picture = QImage::fromData(data);
        if (!picture.isNull()) return picture;
        return data;  // a style sheet or a text: a plain file, read whole
    }
    QImage empty(1, 1, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    return empty;
}

}  // namespace ui
