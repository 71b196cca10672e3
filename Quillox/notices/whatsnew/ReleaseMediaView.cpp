/*
 * Shows one item's media on a panel whose size follows from an aspect ratio and an optional height
 * bound. The constructor settles the kind of media and the ratio; heightForWidth then tells the
 * layout how high the view wants to be, and panel() fits the ratio into the size it was given.
 * Symbols and images are painted here, while a video is a child widget laid over the panel.
 */
#include "Quillox/notices/whatsnew/ReleaseMediaView.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/notices/whatsnew/ReleaseVideoView.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStyle>

namespace quillox {
namespace {

constexpr int symbolSide = 52;

/// Empty when there is no such file.
QString findFile(const QString& folder, const QString& name, const QStringList& extensions)
{
    for (const auto& extension : extensions) {
        if (const QFileInfo file(folder + '/' + name + '.' + extension); file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace

std::optional<qreal> releaseMediaHeightBound(const QuilloxLaunchNoticeStyle& style, qreal pageHeight)
{
    if (!style.releaseMediaMaximumHeightFraction)
        return style.releaseMediaMaximumHeight;
    const qreal share = std::clamp(*style.releaseMediaMaximumHeightFraction, 0.0, 1.0) * pageHeight;
    // With a fraction of 0.55, a page 600 high gives a share of 330; a maximum of 200 lowers that
    // to 200, and without a maximum 330 stands. Fractions outside 0 to 1 are clamped first.
    return std::min(share, style.releaseMediaMaximumHeight.value_or(share));
}

ReleaseMediaView::ReleaseMediaView(const AppReleaseItem& item, const LaunchNoticeEnvironment& environment)
    : m_environment(environment)
    , m_aspectRatio(item.mediaPresentation.aspectRatio.value_or(environment.style.fallbackReleaseMediaAspectRatio))
    , m_scaling(item.mediaPresentation.scalingMode == AppReleaseMediaPresentation::ScalingMode::fill
                    ? Qt::KeepAspectRatioByExpanding
                    : Qt::KeepAspectRatio)
{
    const auto& tokens = environment.tokens;
    expanding(this);
    setMaximumWidth(tokens.size.informationContentMaximumWidth);
    setAccessibility(this, {.label = QuilloxResources::localized("whatsNew.preview"), .role = QAccessible::Graphic});

    const auto& [kind, name] = item.media.value();
    switch (kind) {
    case AppReleaseItem::Media::Kind::systemImage: m_symbol = name; break;
    case AppReleaseItem::Media::Kind::image: {
        const auto path = findFile(environment.mediaBundle, name, {"png", "jpg", "svg"});
        // The size is empty for a missing or unreadable file. Then m_image stays null, the panel
        // is painted without a picture, and the division below never meets a zero height.
        if (const QSizeF size = QImageReader(path).size(); !size.isEmpty()) {
            m_image = Icon::file(path);
            // The item's own ratio wins, then the picture's, and last the style's fallback set
            // above.
            m_aspectRatio = item.mediaPresentation.aspectRatio.value_or(size.width() / size.height());
        }
        break;
    }
    case AppReleaseItem::Media::Kind::video:
        // The radius shrinks by the border's width, as the video is inset by that much in
        // resizeEvent.
        m_video = decorative(new ReleaseVideoView(findFile(environment.mediaBundle, name, {"mp4", "webm"}),
                                                  tokens.radius.large - tokens.border.thin));
        m_video->setParent(this);
        break;
    }
}

void ReleaseMediaView::setHeightBound(std::optional<qreal> bound)
{
    m_heightBound = bound;
    // heightForWidth depends on the bound, so the layout has to ask again.
    updateGeometry();
}

QRect ReleaseMediaView::panel() const
{
    const int panelWidth = qRound(std::min<qreal>(width(), height() * m_aspectRatio));
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {panelWidth, height()}, rect());
}

int ReleaseMediaView::heightForWidth(int width) const
{
    // At a ratio of 2, a width of 400 asks for a height of 200. A bound of 150 cuts that to 150,
    // and panel() then narrows to 300.
    return int(std::min(width / m_aspectRatio, m_heightBound.value_or(QWIDGETSIZE_MAX)));
}

void ReleaseMediaView::paintEvent(QPaintEvent*)
{
    const auto& style = m_environment.style;
    const int radius = m_environment.tokens.radius.large;
    Canvas canvas(this);
    Surface{.fill = style.mediaBackgroundColor, .radius = radius}.paint(canvas, panel());
    m_symbol.paint(canvas, centeredSquare(panel(), symbolSide), style.accentColor);
    if (!m_image.isNull())
        paintPicture(canvas, panel(), radius, m_image.image(panel().size() * pixelScale(canvas), {}, m_scaling));
    // The border comes last, so that the picture does not cover it.
    Surface{{}, style.mediaBorderColor, radius, qreal(m_environment.tokens.border.thin)}.paint(canvas, panel());
}

void ReleaseMediaView::resizeEvent(QResizeEvent*)
{
    // A child is painted over its parent, so the video leaves the border free.
    if (m_video)
        m_video->setGeometry(panel() - (QMargins() + m_environment.tokens.border.thin));
}

} // namespace quillox
