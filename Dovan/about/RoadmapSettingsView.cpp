/*
 * Shows the roadmap and lets the user vote, or says that it is unavailable when there is no
 * configuration. RoadmapSettingsView picks the content, makes the client and adds the Done bar if
 * asked; RoadmapView owns the client and draws its state. A click on a vote button goes to the
 * client, whose changed() signal brings control back to showFeatures(), which builds the rows
 * anew. The rows thus keep no state of their own, and what they show comes from the client.
 */
#include "Dovan/about/RoadmapSettingsView.h"

#include "Dovan/about/AboutLinks.h"
#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Platform/resources/BuildInfo.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "Quillox/settings/form/AppBottomDoneButton.h"

#include <QDesktopServices>

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;
constexpr int cardPadding = 14;
constexpr int cardRadius = 14;
constexpr int featureRadius = 18;
constexpr int voteButtonWidth = 52;

platform::HttpClient& sharedHttp()
{
    // Made on first use and never deleted. Clients hold it by reference, so it has to outlive each
    // view that was given no connection of its own.
    static auto* http = new platform::HttpClient;
    return *http;
}

QWidget* makeHint(const char* symbol, const QString& text)
{
    // clang-format off
    return Row{6, {
        decorative(new IconView(symbol, 11, Color::accent)),
        new Text(text, TextStyle::footnote, Color::secondary),
    }}.aligned(Align::firstBaseline).toWidget();
    // clang-format on
}

QWidget* makeHelpCard()
{
    auto* submit = new Button(RoadmapSettingsView::tr("Submit Idea"), {.icon = Icon("lightbulb")}, [] {
        // An empty address means that there is nowhere to send the idea, and the click does
        // nothing.
        if (const QUrl mail = AboutLinks::ideaMailURL(platform::BuildInfo::shared()); !mail.isEmpty())
            QDesktopServices::openUrl(mail);
    });
    submit->setObjectName("DovanRoadmapSubmitIdea");
    // clang-format off
    return new Card(Column{tokens.spacing.small, {
        Row{tokens.spacing.small, {
            new Text(RoadmapSettingsView::tr("How Roadmap Voting Works"), TextStyle::subheadline.semibold(),
                     Color::primary, {.isHeading = true}),
            Stretch{},
            submit,
        }},
        Column{tokens.spacing.medium, {
            makeHint("arrowtriangle.up.fill",
                     RoadmapSettingsView::tr("Use the arrow buttons to vote for the feature you want next in Dovan.")),
            makeHint("lightbulb.fill", RoadmapSettingsView::tr("Submit new ideas anytime with the lightbulb button.")),
        }},
    }}.padding(cardPadding), {Color::accent.opacity(0.1), Color::accent.opacity(0.22), cardRadius, 0.5});
    // clang-format on
}

QWidget* makeUnavailable()
{
    // clang-format off
    return Column{tokens.spacing.small, {
        Stretch{},
        decorative(new IconView("map", 40, Color::secondary)),
        new Text(RoadmapSettingsView::tr("Roadmap Unavailable"), TextStyle::title3.semibold(), Color::primary,
                 {.alignment = Qt::AlignHCenter, .isHeading = true}),
        new Text(RoadmapSettingsView::tr("The roadmap is currently unavailable."), TextStyle::body, Color::secondary,
                 {.alignment = Qt::AlignHCenter}),
        Stretch{},
    }}.centered().padding(tokens.spacing.extraLarge).toWidget();
    // clang-format on
}

// Puts into words what the button shows by an arrow, a number and its colour. Finished is tested
// first, so a finished feature never offers a vote or its return, even if the user once voted for
// it. The count is passed to tr() as the number for %n, which lets a translation choose its plural
// form.
QString voteLabel(const RoadmapFeature& feature, bool hasVoted)
{
    if (feature.isFinished)
        return RoadmapView::tr("%n vote(s), finished", nullptr, feature.votes);
    return hasVoted ? RoadmapView::tr("Take back your vote, %n vote(s)", nullptr, feature.votes)
                    : RoadmapView::tr("Vote, %n vote(s)", nullptr, feature.votes);
}

} // namespace

RoadmapView::RoadmapView(std::unique_ptr<RoadmapClient> client, QWidget* header)
    : m_client(std::move(client))
    , m_list(new QWidget)
{
    setObjectName("DovanRoadmapView");
    Column{tokens.spacing.medium, {header, m_list}}.attachTo(this);
    connect(m_client.get(), &RoadmapClient::changed, this, &RoadmapView::showFeatures);
    // The client has emitted nothing yet, so the first content has to be drawn by hand; for an
    // idle client that is the spinner.
    showFeatures();
}

void RoadmapView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Loading waits for the first appearance, so a view that is built but never shown sends no
    // request. Showing it again starts no new load, since the phase has by then left idle.
    if (m_client->phase() == RoadmapClient::Phase::idle)
        m_client->load();
}

