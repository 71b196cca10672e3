/*
 * Stacks the given artwork, the version line and a grid of action buttons, and gives the buttons
 * and the version the object names chosen in the options. Each action button's handler goes
 * through the configuration's reporting(), so the host hears of a click before its action runs.
 */
#include "Quillox/catalog/headers/AppMacAboutHeader.h"

#include "Quillox/catalog/ViewParts.h"
#include "Quillox/catalog/apps/VersionLine.h"

namespace quillox {
namespace {

constexpr int actionColumns = 3;

Items makeActions(const AppInfoConfiguration& configuration, const AppMacAboutHeader::Options& options)
{
    Items buttons;
    const auto add = [&](const QString& id, const QString& title, const std::function<void()>& action) {
        auto* button =
            new CardButton(title, {.fill = Color::primary.opacity(0.07), .radius = Surface::capsule}, action);
        // actionIdentifier must hold a function, since calling an empty std::function throws.
        button->setObjectName(options.actionIdentifier(id));
        // The button already has the title as its label, so the visible text is marked decorative.
        auto* text = new Text(title, TextStyle::callout.bold(), Color::accent, {.alignment = Qt::AlignHCenter});
        Layers{{decorative(text)}}.padding(configuration.tokens.spacing.small).attachTo(button);
        buttons.push_back(button);
    };

    const QUrl reviewURL = BrenvaleAppCatalog::descriptor(configuration.activeAppID).reviewURL;
    // Without a review address there is no button, even if onReview is set; onReview only replaces
    // what the click does.
    if (configuration.showsActiveReviewLink && !reviewURL.isEmpty()) {
        add("rate", QuilloxResources::localized("appInfo.rate"),
            configuration.reporting({AppInfoInteraction::Kind::openReview, configuration.activeAppID},
                                    options.onReview ? options.onReview : opening(reviewURL)));
    }
    // The host's actions follow in their given order: with a rating button and three actions, the
    // third action starts the grid's second row.
    for (const auto& action : configuration.activeActions)
        add(action.id, action.title, configuration.reporting(action));
    return buttons;
}

} // namespace

AppMacAboutHeader::AppMacAboutHeader(const AppInfoConfiguration& configuration, const Options& options,
                                     QWidget* artwork)
{
    const auto& spacing = configuration.tokens.spacing;
    QWidget* version = makeVersionLine(configuration, TextStyle::caption.monospacedDigits());
    version->setObjectName(options.versionIdentifier);
    // clang-format off
    Column{spacing.medium, {
        artwork,
        version,
        Grid{actionColumns, spacing.small, spacing.small, makeActions(configuration, options)},
    }}.centered().expanding().attachTo(this);
    // clang-format on
    setAccessibility(this, {.role = QAccessible::Grouping});
}

} // namespace quillox
