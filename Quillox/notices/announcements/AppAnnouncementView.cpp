/*
 * Builds an announcement as a letter with its buttons below, on a surface inside a scroll view.
 * The constructor puts together the heading, the letter from makeLetter() and one button per
 * action from makeButton(). The texts pass through the environment's localizationBundle, since the
 * announcement holds only their keys. A chosen action leaves as the actionChosen signal, and
 * recording a dismissal is up to the listener.
 */
#include "Quillox/notices/announcements/AppAnnouncementView.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/notices/views/NoticeButton.h"

namespace quillox {
namespace {

NoticeButton::Look secondaryLook(const LaunchNoticeEnvironment& environment)
{
    const Color accent = environment.style.accentColor;
    const auto& tokens = environment.tokens;
    // A press deepens the accent fill from 0.08 to 0.16 opacity instead of fading the content,
    // hence the pressed opacity of 1.
    return {.surface = {accent.opacity(0.08), accent.opacity(0.45), tokens.radius.control, qreal(tokens.border.thin)},
            .content = accent,
            .pressedOpacity = 1,
            .pressedFill = accent.opacity(0.16)};
}

/// Unlike a Button, it wraps a long title.
QWidget* makeTertiaryButton(const QString& title, const Icon& symbol, const LaunchNoticeEnvironment& environment,
                            std::function<void()> action)
{
    const auto& spacing = environment.tokens.spacing;
    const Color color = environment.style.secondaryTextColor;
    // The title is given to the button and drawn by the inner Text, which is marked decorative.
    auto* button = new CardButton(title, {.radius = controlRadius}, std::move(action));
    // clang-format off
    Row{spacing.tight, {
        symbol.isNull() ? nullptr : new IconView(symbol, 14, color),
        decorative(new Text(title, TextStyle::body, color, {.alignment = Qt::AlignHCenter})),
    }}.padding(spacing.small, spacing.extraTight).attachTo(button);
    // clang-format on
    return button;
}

} // namespace

AppAnnouncementView::AppAnnouncementView(const AppAnnouncement& announcement,
                                         const LaunchNoticeEnvironment& environment)
    : QuilloxLaunchNoticeBackdrop(environment)
{
    const auto& spacing = environment.tokens.spacing;
    Column actions{spacing.medium};
    // Buttons follow the order of the list, whatever their style.
    for (const auto& action : announcement.actions)
        actions.add(makeButton(action));

    // clang-format off
    const Stack content = Column{spacing.extraLarge, {
        new Text(environment.localizationBundle(announcement.titleKey), TextStyle::title2.bold(),
                 environment.style.primaryTextColor, {.isHeading = true}),
        makeLetter(announcement),
        actions.centered(),
    }}.padding(spacing.doubleExtraLarge);
    // clang-format on
    const Stack letter = onSurface(content, environment.style.announcementContainerPresentation);
    // The stretches above and below centre a letter that is shorter than the view; a longer one
    // scrolls.
    Column{0, {new ScrollView(Column{0, {Stretch{}, letter, Stretch{}}})}}.attachTo(this);
}

Stack AppAnnouncementView::makeLetter(const AppAnnouncement& announcement) const
{
    const auto& spacing = environment().tokens.spacing;
    const auto strong = [this](const QString& key) {
        return new Text(environment().localizationBundle(key), TextStyle::body.semibold(),
                        environment().style.primaryTextColor);
    };
    const auto quiet = [this](const QString& key, const TextStyle& style) {
        return new Text(environment().localizationBundle(key), style, environment().style.secondaryTextColor);
    };

    // Salutation, paragraphs, signature: the order that localizationKeys() also follows.
    Column letter{spacing.large, {strong(announcement.salutationKey)}};
    for (const auto& key : announcement.paragraphKeys)
        letter.add(quiet(key, TextStyle::body));
    // A column of its own sets name and role closer together than the paragraphs, with extraTight
    // instead of large spacing.
    Column signature{
        spacing.extraTight,
        {strong(announcement.signatureNameKey), quiet(announcement.signatureRoleKey, TextStyle::footnote)}};
    return letter.add(signature.padding({0, spacing.extraTight, 0, 0}));
}

QWidget* AppAnnouncementView::makeButton(const AppAnnouncementAction& action)
{
    const auto title = environment().localizationBundle(action.titleKey);
    // The action is copied, since the button may be pressed long after the reference has gone.
    const auto report = [this, action] { emit actionChosen(action); };
    if (action.style == AppAnnouncementAction::Style::tertiary)
        return makeTertiaryButton(title, action.systemImage, environment(), report);

    const bool isPrimary = action.style == AppAnnouncementAction::Style::primary;
    // Primary and secondary buttons differ only in their look; tertiary ones have returned above.
    const auto look = isPrimary ? NoticeButton::Look::primary(environment()) : secondaryLook(environment());
    return expanding(new NoticeButton(title, {.icon = action.systemImage}, look, environment().tokens, report));
}

} // namespace quillox
