#include "Dovan/settings/window/SettingsView.h"

#include "Dovan/about/AboutPaneView.h"
#include "Dovan/about/CompanionFanArtwork.h"
#include "Dovan/about/DovanSettingsNotices.h"

#include "Dovan/settings/awake/AwakePaneView.h"
#include "Dovan/settings/deep/DeepPaneView.h"
#include "Dovan/settings/start/StartPaneView.h"
#include "Dovan/settings/style/StylePaneView.h"
#include "Dovan/views/DovanSettingsBackdrop.h"
#include "Dovan/views/DovanSettingsHelpButton.h"
#include "Dovan/views/Following.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/settings/fan/AppFannedSettingsHeader.h"
#include "Quillox/settings/window/AppSettingsWindowResizer.h"

#include <QEvent>

using namespace quillox;

namespace dovan {
namespace {
constexpr auto spacing = settingsTokens.family.spacing;
}

const std::vector<std::pair<SettingsPane, SettingsPaneViewFactory>>& settingsPaneViews()
{
    static const std::vector<std::pair<SettingsPane, SettingsPaneViewFactory>> views{
        {SettingsPane::start, [](const auto& environment) { return new StartPaneView(environment); }},
        {SettingsPane::awake, [](const auto& environment) { return new AwakePaneView(environment); }},
        {SettingsPane::deep, [](const auto& environment) { return new DeepPaneView(environment); }},
        {SettingsPane::style, [](const auto& environment) { return new StylePaneView(environment.appState); }},
        {SettingsPane::about, [](const auto&) { return new AboutPaneView; }},
    };
    return views;
}

SettingsView::SettingsView(const SettingsEnvironment& environment)
    : m_environment(environment)
    , m_scroll(new ScrollView(new QWidget))
{
    setObjectName("DovanSettingsView");
    m_scroll->setWidgetResizable(true);
    // The tour's last step sends the user to Deep Control's dial, which the focus goes to as the pane opens.
    auto* notices = new DovanSettingsNotices(this, environment.appState, [this] {
        m_environment.navigation.setSelectedPane(SettingsPane::deep);
        if (auto* deep = qobject_cast<DeepPaneView*>(m_pane))
            deep->focusDeepControl();
    });
    auto* help = new DovanSettingsHelpButton([notices] { notices->showExplainer(); });
    m_footerFocus = help;
    auto* footer = Row{0, {help, Stretch{}}}.padding(spacing.extraLarge, 0).toWidget();
    footer->setFixedHeight(settingsTokens.footerHeight);
    const auto both = Qt::Horizontal | Qt::Vertical;
    // clang-format off
    Layers{{
        expanding(new DovanSettingsBackdrop, both),
        Column{0, {expanding(m_scroll, both), new Divider, footer}}.expanding(both),
    }}.expanding(both).attachTo(this);
    // clang-format on
    appFannedSettingsHeaderOverlay(this, [] { return new DovanMacAboutFan(settingsTokens.family); });
    follow(environment.navigation, this, [this] { showSelectedPane(); });
}

void SettingsView::showSelectedPane()
{
    const SettingsPane selected = m_environment.navigation.selectedPane();
    const auto& views = settingsPaneViews();
    const auto found = std::ranges::find(views, selected, &std::pair<SettingsPane, SettingsPaneViewFactory>::first);
    if (found == views.end())
        return;

    auto* pane = found->second(m_environment);
    auto* page = Column{0, {pane, Stretch{}}}.padding(spacing.extraLarge).toWidget();
    delete m_scroll->takeWidget();
    m_scroll->setWidget(page);
    // A scroll area paints its content's background, which would hide the backdrop.
    page->setAutoFillBackground(false);
    placeFooterLast();
    m_pane = pane;
    appSettingsContentHeight(page, [this](qreal height) { reportHeight(height); });
}

bool SettingsView::event(QEvent* event)
{
    // Joining its window puts the view's order into the window's, where it must be mended again.
    if (event->type() == QEvent::ParentChange)
        placeFooterLast();
    return QWidget::event(event);
}

void SettingsView::placeFooterLast()
{
    // The keyboard goes through the pane before it reaches the footer below it. The order moves only after a widget
    // that can take the keyboard, and only within a cycle in which it is wrong: a view on its own, whose cycle runs
    // from the pane's end straight round to the footer, already counts as right. The pane need not follow the page in
    // the chain either, since it was built before it joined the page, so the whole chain is searched. A choice that
    // Tab passes over now may be its group's stop later, so it counts too.
    const QWidget* page = m_scroll->widget();
    QWidget* last = nullptr;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (page && page->isAncestorOf(next) && next->focusPolicy() != Qt::NoFocus)
            last = next;
    }
    if (last && m_footerFocus)
        QWidget::setTabOrder(last, m_footerFocus);
}

void SettingsView::reportHeight(qreal paneHeight)
{
    // Whatever the view shows below the scrolled pane stays in full view.
    const int fixed = height() - m_scroll->viewport()->height();
    emit contentHeightChanged(paneHeight + std::max(fixed, 0));
}

} // namespace dovan
