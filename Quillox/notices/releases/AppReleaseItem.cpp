/*
 * Builds release notes and checks how their media are to be shown. An item without an id gets one
 * joined from its two keys and a text form of its media, so the same content gives the same id
 * each time. Changing that text form changes the derived ids.
 */
#include "Quillox/notices/releases/AppReleaseItem.h"

#include "Quillox/notices/Preconditions.h"

namespace quillox {
namespace {

using Media = AppReleaseItem::Media;

QString escaped(char32_t character)
{
    switch (character) {
    case U'\0': return "\\0";
    case U'\t': return "\\t";
    case U'\n': return "\\n";
    case U'\r': return "\\r";
    case U'"': return "\\\"";
    case U'\'': return "\\'";
    case U'\\': return "\\\\";
    default:
        return QChar::isPrint(character) ? QString::fromUcs4(&character, 1)
                                         : "\\u{" + QString::number(uint(character), 16) + '}';
    }
}

QString kindName(Media::Kind kind)
{
    switch (kind) {
    case Media::Kind::systemImage: return "systemImage";
    case Media::Kind::image: return "image";
    case Media::Kind::video: return "video";
    }
    Q_UNREACHABLE();
}

QString describe(const std::optional<Media>& media)
{
    if (!media)
        return "nil";
    QString name;
    for (const char32_t character : media->name.toUcs4())
        name += escaped(character);
    // One arg() call fills both places, so a "%1" within a media name stays as it is.
    return QString("Optional(Quillox.AppReleaseItem.Media.%1(\"%2\"))").arg(kindName(media->kind), name);
}

} // namespace

AppReleaseMediaPresentation::AppReleaseMediaPresentation(std::optional<double> aspectRatio, ScalingMode scalingMode)
    : aspectRatio(aspectRatio)
    , scalingMode(scalingMode)
{
    require(!aspectRatio || *aspectRatio > 0, "An aspect ratio must be above zero");
}

// The id is declared first and so is built before the keys and media are moved from; declared
// after them, it would read moved-from values. Keys "t" and "d" without media give "t|d|nil".
AppReleaseItem::AppReleaseItem(const std::optional<QString>& id, QString titleKey, QString descriptionKey,
                               std::optional<Media> media, AppReleaseMediaPresentation mediaPresentation)
    : id(id ? *id : titleKey + '|' + descriptionKey + '|' + describe(media))
    , titleKey(std::move(titleKey))
    , descriptionKey(std::move(descriptionKey))
    , media(std::move(media))
    , mediaPresentation(mediaPresentation)
{
}

} // namespace quillox
