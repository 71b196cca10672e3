/*
 * Lists a catalog's releases in one section per version, and opens a release's notes when its row
 * is pressed. The constructor builds all rows once, from the catalog as it is then. A press leads
 * through open(), which pushes a WhatsNewView onto the surrounding NavigationStack and passes that
 * view's actions on as signals that name the release.
 */
#include "Quillox/notices/whatsnew/ReleasesView.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/NavigationStack.h"

namespace quillox {
namespace {

constexpr int chevronSide = 12;

QString rowTitle(const AppRelease& release)
{
    const auto build = release.buildNumber();
    // A release with a build number is named by it, any other by its release key, each with a text
    // of its own.
    return QuilloxResources::localizedFormat(build ? "releases.build.count" : "releases.release.count",
                                             build.value_or(release.releaseKey), release.itemCount());
}

QWidget* standardRowLabel(const QString& title, const LaunchNoticeEnvironment& environment)
{
    return Row{environment.tokens.spacing.medium,
               {new IconView("doc.text.fill", 20, environment.style.accentColor), new Text(title)}}
        .toWidget();
}

} // namespace

ReleasesView::ReleasesView(const AppReleaseCatalog& catalog, LaunchNoticeEnvironment environment, RowLabel rowLabel)
    : m_environment(std::move(environment))
    , m_rowLabel(std::move(rowLabel))
{
    // Set before the sections are built, because the empty list takes its heading from
    // windowTitle().
    setWindowTitle(QuilloxResources::localized("releases.title"));
    const auto& spacing = m_environment.tokens.spacing;
    const auto groups = catalog.versionGroups();
    Column form{spacing.extraLarge};
    for (const auto& [version, releases] : groups) {
        auto* section = new GroupedSection(QuilloxResources::localized("releases.version", {version}));
        for (const auto& release : releases)
            section->addUnpaddedRow(makeRow(release));
        form.add(section);
    }
    if (groups.isEmpty()) {
        auto* empty = new Text(QuilloxResources::localized("releases.empty"), TextStyle::body,
                               m_environment.style.secondaryTextColor);
        form.add(new GroupedSection(windowTitle(), {empty}));
    }
    Column{0, {new ScrollView(form.padding(spacing.extraLarge))}}.attachTo(this);
}

QWidget* ReleasesView::makeRow(const AppRelease& release)
{
    const auto title = rowTitle(release);
    auto* label = m_rowLabel ? m_rowLabel({release, title}) : standardRowLabel(title, m_environment);
    // The release is captured by value: the groups it comes from are local to the constructor, and
    // the row outlives them.
    auto* row = new CardButton(QuilloxResources::localized("releases.showRelease", {release.releaseKey}),
                               {.radius = Surface::card.radius}, [this, release] { open(release); });
    // The label is decorative because the button already carries a name for screen readers, also
    // when the caller supplies the label.
    Row{m_environment.tokens.spacing.medium,
        {decorative(label), Stretch{}, new IconView("chevron.forward", chevronSide, Color::tertiary)}}
        .padding(GroupedSection::rowPadding)
        .attachTo(row);
    return row;
}

void ReleasesView::open(const AppRelease& release)
{
    // Looked up at each press, as the list may be put into a stack after it was built. Outside
    // one, a press does nothing and emits no signal.
    auto* stack = NavigationStack::containing(this);
    if (!stack)
        return;
    auto* pager = new WhatsNewView(release, m_environment);
    pager->setWindowTitle(QuilloxResources::localized("releases.version", {release.marketingVersion()}));
    // The stack's bar takes some of the window's height, and the window should not grow for it.
    pager->setMinimumHeight(0);
    // The lambda keeps its own copy of the release, so that later actions on the notes still name
    // the right one.
    connect(pager, &WhatsNewView::actionPerformed, this,
            [this, release](AppReleasePresentationAction action) { emit releaseActionPerformed(release, action); });
    stack->push(pager);
    // Emitted after the push, so that listeners are told only of notes that were really opened.
    emit releaseOpened(release);
}

} // namespace quillox
