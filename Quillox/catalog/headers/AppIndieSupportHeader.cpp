/*
 * Combines the portrait, the pair of supporters and a line of text into one header that assistive
 * technology meets as a single static text. The parts are marked decorative and their labels are
 * joined on the header instead. The button variant does the same one level up: it marks the whole
 * header decorative and goes by its own label.
 */
#include "Quillox/catalog/headers/AppIndieSupportHeader.h"

#include "Quillox/catalog/developer/DeveloperAvatarView.h"
#include "Quillox/foundation/Views.h"

namespace quillox {

AppIndieSupportHeader::AppIndieSupportHeader(const QuilloxDesignTokens& tokens)
{
    // The empty address matters: without a link the avatar view carries its own label, which
    // accessibleName() reads below.
    auto* developer = new DeveloperAvatarView({}, tokens);
    auto* supporters = new SupporterAvatarsView(tokens);
    auto* text = new Text(QuilloxResources::localized("developer.independentDevelopment"), TextStyle::headline,
                          Color::primary, {.alignment = Qt::AlignHCenter});
    const QStringList labels{developer->accessibleName(), supporters->accessibleName(), text->text()};
    setAccessibility(this, {.label = labels.join(", "), .role = QAccessible::StaticText});
    // clang-format off
    Column{tokens.spacing.medium, {
        Row{tokens.spacing.medium, {decorative(developer), decorative(supporters)}},
        decorative(text),
    }}.centered().expanding().padding(0, tokens.spacing.small).attachTo(this);
    // clang-format on
}

AppIndieSupportHeaderButton::AppIndieSupportHeaderButton(const QuilloxDesignTokens& tokens,
                                                         const QString& accessibilityLabel,
                                                         std::function<void()> action)
    : CardButton(accessibilityLabel, {.radius = tokens.radius.large}, std::move(action))
{
    Column{0, {decorative(new AppIndieSupportHeader(tokens))}}.attachTo(this);
}

} // namespace quillox
