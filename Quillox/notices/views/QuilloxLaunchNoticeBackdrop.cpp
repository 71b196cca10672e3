/*
 * Paints what lies behind a notice and puts the notice's content on a centred surface of limited
 * width. A subclass passes its content to onSurface and attaches the Stack it gets back;
 * paintEvent fills the whole widget behind that, from the same stored style.
 */
#include "Quillox/notices/views/QuilloxLaunchNoticeBackdrop.h"

#include "Quillox/foundation/controls/Card.h"

namespace quillox {
namespace {
constexpr Color thinMaterial = Color::popover.opacity(0.6);
}

QuilloxLaunchNoticeBackdrop::QuilloxLaunchNoticeBackdrop(LaunchNoticeEnvironment environment)
    : m_environment(std::move(environment))
{
    setMinimumSize(m_environment.tokens.size.macInfoMinimumWidth, m_environment.tokens.size.macInfoMinimumHeight);
    expanding(this, Qt::Horizontal | Qt::Vertical);
}

Stack QuilloxLaunchNoticeBackdrop::onSurface(const Stack& content,
                                             QuilloxLaunchNoticeStyle::ContainerPresentation presentation) const
{
    const auto& tokens = m_environment.tokens;
    const Surface card{m_environment.style.containerColor, m_environment.style.containerBorderColor,
                       tokens.radius.extraLarge, qreal(tokens.border.thin)};
    const bool isCard = presentation == QuilloxLaunchNoticeStyle::ContainerPresentation::card;
    // The plain presentation goes through a Card too, with an empty Surface, so that width limit
    // and margin are the same for both.
    auto* surface = expanding(new Card(content, isCard ? card : Surface{}));
    surface->setMaximumWidth(tokens.size.informationContentMaximumWidth);
    return Column{0, {surface}}.centered().padding(tokens.spacing.large);
}

void QuilloxLaunchNoticeBackdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_environment.style.backgroundColor.resolved());
    // The material is a tint laid over the background colour, not a replacement for it: that
    // colour shows through.
    if (m_environment.style.backgroundPresentation == QuilloxLaunchNoticeStyle::BackgroundPresentation::thinMaterial)
        painter.fillRect(rect(), thinMaterial.resolved());
}

} // namespace quillox
