/*
 * Builds the first credits page as a single column: the founder's profile, one group for each
 * section that has entries, and the legal rows at the end. The entries sit in static tables, which
 * sections() joins with their titles and passes through shownSections, so a table that gets its
 * first entry shows up without a change to the constructor. The address of an entry decides
 * whether its row becomes a link or plain text. The legal rows open nothing themselves; they run
 * the two callbacks that the caller hands in.
 */
#include "Dovan/about/DovanCreditsSettingsView.h"

#include "Platform/network/HttpClient.h"
#include "Quillox/catalog/developer/DeveloperProfileView.h"
#include "Quillox/foundation/Views.h"

#include <QDesktopServices>

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;
constexpr int tileSide = 30;
constexpr int tileRadius = 7;

// Free functions have no tr() of their own, so the context is spelled out. It has to stay equal to
// the full class name, or these texts would be looked up apart from those that the class
// translates with tr().
QString localized(const char* text)
{
    return QCoreApplication::translate("dovan::DovanCreditsSettingsView", text);
}

/// Dovan adapts no other project's code, so there is nothing to acknowledge here yet.
const QList<DovanCreditEntry>& acknowledgementEntries()
{
    static const QList<DovanCreditEntry> entries;
    return entries;
}

/// Nobody is thanked by name until somebody has helped.
const QList<DovanCreditEntry>& specialThanksEntries()
{
    static const QList<DovanCreditEntry> entries;
    return entries;
}

/// The services of the desktop that Dovan asks for its work, each with what it does for Dovan.
const QList<DovanCreditEntry>& servicesEntries()
{
    // clang-format off
    static const QList<DovanCreditEntry> entries{
        {"systemd-logind", localized("Holds off sleep, and keeps the machine running with the lid closed"),
         "https://systemd.io"},
        {"UPower", localized("Charger, battery and lid state for the charger rules"),
         "https://upower.freedesktop.org"},
        {"Avahi", localized("Finds your companion devices on the local network"), "https://avahi.org"},
        {"Secret Service", localized("Keeps pairing keys and the Deep Unlock password in your keyring"),
         "https://specifications.freedesktop.org/secret-service-spec/latest/"},
        {"PulseAudio", localized("Output volume for companions and the arcade's sound, also through PipeWire"),
         "https://www.freedesktop.org/wiki/Software/PulseAudio/"},
        {"Desktop Notifications", localized("Tells you when Dovan starts, stops or needs you"),
         "https://specifications.freedesktop.org/notification-spec/latest/"},
    };
    // clang-format on
    return entries;
}

QWidget* makeHeader(const QString& title)
{
    return new Text(title, TextStyle::caption, Color::secondary, {.isHeading = true});
}

// The whole row is one button that already carries the title, so the tile and the visible text
// within it are marked decorative instead of naming the row a second time.
QWidget* makeNavigationRow(const QString& title, const char* symbol, const Color& tint, const QString& identifier,
                           std::function<void()> action)
{
    auto* tile = new Card(Row{0, {new IconView(symbol, 15, Color::white)}}.centered(),
                          {tint, Color::black.opacity(0.08), tileRadius, 0.5});
    tile->setFixedSize(tileSide, tileSide);
    auto* row = new CardButton(title, {.radius = Surface::card.radius}, std::move(action));
    row->setObjectName(identifier);
    Row{tokens.spacing.medium, {decorative(tile), decorative(new Text(title)), Stretch{}}}
        .padding(GroupedSection::rowPadding)
        .attachTo(row);
    return row;
}

} // namespace

