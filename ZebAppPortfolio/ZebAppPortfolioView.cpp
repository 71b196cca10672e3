/*
 * Shows the portfolio and keeps its list up to date. The constructor lays out a fixed frame with
 * skeleton rows in m_appsSection; from then on only that section's content changes, through
 * showRows. Each show event starts load, which picks the references, awaits the service and hands
 * the finished items to showItems. The refresh key and the Retry button go through refresh, which
 * drops the cached answer before it calls load. m_appearance belongs to the current showing and is
 * stopped on hide and on destruction.
 */
#include "ZebAppPortfolio/ZebAppPortfolioView.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "ZebAppPortfolio/ZebAppPortfolioRowView.h"

#include <QDesktopServices>
#include <QPointer>
#include <QShortcut>

namespace zeb {
namespace {

using namespace quillox;

constexpr auto spacing = QuilloxDesignTokens::standard.spacing;

} // namespace

// m_service takes the session from m_configuration because the parameter has been moved from by
// then. Members are initialised in declaration order, so m_configuration must stay declared ahead
// of m_service.
ZebAppPortfolioView::ZebAppPortfolioView(ZebAppPortfolioConfiguration configuration,
                                         ZebAppPortfolioPresentation presentation,
                                         std::function<void(const ZebAppPortfolioItem&)> onOpenApp)
    : m_configuration(std::move(configuration))
    , m_presentation(std::move(presentation))
    , m_service(m_configuration.session, ZebAppLookupCachePolicy::standard())
    , m_onOpenApp(std::move(onOpenApp))
{
    //: Portfolio sheet title.
    const QString title = m_presentation.navigationTitle.value_or(tr("More From Us"));
    setWindowTitle(title);
    Button* done = nullptr;
    if (m_presentation.showsDoneButton) {
        //: Portfolio sheet close button.
        done = new Button(tr("Done"), {.style = ButtonStyle::prominent}, [this] { dismissContaining(this); });
    }
    // clang-format off
    Column{0, {
        Row{spacing.medium, {
            new Text(title, TextStyle::title3.semibold(), Color::primary, {.isHeading = true}),
            Stretch{},
            done,
        }}.padding(spacing.extraLarge, spacing.medium),
        new Divider,
        new ScrollView(Column{spacing.extraLarge, {m_appsSection, makeDeveloperSection()}}.padding(spacing.extraLarge)),
    }}.attachTo(this);
    // clang-format on
    showLoading();
    connect(new QShortcut(QKeySequence::Refresh, this), &QShortcut::activated, this, &ZebAppPortfolioView::refresh);
}

ZebAppPortfolioView::~ZebAppPortfolioView()
{
    m_appearance.request_stop();
}

void ZebAppPortfolioView::showEvent(QShowEvent*)
{
    // A stopped source stays stopped, so each showing needs a new one; otherwise the load after a
    // hide would start out cancelled.
    m_appearance = {};
    load(m_appearance.get_token());
}

void ZebAppPortfolioView::hideEvent(QHideEvent*)
{
    m_appearance.request_stop();
}

QCoro::Task<> ZebAppPortfolioView::load(std::stop_token cancellation)
{
    const auto references = selectedReferences(m_configuration, m_presentation);
    // With nothing to ask for, the service is not called.
    if (references.isEmpty()) {
        showRows({makeEmptyState()});
        co_return;
    }

    // The view can be deleted while the lookup is awaited. The pointer then reads null, and the
    // coroutine ends before it uses a member.
    const QPointer self(this);
    const auto request = lookupRequest();
    const auto outcome = co_await m_service.lookup(request, cancellation);
    if (!self)
        co_return;
    // A stale answer still fills the rows, but under the banner. A failure gives items without
    // records: with three references, the banner and three rows with fallback texts and GET. A
    // cancelled lookup changes nothing, so the earlier rows stay.
    if (const auto* result = std::get_if<ZebAppLookupResult>(&outcome))
        showItems(makeItems(references, *result, m_presentation), result->source == ZebAppLookupSource::staleCache);
    else if (std::get<ZebAppPortfolioError>(outcome).kind != ZebAppPortfolioError::Kind::requestCancelled)
        showItems(makeItems(references, {}, m_presentation), true);
}

void ZebAppPortfolioView::refresh()
{
    // Comes first, or load could be given the same cached answer again. The empty token passed to
    // load cannot be stopped, so hiding the view does not cancel this lookup.
    m_service.invalidate(lookupRequest());
    load({});
}

// Shared by load and refresh, so that the answer dropped is the one asked for next. The order of
// the records does not matter to the rows, as makeItems finds them by app ID.
ZebAppLookupRequest ZebAppPortfolioView::lookupRequest() const
{
    return m_configuration.lookupRequest(selectedReferences(m_configuration, m_presentation),
                                         ZebAppLookupOrdering::caller);
}

// Called only by the constructor; later loads leave the rows alone until they have something to
// show.
void ZebAppPortfolioView::showLoading()
{
    const Color placeholder = Color::gray.opacity(0.2);
    showRows({new ZebAppPortfolioRowLoadingView(placeholder), new ZebAppPortfolioRowLoadingView(placeholder)});
}

void ZebAppPortfolioView::showItems(const QList<ZebAppPortfolioItem>& items, bool refreshFailed)
{
    QList<QWidget*> rows;
    if (refreshFailed)
        rows.append(makeFailureBanner());
    for (const auto& item : items)
        rows.append(makeRow(item));
    //: Portfolio section footer.
    showRows(rows, m_presentation.sectionFooter.value_or(tr("Discover our other apps")));
}

void ZebAppPortfolioView::showRows(const QList<QWidget*>& rows, const QString& footer)
{
    //: Portfolio section header.
    auto* section = new GroupedSection(m_presentation.sectionTitle.value_or(tr("Our Apps")), {}, footer);
    for (QWidget* row : rows)
        section->addUnpaddedRow(row);
    Column{0, {section}}.attachTo(m_appsSection);
}

QWidget* ZebAppPortfolioView::makeRow(const ZebAppPortfolioItem& item) const
{
    // Stays empty without a handler, because the row opens the store page only when onOpen is
    // empty; binding an empty m_onOpenApp would give a callable that throws on a click. bind_front
    // copies the item, so the handler does not depend on the list it came from.
    std::function<void()> onOpen;
    if (m_onOpenApp)
        onOpen = std::bind_front(m_onOpenApp, item);
    return new ZebAppPortfolioRowView(item, m_presentation.showsPrice, m_presentation.showsGenre, onOpen,
                                      m_configuration.session);
}

QWidget* ZebAppPortfolioView::makeFailureBanner()
{
    //: Portfolio refresh-failure banner shown while cached or fallback app details remain visible.
    const QString message = tr("Couldn't refresh. Showing your last saved apps.");
    //: Portfolio refresh-failure banner retry button.
    auto* retry = new Button(tr("Retry"), {.size = ControlSize::small, .textStyle = TextStyle::caption.medium()},
                             [this] { refresh(); });
    // clang-format off
    return Row{spacing.small, {
        decorative(new IconView("wifi.slash", 14, Color::secondary)),
        new Text(message, TextStyle::caption, Color::secondary),
        Stretch{},
        retry,
    }}.padding(GroupedSection::rowPadding).toWidget();
    // clang-format on
}

QWidget* ZebAppPortfolioView::makeEmptyState()
{
    // clang-format off
    return Column{spacing.small, {
        decorative(new IconView("apps.iphone", 26, Color::secondary)),
        //: Portfolio empty state title.
        new Text(tr("No apps available"), TextStyle::body.medium()),
        //: Portfolio empty state message.
        new Text(tr("Our apps will appear here when available."), TextStyle::caption, Color::secondary,
                 {.alignment = Qt::AlignHCenter}),
    }}.centered().padding(spacing.doubleExtraLarge).toWidget();
    // clang-format on
}

QWidget* ZebAppPortfolioView::makeDeveloperSection() const
{
    const QUrl page = m_configuration.developerPageURL;
    // Null leaves the section out. The link needs both the switch and a web address, since the
    // button hands that address to the desktop to open.
    if (!m_presentation.showsDeveloperLink || !platform::isWebUrl(page))
        return nullptr;

    //: Portfolio developer page button title.
    const QString title = tr("View All Our Apps");
    auto* button = new CardButton(title, Surface::card, [page] { QDesktopServices::openUrl(page); });
    // clang-format off
    Row{spacing.medium, {
        decorative(new IconView("square.grid.2x2", 18, Color::secondary)),
        Column{spacing.hairline, {
            decorative(new Text(title, TextStyle::body.medium())),
            //: Portfolio developer page button subtitle.
            new Text(tr("Browse our complete collection on the App Store"), TextStyle::caption, Color::secondary),
        }}.expanding(),
        decorative(new IconView("arrow.up.right", 12, Color::secondary)),
    }}.padding(GroupedSection::rowPadding).attachTo(button);
    // clang-format on
    return button;
}

} // namespace zeb
