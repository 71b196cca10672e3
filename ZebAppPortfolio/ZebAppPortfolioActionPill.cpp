/*
 * Draws a title in bold accent text, centred in a faint capsule, and hides itself from
 * accessibility, so the control around it must carry the spoken name.
 */
#include "ZebAppPortfolio/ZebAppPortfolioActionPill.h"

#include "Quillox/foundation/Views.h"

namespace zeb {

using namespace quillox;

ZebAppPortfolioActionPill::ZebAppPortfolioActionPill(const QString& title)
    : Card(Surface{.fill = Color::quaternary.opacity(0.5), .radius = Surface::capsule})
{
    constexpr auto spacing = QuilloxDesignTokens::standard.spacing;
    auto* text = new Text(title, TextStyle::caption.bold(), Color::accent, {.alignment = Qt::AlignHCenter});
    Column{0, {text}}.padding(spacing.large, spacing.tight).attachTo(this);
    hideFromAccessibility(this);
}

} // namespace zeb
