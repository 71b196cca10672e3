/*
 * Shows either a spinner or the app cards, depending on whether the catalog model counts the
 * current input as resolved. Showing the view starts the lookup and hiding it cancels it; the
 * model's signal then leads to a rebuild when the outcome calls for one. The input is derived
 * afresh from the configuration on each call, so the model can tell an outdated answer from a
 * current one.
 */
#include "Quillox/catalog/apps/BrenvaleAppListView.h"

#include "Quillox/catalog/apps/AppInfoCard.h"
#include "Quillox/catalog/apps/AppInfoDeveloperPageLink.h"

namespace quillox {

BrenvaleAppListView::BrenvaleAppListView(AppInfoConfiguration configuration, AppInfoListStyle style,
                                         std::unique_ptr<AppInfoCatalogModel> catalogModel)
    : m_configuration(std::move(configuration))
    , m_style(style)
    , m_catalogModel(std::move(catalogModel))
{
    connect(m_catalogModel.get(), &AppInfoCatalogModel::changed, this, [this] {
        // The signal also comes when a lookup merely starts. From idle to loading, isResolved()
        // stays false and equals m_showsCards, so the spinner is kept; from loading to loaded it
        // turns true and the cards are built.
        if (m_showsCards != m_catalogModel->isResolved(input()))
            rebuild();
    });
    rebuild();
}

void BrenvaleAppListView::setConfiguration(AppInfoConfiguration configuration)
{
    // Taken before the move, because input() reads m_configuration.
    const auto previousInput = input();
    m_configuration = std::move(configuration);
    rebuild();
    // A hidden view need not load here, since showEvent() will do so with the new input.
    if (isVisible() && input() != previousInput)
        m_catalogModel->load(input());
}

void BrenvaleAppListView::showEvent(QShowEvent*)
{
    m_catalogModel->load(input());
}

void BrenvaleAppListView::hideEvent(QHideEvent*)
{
    m_catalogModel->cancel();
}

QList<BrenvaleAppDescriptor> BrenvaleAppListView::apps() const
{
    return BrenvaleAppCatalog::visibleApps(m_configuration.visibleAppIDs, m_configuration.activeAppID);
}

AppInfoCatalogLookupInput BrenvaleAppListView::input() const
{
    return {apps(), m_configuration.metadataMode};
}

void BrenvaleAppListView::rebuild()
{
    m_showsCards = m_catalogModel->isResolved(input());
    const auto rows = m_showsCards ? makeRows() : QList<QWidget*>{new AppInfoLoadingIndicator(m_configuration.tokens)};
    const bool isForm = m_style == AppInfoListStyle::formRows;
    Column column(isForm ? 0 : m_configuration.tokens.spacing.medium);
    for (QWidget* row : rows) {
        // A divider goes before each row but the first, so three rows get two.
        if (isForm && row != rows.first())
            column.add(Column{0, {new Divider}}.padding(GroupedSection::rowPadding.left(), 0));
        column.add(row);
    }
    column.expanding().attachTo(this);
}

QList<QWidget*> BrenvaleAppListView::makeRows() const
{
    const auto shown = input();
    QList<QWidget*> rows;
    for (const auto& app : m_catalogModel->resolvedDescriptors(apps(), shown))
        rows.append(new AppInfoCard(app, m_catalogModel->artwork(app.artworkURL, shown), m_configuration, m_style));
    if (!m_configuration.developerPageURL.isEmpty())
        rows.append(new AppInfoDeveloperPageLink(m_configuration.developerPageURL, m_configuration, m_style));
    return rows;
}

AppInfoLoadingIndicator::AppInfoLoadingIndicator(const QuilloxDesignTokens& tokens)
{
    constexpr int spinnerSide = 24;
    auto* spinner = accessible(new Spinner(spinnerSide), {.label = QuilloxResources::localized("appInfo.loading")});
    Column{0, {spinner}}.centered().padding(0, tokens.spacing.doubleExtraLarge).attachTo(this);
}

} // namespace quillox
