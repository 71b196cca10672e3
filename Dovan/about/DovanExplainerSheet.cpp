/*
 * Leads the user through a fixed list of steps, one card at a time, in a sheet of fixed size. The
 * current step index decides everything on view: back and next change it, and showStep then
 * rebuilds the card and updates the counter and buttons to match. After that the focus goes to the
 * new card's title and the rest of the step is announced, so sight, keyboard and screen reader
 * move on together. The sheet is dismissed from two places, Done on the last step and the Deep
 * Control button, and the latter also runs the caller's callback afterwards.
 */
#include "Dovan/about/DovanExplainerSheet.h"

#include "Dovan/views/StatusIconExplainerRow.h"
#include "Dovan/views/WebsiteQRCodeView.h"
#include "Platform/desktop/SystemSettings.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/Sheet.h"

#include <QShortcut>
#include <QTimer>

using namespace quillox;

namespace dovan {
namespace {

constexpr int cardPadding = 16;
constexpr int cardRadius = 14;
constexpr int automationRadius = 10;

QString localized(const char* text)
{
    return QCoreApplication::translate("dovan::DovanExplainerSheet", text);
}

// Takes an index that counts from zero and shows it counting from one: index 0 of 4 gives "Step 1
// of 4". The numbered markers let a translation put the two numbers in another order.
QString counterText(int index, int count)
{
    return localized("Step %1 of %2").arg(index + 1).arg(count);
}

} // namespace

// The order here is the order of the tour, and the counter and the Done button follow the size of
// the list, so a step can be added here alone. The flags choose the extras that makeStepCard adds.
// A step with showsDeepAwakeSetupAction needs at least one bullet, because the button is made
// along with the last one.
QList<ExplainerStep> ExplainerStep::allSteps()
{
    return {
        {.title = localized("What Dovan does"),
         .headline = localized("Dovan keeps your system awake when you need it to stay active."),
         .bullets = {localized("Prevents sleep"), localized("Prevents display dimming and screen saver"),
                     localized("Optional timer")},
         .showsStatusIconExplainer = true},
        {.title = localized("Companion App"),
         .headline =
             localized("Dovan for iOS connects to your computer so you can monitor status and control Dovan from "
                       "your iPhone."),
         .bullets = {localized("Check if your computer is still running in Closed Lid Mode"),
                     localized("Monitor battery and temperature from your phone"),
                     localized("Perfect for remote iPhone workflows on your computer with Dovan")},
         .showsWebsiteQRCode = true},
        {.title = localized("When to use it"),
         .headline = localized("Use Dovan when your system needs to stay active without interruption."),
         .bullets = {localized("Presentations"), localized("Long downloads or exports"),
                     localized("Meetings and remote sessions")},
         .showsAutomationActions = true},
        {.title = localized("Deep Control (optional)"),
         .headline = localized("Deep Control keeps you from going idle, so your status stays green while you're away."),
         .bullets = {localized("Open Deep Control")},
         .showsDeepAwakeSetupAction = true},
    };
}

// The tokens are copied, but the app state is kept by reference and has to outlive the sheet.
// m_card is an empty holder that stays in the layout while the step cards inside it change, and
// m_next has no title until showStep gives it one.
DovanExplainerSheet::DovanExplainerSheet(const QuilloxDesignTokens& tokens, const AppState& appState,
                                         std::function<void()> onOpenDeepAwakeSetup)
    : m_tokens(tokens)
    , m_appState(appState)
    , m_onOpenDeepAwakeSetup(std::move(onOpenDeepAwakeSetup))
    , m_counter(new Text({}, TextStyle::callout, Color::secondary))
    , m_card(new QWidget)
    , m_back(new Button(localized("Back"), {}, [this] { back(); }))
    , m_next(new Button({}, {.style = ButtonStyle::prominent}, [this] { next(); }))
{
    setObjectName("DovanExplainerSheet");
    setWindowTitle(localized("What is Dovan?"));
    m_next->setDefault(true);
    m_next->setObjectName("DovanExplainerNext");
    m_back->setObjectName("DovanExplainerBack");
    // Escape steps back rather than closing the tour; on the first step it does nothing.
    auto* escape = new QShortcut(QKeySequence::Cancel, this, [this] { back(); });
    // Window scope lets the key work wherever the focus is in the sheet's window, not just on one
    // widget.
    escape->setContext(Qt::WindowShortcut);

    const auto& spacing = tokens.spacing;
    auto* title = new Text(localized("What is Dovan?"), TextStyle::title2.bold(), Color::primary, {.isHeading = true});
    // clang-format off
    auto* scroll = new ScrollView(Column{spacing.large, {
        Adaptive{spacing.medium, {title, Stretch{spacing.medium}, m_counter}}.aligned(Align::firstBaseline),
        m_card,
        Stretch{},
    }}.padding(spacing.extraLarge));
    // Lets the content take the width and height of the viewport. Without it the column would keep
    // its own size and the stretch at its end would have no room to fill.
    scroll->setWidgetResizable(true);
    const auto both = Qt::Horizontal | Qt::Vertical;
    // The buttons sit below the scroll area rather than in it, so they stay in view however long a
    // step is.
    Column{0, {
        expanding(scroll, both),
        new Divider,
        Row{spacing.medium, {m_back, Stretch{spacing.medium}, m_next}}
            .padding(spacing.extraLarge, spacing.medium),
    }}.attachTo(this);
    // clang-format on
    setFixedSize(tokens.size.macInfoMinimumWidth, tokens.size.macInfoMinimumHeight);
    // Fills in the counter, the title of the Next button and the first card, all of which are
    // empty up to here.
    showStep();
    // The first step is told as the later ones are.
    introduceOnceActive(this, [this] { announceStep(); });
}

void DovanExplainerSheet::back()
{
    // Escape calls this as well as the button, so the first step has to be caught here; disabling
    // the button alone would not stop the key. Returning early also leaves the card and the focus
    // as they are.
    if (m_currentStep == 0)
        return;
    m_currentStep = std::max(m_currentStep - 1, 0);
    showStep();
}

void DovanExplainerSheet::next()
{
    const int count = int(ExplainerStep::allSteps().size());
    // With four steps count - 1 is 3: from index 2 a press moves on to 3, and at 3, where the
    // button reads Done, it closes the sheet. Returning at once keeps showStep from rebuilding a
    // card in a sheet that is being dismissed.
    if (m_currentStep >= count - 1) {
        dismissContaining(this);
        return;
    }
    m_currentStep = std::min(m_currentStep + 1, count - 1);
    showStep();
}

// Needs m_currentStep to lie between 0 and count - 1, as it indexes the list unchecked. The start
// value and the limits in back and next see to that.
void DovanExplainerSheet::showStep()
{
    const auto steps = ExplainerStep::allSteps();
    const int count = int(steps.size());
    m_counter->setText(counterText(m_currentStep, count));
    // The label for screen readers is set apart from the visible text, so it is renewed with each
    // step.
    setAccessibility(m_counter, {.label = m_counter->text()});
    m_back->setEnabled(m_currentStep > 0);
    m_next->setTitle(m_currentStep >= count - 1 ? localized("Done") : localized("Next"));
    QWidget* card = makeStepCard(steps[m_currentStep], m_currentStep, count);
    // The card of the step before is deleted later, and is still among the children until then.
    Column{0, {card}}.attachTo(m_card);
    // A child added to a parent that is already on screen stays hidden at first, and a hidden
    // widget cannot take the focus at once, so the card is shown before its title is focused.
    card->show();
    // Searches the new card and not the sheet, because the old card may still be there with a
    // title of the same name.
    m_stepTitle = card->findChild<QWidget*>("DovanExplainerStepTitle");
    focusStepTitle();
    // False while the constructor runs, where introduceOnceActive takes care of the first step,
    // and true for steps reached with the buttons.
    if (isVisible())
        announceStep();
}

/// The title in focus is read as a heading alone, so the rest of a step is read out after it, each point of it: a
/// screen reader reading the sheet as it opens would pass over the short ones. Its texts are paragraphs, which it
/// leaves alone then, so that nothing is read twice.
void DovanExplainerSheet::announceStep()
{
    const ExplainerStep step = ExplainerStep::allSteps().at(m_currentStep);
    // The full stops part the bullets when they are read as one text. For the first step this
    // gives "Prevents sleep. Prevents display dimming and screen saver. Optional timer".
    announce(this, step.headline, step.bullets.join(". "));
}

// The focus call is queued, so it runs after the opening has given the focus elsewhere; a direct
// call would be overruled. Qt drops the queued call if the sheet is destroyed before it runs.
void DovanExplainerSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The sheet gives the focus to its first control as it opens.
    QMetaObject::invokeMethod(this, &DovanExplainerSheet::focusStepTitle, Qt::QueuedConnection);
}

