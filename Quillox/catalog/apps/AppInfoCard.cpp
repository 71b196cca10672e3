#include "Quillox/catalog/apps/AppInfoCard.h"

#include "Quillox/catalog/apps/AppInfoActionFlowLayout.h"
#include "Quillox/catalog/apps/AppInfoArtworkView.h"
#include "Quillox/catalog/apps/VersionLine.h"
#include "ZebAppPortfolio/ZebAppPortfolioActionPill.h"

namespace quillox {
namespace {

using Kind = AppInfoInteraction::Kind;

QWidget* pillButton(QWidget* face, const Accessibility& accessibility, std::function<void()> action)
{
    auto* button = new CardButton(accessibility.label, {.radius = Surface::capsule}, std::move(action));
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    Column{0, {face}}.attachTo(button);
    return accessible(button, accessibility);
}

Accessibility opensProduct(const BrenvaleAppDescriptor& app)
{
    return {.label = app.name, .hint = QuilloxResources::localized("appInfo.openProduct")};
}

} // namespace

AppInfoCard::AppInfoCard(BrenvaleAppDescriptor app, QImage artwork, AppInfoConfiguration configuration,
                         AppInfoListStyle style)
    : Card(rowSurface(style, configuration.tokens))
    , m_app(std::move(app))
    , m_artwork(std::move(artwork))
    , m_configuration(std::move(configuration))
{
    const auto& tokens = m_configuration.tokens;
    const QMargins padding = rowPadding(style, tokens) + QMargins(0, tokens.spacing.tight, 0, tokens.spacing.tight);
    attachForTextSize(this, [this, padding] { return makeContent().padding(padding); });
    setAccessibility(this, {.role = QAccessible::Grouping});
}

Stack AppInfoCard::makeContent() const
{
    const auto& tokens = m_configuration.tokens;
    const bool isActive = m_app.id == m_configuration.activeAppID;
    auto* icon = new AppInfoArtworkView(m_artwork, m_app.iconResourceName, m_app.iconRendering, tokens.size.appIcon,
                                        tokens.radius.large);
    // clang-format off
    return sideBySide(tokens.spacing.medium, Align::top, {
        pictureButton(icon, tokens.radius.large, opensProduct(m_app), openApp(),
                      isActive ? PictureReach::everyone : PictureReach::pointerOnly),
        Column{tokens.spacing.tight, {
            new Text(m_app.name, TextStyle::headline, Color::primary, {.isHeading = true}),
            new Text(m_app.summary, TextStyle::body, Color::secondary),
            isActive ? makeVersionLine(m_configuration, monospacedVersionStyle) : nullptr,
            isActive ? makeActiveActions() : makeGetButton(),
        }}.expanding(),
    });
    // clang-format on
}

Item AppInfoCard::makeGetButton() const
{
    auto* pill = new zeb::ZebAppPortfolioActionPill(QuilloxResources::localized("appInfo.get"));
    // The one way to the app for the keyboard, since the icon beside it does the same for the pointer alone.
    Accessibility accessibility = opensProduct(m_app);
    accessibility.label = QuilloxResources::localized("appInfo.getApp", {m_app.name});
    return pillButton(pill, accessibility, openApp());
}

Item AppInfoCard::makeActiveActions() const
{
    const auto& spacing = m_configuration.tokens.spacing;
    const auto buttons = makeActiveButtons();
    if (Theme::shared().usesLargeText())
        return Column{spacing.tight, {buttons.begin(), buttons.end()}};

    auto* actions = new QWidget;
    actions->setLayout(new AppInfoActionFlowLayout(spacing.small, spacing.tight));
    for (QWidget* button : buttons)
        actions->layout()->addWidget(button);
    return actions;
}

QList<QWidget*> AppInfoCard::makeActiveButtons() const
{
    QList<QWidget*> buttons;
    const auto add = [&](const Accessibility& accessibility, const std::function<void()>& action) {
        auto* face = new AppInfoActiveActionLabel(accessibility.label, m_configuration.tokens);
        buttons.append(pillButton(face, accessibility, action));
    };
    const auto addLink = [&](const char* titleKey, Kind kind, const QUrl& url) {
        if (!url.isEmpty()) {
            add({.label = QuilloxResources::localized(titleKey), .role = QAccessible::Link},
                m_configuration.reporting({kind, m_app.id}, opening(url)));
        }
    };

    if (m_configuration.showsActiveReviewLink)
        addLink("appInfo.rate", Kind::openReview, m_app.reviewURL);
    if (m_configuration.showsActiveWebsiteLink)
        addLink("appInfo.website", Kind::openWebsite, m_app.productURL);
    for (const auto& action : m_configuration.activeActions)
        add({.label = action.title}, m_configuration.reporting(action));
    return buttons;
}

std::function<void()> AppInfoCard::openApp() const
{
    auto open = opening(m_app.appStoreURL.isEmpty() ? m_app.productURL : m_app.appStoreURL);
    if (m_configuration.onOpenApp)
        open = std::bind_front(m_configuration.onOpenApp, m_app);
    return m_configuration.reporting({Kind::openApp, m_app.id}, open);
}

AppInfoActiveActionLabel::AppInfoActiveActionLabel(const QString& title, const QuilloxDesignTokens& tokens)
{
    setMinimumWidth(tokens.size.minimumControlTarget);
    Layers{{new zeb::ZebAppPortfolioActionPill(title)}}.attachTo(this);
}

} // namespace quillox
