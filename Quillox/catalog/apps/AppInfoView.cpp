#include "Quillox/catalog/apps/AppInfoView.h"

#include "Quillox/catalog/apps/BrenvaleAppListView.h"

namespace quillox {
namespace {

Stack makeForm(const QString& sectionTitle, const AppInfoConfiguration& configuration, QWidget* promotion)
{
    const auto& spacing = configuration.tokens.spacing;
    auto* section = new GroupedSection(sectionTitle);
    section->addUnpaddedRow(new BrenvaleAppListView(configuration, AppInfoListStyle::formRows));
    // clang-format off
    return Column{spacing.medium, {
        section,
        Column{0, {promotion}}.padding(0, spacing.tight),
    }}.padding(spacing.extraLarge);
    // clang-format on
}

} // namespace

AppInfoView::AppInfoView(const QString& appListSectionTitle, const AppInfoConfiguration& configuration,
                         QWidget* promotionContent)
    : ScrollView(makeForm(appListSectionTitle, configuration, promotionContent))
{
    setWindowTitle(QuilloxResources::localized("appInfo.title"));
    setMinimumSize(configuration.tokens.size.macInfoMinimumWidth, configuration.tokens.size.macInfoMinimumHeight);
}

} // namespace quillox
