// The toolkit's onboarding flow with its progress header, as an imaginary travel journal would use it.

#include "Quillox/foundation/Views.h"
#include "Quillox/notices/onboarding/AppOnboardingFlow.h"
#include "Quillox/notices/onboarding/AppOnboardingProgressHeader.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace quillox;

// Shows a five-step onboarding flow in the gallery, built from one constant table. makeFlow turns
// the table into page descriptions and gives the flow factories for header, footer and content,
// and makeStep later reads the same table by the index in its context. The footer keeps the
// navigation from its latest context, and both of its buttons act through that.
constexpr auto spacing = QuilloxDesignTokens::standard.spacing;

struct Step {
    const char* title;
    const char* symbol;
    const char* text;
};

constexpr Step steps[] = {
    {"Welcome", "sparkles", "A quiet place for the days that you want to remember."},
    {"Favourites", "star.fill", "Star a day, and find it again at the top of your journal."},
    {"Reminders", "bell", "A gentle nudge in the evening, while the day is still fresh."},
    {"Postcards", "envelope.fill", "Send a page to someone who could not come along."},
    {"Privacy", "lock.fill", "What you write stays on this computer."},
};

AppOnboardingView makeStep(const AppOnboardingContext& context)
{
    // The index is not checked here. It fits because makeFlow appends exactly one page per step in
    // table order, so index 2 is "Reminders" in both places.
    const Step& step = steps[context.index];
    // clang-format off
    return Column{spacing.medium, {
        new IconView(step.symbol, 64, Color::accent),
        new Text(step.title, TextStyle::title.bold()),
        new Text(step.text, TextStyle::body, Color::secondary),
    }}.centered().toWidget();
    // clang-format on
}

class Footer : public QWidget {
public:
    explicit Footer(const AppOnboardingContext& context)
    {
        Row{spacing.small, {m_back, Stretch{}, m_next}}.expanding().padding(spacing.extraLarge).attachTo(this);
        setContext(context);
    }

    void setContext(const AppOnboardingContext& context)
    {
        // The button handlers read m_navigation when clicked, not when created, so replacing it
        // here is enough to redirect both.
        m_navigation = context.navigation;
        m_back->setEnabled(!context.isFirstPage());
        m_next->setEnabled(!context.isLastPage());
    }

private:
    AppOnboardingNavigation m_navigation;
    Button* m_back = new Button("Back", {.size = ControlSize::large},
                                [this] { m_navigation.previous(AppOnboardingNavigationSource::content); });
    Button* m_next = new Button("Continue", {.style = ButtonStyle::prominent, .size = ControlSize::large},
                                [this] { m_navigation.next(AppOnboardingNavigationSource::content); });
};

QWidget* makeFlow()
{
    QList<AppOnboardingPage> pages;
    // The title fills the first two fields, so the selection below can name a page by its title;
    // rename a step and the selection has to follow. "Reminders" is third of five, neither first
    // nor last, so its context enables both footer buttons.
    for (const Step& step : steps)
        pages.append({step.title, step.title, step.symbol});
    auto* flow = new AppOnboardingFlow({
        .pages = pages,
        .selection = "Reminders",
        .header = [](const AppOnboardingContext& context) { return new AppOnboardingProgressHeader(context); },
        .footer = [](const AppOnboardingContext& context) { return new Footer(context); },
        .content = makeStep,
    });
    flow->resize(560, 480);
    return flow;
}

const gallery::Pages pages{"notices", {{"onboarding", makeFlow}}};

} // namespace
