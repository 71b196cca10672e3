#include "Dovan/arcade/guide/DovanArcadeControlsView.h"

#include "Dovan/arcade/guide/DovanArcadeControlIllustration.h"

using namespace quillox;

namespace dovan {
namespace {

Stack keysLine(const DovanArcadeGuideControl& control, const QuilloxDesignTokens& tokens)
{
    const Surface key{Color::primary.opacity(0.06), Color::primary.opacity(0.2), tokens.radius.compact,
                      qreal(tokens.border.thin)};
    auto* legend = new Text(control.keycap, TextStyle::caption.designed(TextStyle::Design::monospaced));
    auto* keycap = new Card(Row{0, {legend}}.padding(tokens.spacing.small, tokens.spacing.extraTight), key);
    keycap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    Adaptive line{tokens.spacing.small, {keycap}};
    if (!control.alternativeKeys.isEmpty())
        line.add(new Text(control.alternativeKeys, TextStyle::caption, Color::secondary));
    return line;
}

/// To a screen reader it is one sentence.
class DovanArcadeControlGuideRow : public QWidget {
public:
    DovanArcadeControlGuideRow(DovanArcadeGuideControl control, ArcadeGame game, const QuilloxDesignTokens& tokens)
    {
        setAccessibility(this,
                         {.label = control.accessibilityLabel(game),
                          .identifier = "arcade.guide." + control.rawValue,
                          .role = QAccessible::StaticText});
        const auto arrange = [this, control = std::move(control), game, tokens] {
            // clang-format off
            const Items items{
                new DovanArcadeControlIllustration(control, tokens),
                expanding(decorative(Column{tokens.spacing.extraTight, {
                    new Text(control.title, TextStyle::headline),
                    keysLine(control, tokens),
                    new Text(control.help(game)),
                }}.toWidget())),
            };
            // clang-format on
            if (Theme::shared().usesLargeText())
                Column{tokens.spacing.small, items}.attachTo(this);
            else
                Row{tokens.spacing.medium, items}.aligned(Align::top).attachTo(this);
        };
        arrange();
        connect(&Theme::shared(), &Theme::changed, this, arrange);
    }
};

} // namespace

DovanArcadeControlsView::DovanArcadeControlsView(ArcadeGame game, const QuilloxDesignTokens& tokens,
                                                 std::function<void()> done)
{
    setWindowTitle(tr("Controls"));
    if (done) {
        auto* button = new Button(tr("Done"), {.style = ButtonStyle::prominent}, std::move(done));
        setToolbar(Row{0, {accessible(button, {.identifier = "arcade.controls.done"})}});
    }

    auto* rows = new GroupedSection;
    for (const auto& control : DovanArcadeGuideControl::allCases()) {
        rows->addRow(new DovanArcadeControlGuideRow(control, game, tokens));
        m_sentences.append(control.accessibilityLabel(game));
    }
    auto* list = new ScrollView(Column{0, {rows}}.padding(tokens.spacing.medium));
    setAccessibility(list, {.label = windowTitle(), .identifier = "arcade.controls.guide"});
    fillWith(list);
    // Nothing but text, read by scrolling, so the keyboard stops at it.
    list->setFocusPolicy(Qt::TabFocus);
    setAccessibility(list, {.label = windowTitle(), .role = QAccessible::Pane});
    setFocusProxy(list);
}

void DovanArcadeControlsView::showEvent(QShowEvent* event)
{
    ArcadePage::showEvent(event);
    // A sheet is read out as it opens. Pushed over the pause menu, the guide comes into the same window with the
    // focus on its list, of which a screen reader would say no more than its name: so the guide is read out whole.
    const NavigationStack* stack = NavigationStack::containing(this);
    if (!std::exchange(m_hasAppeared, true) && stack && stack->depth() > 1)
        announce(this, windowTitle(), m_sentences.join(' '));
}

} // namespace dovan
