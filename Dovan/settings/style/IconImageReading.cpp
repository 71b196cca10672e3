#include "Dovan/settings/style/IconImageReading.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace dovan {
namespace {

constexpr qint64 largestFile = 16 * 1024 * 1024;
/// A drawing has no size in pixels of its own. This one is sharp wherever the icon is shown.
constexpr QSize drawingSize{128, 128};

bool isReasonable(QSize size)
{
    return !size.isEmpty() && std::max(size.width(), size.height()) <= largestIconImageSide;
}

/// An invisible status icon would leave the user nothing to click.
bool showsAnything(const QImage& image)
{
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* line = alpha.constScanLine(y);
        if (std::any_of(line, line + alpha.width(), [](uchar opacity) { return opacity > 0; }))
            return true;
    }
    return false;
}

std::optional<QImage> checked(const QImage& image)
{
    return isReasonable(image.size()) && showsAnything(image) ? std::optional(image) : std::nullopt;
}

std::optional<QImage> decode(QIODevice& source)
{
    if (source.size() > largestFile || !source.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    if (reader.format().startsWith("svg"))
        reader.setScaledSize(reader.size().scaled(drawingSize, Qt::KeepAspectRatio));
    else if (!isReasonable(reader.size()))
        return std::nullopt;
    return checked(reader.read());
}

QString encodedImageFormat(const QMimeData& drag)
{
    // PNG first, since other formats on offer may have lost the transparency.
    if (drag.hasFormat("image/png"))
        return "image/png";
    const auto readable = QImageReader::supportedMimeTypes();
    for (const QString& format : drag.formats()) {
        if (readable.contains(format.toLatin1()))
            return format;
    }
    return {};
}

QString firstLocalFile(const QMimeData& drag)
{
    const auto urls = drag.urls();
    const auto file = std::ranges::find_if(urls, &QUrl::isLocalFile);
    return file == urls.end() ? QString() : file->toLocalFile();
}

} // namespace

std::optional<QImage> readIconImage(const QString& path)
{
    // Reading a pipe or a device might never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    return decode(file);
}

bool offersIconImage(const QMimeData& drag)
{
    return !encodedImageFormat(drag).isEmpty() || !firstLocalFile(drag).isEmpty();
}

std::optional<QImage> readIconImage(const QMimeData& drag)
{
    const QString format = encodedImageFormat(drag);
    if (format.isEmpty())
        return readIconImage(firstLocalFile(drag));
    QBuffer encoded;
    encoded.setData(drag.data(format));
    return decode(encoded);
}

} // namespace dovan