QWidget* makeCreditEntryRow(const DovanCreditEntry& entry)
{
    // Strict parsing turns a malformed address into an invalid URL, where the tolerant mode would
    // try to repair it. An empty address gives an empty URL.
    const QUrl url(entry.urlString, QUrl::StrictMode);
    const bool isLink = platform::isWebUrl(url);
    // clang-format off
    auto content = Row{10, {
        Column{3, {
            new Text(entry.name, TextStyle::headline),
            new Text(entry.contribution, TextStyle::subheadline, Color::secondary),
        }}.expanding(),
        isLink ? decorative(new IconView("arrow.up.right", 11, Color::secondary)) : nullptr,
    }}.aligned(Align::top);
    // clang-format on
    if (!isLink) {
        // Both kinds of row bear the same object name, so a lookup by "DovanCreditEntry" finds
        // links and plain rows alike.
        auto* row = content.padding(GroupedSection::rowPadding).toWidget();
        row->setObjectName("DovanCreditEntry");
        return row;
    }
    // The lambda keeps its own copy of the URL, because the click comes long after the entry
    // reference has ended.
    auto* row = new CardButton(entry.name, {.radius = Surface::card.radius}, [url] { QDesktopServices::openUrl(url); });
    content.padding(GroupedSection::rowPadding).attachTo(row);
    row->setObjectName("DovanCreditEntry");
    // The button's title gives the name alone, so the contribution is passed on as the value. The
    // role is Link, as a press leaves Dovan for another program.
    return accessible(
        row, {.value = entry.contribution, .hint = localized("Opens external link"), .role = QAccessible::Link});
}

// The order written here is the order on the page. Titles are translated on each call, while the
// contributions in servicesEntries are translated once, as its static table is first built, so a
// translator has to be installed before the first call.
QList<DovanCreditsSection> DovanCreditsSettingsView::sections()
{
    return shownSections({
        {localized("Special Thanks"), specialThanksEntries()},
        {localized("Services and Apps Used"), servicesEntries()},
        {localized("Dovan Acknowledgments"), acknowledgementEntries()},
    });
}

QList<DovanCreditsSection> DovanCreditsSettingsView::shownSections(const QList<DovanCreditsSection>& all)
{
    // Copies into a new list and leaves the input as it was. With the tables above, three sections
    // go in and only "Services and Apps Used" comes out, since the other two have no entries.
    QList<DovanCreditsSection> shown;
    std::ranges::copy_if(all, std::back_inserter(shown),
                         [](const DovanCreditsSection& section) { return !section.entries.isEmpty(); });
    return shown;
}

DovanCreditsSettingsView::DovanCreditsSettingsView(std::function<void()> openAcknowledgments,
                                                   std::function<void()> openFontLicenses)
{
    setObjectName("DovanCreditsSettingsView");
    setWindowTitle(tr("Credits"));
    const DeveloperProfileConfiguration founder{.roleDescription = tr("Founder of Dovan and app developer"),
                                                .supportMessage = tr("Thank you for supporting independent software.")};
    Column form{tokens.spacing.extraLarge, {new DeveloperProfileSection(founder, tokens, makeHeader(tr("Dovan")))}};
    for (const DovanCreditsSection& section : sections()) {
        auto* group = new GroupedSection(makeHeader(section.title), {}, nullptr);
        for (const DovanCreditEntry& entry : section.entries)
            group->addUnpaddedRow(makeCreditEntryRow(entry));
        form.add(group);
    }
    auto* legal = new GroupedSection(makeHeader(tr("Legal")), {}, nullptr);
    // Each callback is moved into its row, so neither parameter may be used again after its row is
    // made.
    legal->addUnpaddedRow(makeNavigationRow(tr("Open Source Acknowledgments"), "shippingbox.fill",
                                            Color(0xff9178c2, 0xff9178c2), "DovanCreditsAcknowledgments",
                                            std::move(openAcknowledgments)));
    legal->addUnpaddedRow(makeNavigationRow(tr("Typography"), "textformat", Color::accent, "DovanCreditsFontLicenses",
                                            std::move(openFontLicenses)));
    form.add(legal);
    // The column is attached last, once the profile, the credit groups and the legal group have
    // all been added to it.
    form.padding(tokens.spacing.extraLarge).attachTo(this);
}

} // namespace dovan
