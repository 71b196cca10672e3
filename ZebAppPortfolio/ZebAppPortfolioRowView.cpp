/*
 * Draws one app as a clickable card and fills in its icon once the download ends. The row's
 * constructor calls makeIcon, which sets the two pointers that loadArtwork uses; the download
 * starts last, so they are in place however soon it finishes. The stop source ties that coroutine
 * to the row: the destructor requests the stop, and loadArtwork checks for it before touching a
 * member. The loading view repeats the row's icon size and padding with plain blocks.
 */
#include "ZebAppPortfolio/ZebAppPortfolioRowView.h"

#include "Quillox/foundation/Views.h"
#include "ZebAppPortfolio/ZebAppPortfolioActionPill.h"
#include "ZebAppPortfolioCore/ArtworkDownload.h"

#include <QDesktopServices>

namespace zeb {
namespace {

using namespace quillox;

constexpr auto spacing = QuilloxDesignTokens::standard.spacing;
constexpr int iconSide = 60;
constexpr int iconRadius = 12;
constexpr int placeholderSymbolSide = 22;
constexpr int barRadius = 4;
constexpr TextOptions twoLines{.lineLimit = 2};

// The height is fixed by an equal minimum and maximum, but the width has only a maximum: a 220 by
// 12 bar stays 12 high and may get narrower.
QWidget* makeBlock(QSize size, const Color& color, int radius)
{
    auto* block = new Card(Surface{.fill = color, .radius = radius});
    block->setMinimumHeight(size.height());
    block->setMaximumSize(size);
    return block;
}

} // namespace

ZebAppPortfolioRowView::ZebAppPortfolioRowView(const ZebAppPortfolioItem& item, bool showsPrice, bool showsGenre,
                                               std::function<void()> onOpen, const ZebAppStoreSession& session)
    //: Accessibility label for a portfolio app row.
    : CardButton(tr("Open %1 on the App Store").arg(item.name), {.radius = Surface::card.radius})
{
    // The handler owns copies, since item is only a reference and clicks come after the
    // constructor has returned. With neither onOpen nor a page, a click does nothing.
    connect(this, &CardButton::clicked, this, [onOpen = std::move(onOpen), page = item.appStoreURL] {
        if (onOpen)
            onOpen();
        else if (!page.isEmpty())
            QDesktopServices::openUrl(page);
    });

    // A null pointer here stands for a part that the row goes without.
    auto* price = showsPrice ? new ZebAppPortfolioActionPill(item.priceLabel()) : nullptr;
    auto* genre = showsGenre && item.genre ? new Text(*item.genre, TextStyle::caption2, Color::secondary) : nullptr;
    // clang-format off
    const Items parts{
        makeIcon(),
        Column{spacing.extraTight, {
            Row{spacing.small, {
                new Text(item.name, TextStyle::subheadline.medium(), Color::primary, twoLines),
                Stretch{spacing.small},
                price,
            }},
            new Text(item.summary, TextStyle::caption, Color::secondary, twoLines),
            genre,
        }}.expanding(),
    };
    // clang-format on
    // Large text needs the whole width, so the icon then stands above the texts.
    const Stack arrangement =
        Theme::shared().usesLargeText() ? Stack(Column{spacing.medium, parts}) : Stack(Row{spacing.large, parts});
    Stack(arrangement).padding(GroupedSection::rowPadding).attachTo(this);

    if (!item.artworkURL.isEmpty())
        loadArtwork(session, item.artworkURL, m_lifetime.get_token());
}

ZebAppPortfolioRowView::~ZebAppPortfolioRowView()
{
    m_lifetime.request_stop();
}

QWidget* ZebAppPortfolioRowView::makeIcon()
{
    // Stays visible until an image arrives, and for good when the download fails or there is no
    // artwork address.
    m_placeholder = new Card(Layers{{new IconView("apps.iphone", placeholderSymbolSide, Color::secondary)}},
                             {.fill = Color::gray.opacity(0.15), .radius = iconRadius});
    m_artwork = new IconView(Icon(), iconSide);
    m_artwork->setCornerRadius(iconRadius);
    auto* outline = new Card(Surface{.stroke = Color::separator, .radius = iconRadius});

    QWidget* icon = Layers{{m_placeholder, m_artwork, outline}}.aligned(Align::fill).toWidget();
    icon->setFixedSize(iconSide, iconSide);
    return decorative(icon);
}

// Takes its arguments by value, because nobody awaits the task and the constructor's references
// may be gone when it resumes.
QCoro::Task<> ZebAppPortfolioRowView::loadArtwork(ZebAppStoreSession session, QUrl url, std::stop_token cancellation)
{
    const auto image = co_await downloadArtwork(session, url, cancellation);
    // The token's state outlives the row, so it can be asked even after the destructor has run.
    // Going on then would use pointers to deleted widgets.
    if (cancellation.stop_requested() || image.isNull())
        co_return;
    m_artwork->setIcon(image);
    m_placeholder->hide();
}

// fixedWidth holds the icon block at 60, which makeBlock alone would let shrink.
ZebAppPortfolioRowLoadingView::ZebAppPortfolioRowLoadingView(const Color& placeholderColor)
{
    const Color fainter = placeholderColor.opacity(0.7);
    // clang-format off
    Row{spacing.large, {
        fixedWidth(makeBlock({iconSide, iconSide}, placeholderColor, iconRadius), iconSide),
        Column{spacing.small, {
            makeBlock({140, 14}, placeholderColor, barRadius),
            makeBlock({220, 12}, fainter, barRadius),
            makeBlock({90, 10}, fainter, barRadius),
        }}.expanding(),
    }}.padding(GroupedSection::rowPadding).attachTo(this);
    // clang-format on
    hideFromAccessibility(this);
}

} // namespace zeb