void DovanExplainerSheet::focusStepTitle()
{
    // Return still presses Next or Done, the sheet's default button.
    if (m_stepTitle) {
        // With this policy Tab can return to the title later, while a click on it does not move
        // the focus there. The pointer checked above turns null by itself when its card is
        // deleted.
        m_stepTitle->setFocusPolicy(Qt::TabFocus);
        m_stepTitle->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* DovanExplainerSheet::makeStepCard(const ExplainerStep& step, int index, int count)
{
    const auto& spacing = m_tokens.spacing;
    auto* title = new Text(step.title, TextStyle::headline, Color::primary, {.isHeading = true});
    title->setObjectName("DovanExplainerStepTitle");
    // Adds the position, which the visible title lacks: index 1 of 4 is read as "Step 2 of 4:
    // Companion App".
    setAccessibility(title, {.label = counterText(index, count) + ": " + step.title});

    Column bullets{spacing.small};
    for (const QString& bullet : step.bullets)
        bullets.add(makeBullet(step, bullet));

    const auto paragraph = [](Text* text) { return accessible(text, {.role = QAccessible::Paragraph}); };
    Column content{12, {title, paragraph(new Text(step.headline)), Column{0, {bullets}}.padding({0, 4, 0, 0})}};
    if (step.showsStatusIconExplainer)
        content.add(Column{0, {new StatusIconExplainerRow(m_appState)}}.padding({0, 2, 0, 0}));
    if (step.showsAutomationActions)
        content.add(Column{0, {makeAutomation()}}.padding({0, 2, 0, 0}));

    QWidget* body = content.toWidget();
    if (step.showsWebsiteQRCode) {
        // Beside the text while texts are of the usual size; below it, centred, at large sizes.
        auto* code = new WebsiteQRCodeView;
        // The old body goes into a new widget beside or above the code, and the name then stands
        // for that wrapper. The choice between the two layouts is made as the card is built.
        body = Theme::shared().usesLargeText()
            ? Column{spacing.doubleExtraLarge, {body, Row{0, {Stretch{}, code, Stretch{}}}}}.toWidget()
            : Row{20, {expanding(body), Stretch{12}, code}}.aligned(Align::top).toWidget();
    }
    // The card is drawn in the text's colour, faintly, so that it shows on light and dark windows alike.
    auto* card = new Card(Column{12, {body}}.padding(cardPadding),
                          {Color::primary.opacity(0.05), Color::primary.opacity(0.12), cardRadius});
    return accessible(card, {.role = QAccessible::Grouping});
}

QWidget* DovanExplainerSheet::makeBullet(const ExplainerStep& step, const QString& bullet)
{
    // Matches by text, so a bullet worded exactly like the last one would count as well. In the
    // fourth step the only bullet is also the last, so it gets the orange mark and the button; the
    // other steps have the flag off and get plain check marks.
    const bool isSetup = step.showsDeepAwakeSetupAction && bullet == step.bullets.last();
    auto* mark = decorative(new IconView(isSetup ? "exclamationmark.circle.fill" : "checkmark.circle.fill", 14,
                                         isSetup ? Color::orange : Color::accent));
    auto* text = accessible(new Text(bullet, TextStyle::callout, Color::secondary), {.role = QAccessible::Paragraph});
    if (!isSetup)
        return Row{m_tokens.spacing.small, {mark, expanding(text)}}.aligned(Align::top).toWidget();

    auto* open =
        new Button(localized("Open Deep Control"), {.style = ButtonStyle::prominent, .size = ControlSize::small},
                   [this] { openDeepAwakeSetup(); });
    open->setObjectName("DovanExplainerOpenDeepControl");
    // clang-format off
    return Adaptive{m_tokens.spacing.small, {
        Row{m_tokens.spacing.small, {mark, text}}.aligned(Align::top),
        Stretch{m_tokens.spacing.small},
        open,
    }}.toWidget();
    // clang-format on
}

// The two cards stand side by side, or one above the other at large text sizes. Wrapping both
// layouts in Stack gives the two branches of that choice one type.
QWidget* DovanExplainerSheet::makeAutomation()
{
    // Builds one card for a settings page. When the desktop has no command for the page, the card
    // is disabled, loses its chevron and shows whenMissing as both its subtitle and its hint. That
    // is asked again each time the step is shown, as its card is then made anew.
    const auto makeButton = [](const char* icon, const QString& title, const QString& subtitle, const QString& label,
                               const QString& hint, platform::SystemSettingsPage page, const QString& whenMissing) {
        auto* button =
            new CardButton(label, {Color::primary.opacity(0.04), Color::primary.opacity(0.1), automationRadius},
                           [page] { platform::openSystemSettings(page); });
        // A card that opens nothing says why, rather than take a click in silence.
        const bool isMissing = platform::systemSettingsCommand(page).isEmpty();
        button->setEnabled(!isMissing);
        auto* chevron = decorative(new IconView("chevron.right", 10, Color::tertiary));
        chevron->setVisible(!isMissing);
        // clang-format off
        Row{10, {
            decorative(new IconView(icon, 20, Color::secondary)),
            Column{3, {
                decorative(new Text(title, TextStyle::callout.semibold())),
                decorative(new Text(isMissing ? whenMissing : subtitle, TextStyle::caption, Color::secondary)),
            }}.expanding(),
            Stretch{6},
            chevron,
        }}.aligned(Align::top).padding(10, 9).attachTo(button);
        // clang-format on
        return accessible(expanding(button), {.hint = isMissing ? whenMissing : hint});
    };
    // Do Not Disturb lives among the notification settings on every desktop.
    auto* focus = makeButton(
        "moon.circle", localized("Do Not Disturb"), localized("Open Do Not Disturb settings for Dovan automation."),
        localized("Open Do Not Disturb"), localized("Opens the notification settings of your desktop"),
        platform::SystemSettingsPage::notifications,
        localized("This desktop has no notification settings program that Dovan can open."));
    focus->setObjectName("DovanExplainerFocus");
    auto* shortcuts =
        makeButton("bolt.circle", localized("Shortcuts"), localized("Open keyboard shortcuts to use Dovan commands."),
                   localized("Open Shortcuts"), localized("Opens your desktop's keyboard shortcut settings"),
                   platform::SystemSettingsPage::shortcuts,
                   localized("This desktop has no keyboard shortcut settings program that Dovan can open."));
    shortcuts->setObjectName("DovanExplainerShortcuts");
    // clang-format off
    return Column{m_tokens.spacing.small, {
        new Text(localized("Automation"), TextStyle::caption, Color::secondary),
        Theme::shared().usesLargeText() ? Stack(Column{10, {focus, shortcuts}}) : Stack(Row{10, {focus, shortcuts}}),
    }}.toWidget();
    // clang-format on
}

// Takes its own copy of the callback before dismissing and touches no member afterwards, so it
// works even if the sheet is gone by then.
void DovanExplainerSheet::openDeepAwakeSetup()
{
    // The settings window changes pane only once the sheet is out of the way.
    auto open = m_onOpenDeepAwakeSetup;
    // The timer below is tied to the application and not to the sheet, since a timer with the
    // sheet as its context would be cancelled when the sheet is destroyed. A delay of 0 runs the
    // callback on a later pass of the event loop. An empty callback is skipped, as calling one
    // would throw.
    dismissContaining(this);
    if (open)
        QTimer::singleShot(0, qApp, open);
}

} // namespace dovan