void RoadmapView::showFeatures()
{
    Column rows{tokens.spacing.small};
    switch (m_client->phase()) {
    // Idle looks like loading, because the first show event moves the one on to the other.
    case RoadmapClient::Phase::idle:
    case RoadmapClient::Phase::loading:
        rows.add(Row{0, {Stretch{}, new Spinner(20), Stretch{}}}.padding(tokens.spacing.large));
        break;
    case RoadmapClient::Phase::failed:
        rows.add(new Text(tr("The roadmap can't be shown right now."), TextStyle::callout, Color::secondary,
                          {.alignment = Qt::AlignHCenter}));
        break;
    case RoadmapClient::Phase::loaded:
        for (const RoadmapFeature& feature : m_client->features())
            rows.add(makeFeatureRow(feature));
        // An empty list is a success and gets its own words: the service may have sent no
        // features, or none that passed the checks in readRoadmapDocument().
        if (m_client->features().isEmpty()) {
            rows.add(new Text(tr("There are no features on the roadmap yet."), TextStyle::callout, Color::secondary,
                              {.alignment = Qt::AlignHCenter}));
        }
        break;
    }
    rows.attachTo(m_list);
}

QWidget* RoadmapView::makeFeatureRow(const RoadmapFeature& feature)
{
    // The vote is read from the preferences through the client, not from the feature, which
    // carries just the total. A voted button is filled with the accent colour and its content
    // drawn in the colour meant to go on top; otherwise the fill is a faint 12 percent.
    const bool hasVoted = m_client->hasVoted(feature.id);
    const Color voteColor = hasVoted ? Color::onAccent : Color::accent;
    // The id is copied into the handler, because the feature is a reference into the client's
    // list, and a later load replaces that list while the button may still exist.
    auto* vote = new CardButton(voteLabel(feature, hasVoted),
                                {hasVoted ? Color::accent : Color::accent.opacity(0.12), {}, tokens.radius.control},
                                [this, id = feature.id] { m_client->toggleVote(id); });
    vote->setObjectName("DovanRoadmapVote");
    // Mirrors the conditions under which toggleVote() would ignore the click. The button is off
    // from the click until the answer, when changed() has the row built again.
    vote->setEnabled(!feature.isFinished && !m_client->isVoting(feature.id));
    // clang-format off
    Column{tokens.spacing.hairline, {
        Row{0, {Stretch{}, decorative(new IconView("arrowtriangle.up.fill", 12, voteColor)), Stretch{}}},
        decorative(new Text(QString::number(feature.votes), TextStyle::callout.semibold().monospacedDigits(),
                            voteColor, {.alignment = Qt::AlignHCenter})),
    }}.padding(tokens.spacing.tight, tokens.spacing.small).attachTo(fixedWidth(vote, voteButtonWidth));

    auto* description = new Text(feature.description, TextStyle::callout, Color::secondary);
    // A feature needs an id and a title to be accepted, but its description may be empty; the
    // label is then hidden.
    description->setTextOrHide(feature.description);
    // Stays null for an open feature, and is passed to the row below as it is, so the badge
    // appears for finished ones alone.
    QWidget* finished = nullptr;
    if (feature.isFinished) {
        finished = new Card(Row{0, {new Text(tr("Finished"), TextStyle::caption.semibold(), Color::green)}}
                                .padding(tokens.spacing.small, tokens.spacing.hairline),
                            {Color::green.opacity(0.14), {}, Surface::capsule});
    }
    auto* row = new Card(Row{tokens.spacing.medium, {
        vote,
        Column{tokens.spacing.hairline, {
            new Text(feature.title, TextStyle::headline),
            description,
        }}.expanding(),
        finished,
    }}.padding(tokens.spacing.medium), {Color::control, Color::separator, featureRadius});
    // clang-format on
    row->setObjectName("DovanRoadmapFeature");
    return row;
}

RoadmapSettingsView::RoadmapSettingsView(Options options)
    : m_onDone(std::move(options.onDone))
    , m_showsDoneButton(options.showsDoneButton)
{
    setObjectName("DovanRoadmapSettingsView");
    QWidget* content = nullptr;
    if (options.configuration) {
        // A null connection or store in the options stands for the shared one. The client keeps
        // references to both, so objects passed in by a caller must outlive this view. The client
        // itself moves into the RoadmapView, which frees it.
        auto client = std::make_unique<RoadmapClient>(
            *options.configuration, options.http ? *options.http : sharedHttp(),
            options.defaults ? *options.defaults : platform::PreferenceStore::standard());
        content = new RoadmapView(std::move(client), makeHelpCard());
    } else {
        content = makeUnavailable();
    }

    const auto both = Qt::Horizontal | Qt::Vertical;
    if (m_showsDoneButton) {
        // In its own window the roadmap scrolls above the Done bar; in the About pane the pane scrolls.
        auto* scroll = new ScrollView(Column{0, {content, Stretch{}}}.padding(tokens.spacing.extraLarge));
        // Makes the content follow the width of the scroll area, so that long texts wrap instead
        // of keeping a width of their own.
        scroll->setWidgetResizable(true);
        auto* withDone = appBottomDoneButton(scroll, tr("Done"), settingsTokens.family, true, [this] { done(); });
        Column{0, {expanding(withDone, both)}}.expanding(both).attachTo(this);
    } else {
        Column{0, {content}}.attachTo(this);
    }
}

std::optional<RoadmapConfiguration> RoadmapSettingsView::defaultConfiguration()
{
    // Also the default value of Options::configuration, so it runs whenever options are made
    // without naming one. A build with a missing or malformed address or id gives nothing, and the
    // constructor then shows the unavailable notice.
    return RoadmapConfiguration::from(platform::BuildInfo::shared());
}

void RoadmapSettingsView::done()
{
    // The roadmap window passes closeRoadmapWindow here. Without a callback, the view asks for
    // whatever contains it to be dismissed, and so need not know where it was placed.
    if (m_onDone)
        m_onDone();
    else
        dismissContaining(this);
}

} // namespace dovan
