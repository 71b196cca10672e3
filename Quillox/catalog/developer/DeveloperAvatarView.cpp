/*
 * Builds round, ringed pictures from named images and shows them as a single portrait or as a
 * pair. The pictures are marked decorative, so the accessible label sits on the view or on the
 * link around the portrait. The portrait is laid out in its constructor, while the pair is placed
 * by hand when the view is shown.
 */
#include "Quillox/catalog/developer/DeveloperAvatarView.h"

#include "Quillox/catalog/ViewParts.h"

#include <QStyle>

namespace quillox {
namespace {

QWidget* makeRoundPicture(const QString& imageName, int diameter, const Color& ringColor,
                          const QuilloxDesignTokens& tokens)
{
    auto* picture = new IconView(Icon::file(QuilloxResources::imagePath(imageName)), diameter);
    picture->setCornerRadius(Surface::capsule);
    // The ring is a card with a clear fill stretched over the picture, so the picture stays
    // visible through it.
    auto* ring = new Card(Surface{Color::clear, ringColor, Surface::capsule, qreal(tokens.border.thin)});
    Layers{{ring}}.aligned(Align::fill).attachTo(picture);
    return decorative(picture);
}

} // namespace

DeveloperAvatarView::DeveloperAvatarView(const QUrl& website, const QuilloxDesignTokens& tokens)
{
    const int diameter = tokens.size.profileAvatar;
    QWidget* portrait = makeRoundPicture("QuilloxOrrin", diameter, Color::secondary.opacity(0.24), tokens);
    if (website.isEmpty()) {
        // Without a link the view itself carries the name; with one, the label goes on the link
        // instead.
        setAccessibility(this, {.label = developerName(), .role = QAccessible::Graphic});
    } else {
        const Accessibility link{.label = QuilloxResources::localized("developer.openWebsite"),
                                 .role = QAccessible::Link};
        portrait = pictureButton(portrait, Surface::capsule, link, opening(website));
    }
    Layers{{portrait}}.attachTo(this);
    setFixedSize(diameter, diameter);
}

QString DeveloperAvatarView::developerName()
{
    return tr("Orrin Brenvale");
}

SupporterAvatarsView::SupporterAvatarsView(const QuilloxDesignTokens& tokens, int shift)
    : m_pictures{
        {makeRoundPicture("QuilloxPimsy", tokens.size.supporterAvatarLarge, Color::orange.opacity(0.6), tokens),
         {shift - tokens.spacing.tight, -tokens.spacing.extraTight}},
        {makeRoundPicture("QuilloxTobble", tokens.size.supporterAvatarSmall, Color::pink.opacity(0.6), tokens),
         {shift + tokens.spacing.extraLarge, tokens.spacing.medium}},
    }
{
    // The list holds plain pointers; the parent owns the pictures and deletes them with the view.
    for (const auto& [picture, offset] : std::as_const(m_pictures))
        picture->setParent(this);
    setFixedSize(tokens.size.supporterClusterWidth, tokens.size.supporterClusterHeight);
    setAccessibility(this, {.label = QuilloxResources::localized("developer.cats"), .role = QAccessible::Graphic});
}

void SupporterAvatarsView::showEvent(QShowEvent*)
{
    // Only by now has the view inherited its reading direction.
    for (const auto& [picture, offset] : std::as_const(m_pictures)) {
        // Worked out for left-to-right first, then mirrored within rect(). In a view 100 wide, a
        // picture 20 wide with an x offset of 10 starts at 50, and at 30 for a right-to-left
        // reader.
        const QRect centered = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, picture->size(), rect());
        picture->setGeometry(QStyle::visualRect(layoutDirection(), rect(), centered.translated(offset)));
    }
}

} // namespace quillox
