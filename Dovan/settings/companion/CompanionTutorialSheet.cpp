#include "Dovan/settings/companion/CompanionTutorialSheet.h"

#include "Dovan/views/WebsiteQRCodeView.h"
#include "Quillox/foundation/controls/Button.h"
#include "Quillox/foundation/controls/Card.h"
#include "Quillox/foundation/controls/IconView.h"
#include "Quillox/foundation/controls/ScrollView.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/layout/Layout.h"
#include "Quillox/foundation/presentation/Sheet.h"

using namespace quillox;

namespace dovan {
namespace {

constexpr const auto& tokens = QuilloxDesignTokens::standard;
constexpr QSize sheetSize{720, 360};

QWidget* bullet(const QString& text)
{
    auto* mark = new IconView(Icon("checkmark.circle.fill"), 14, Color::accent);
    mark->setAccessibleName({});
    auto* words = new Text(text, TextStyle::callout, Color::secondary);
    words->setWordWrap(true);
    return Row{tokens.spacing.small, {mark, expanding(words)}}.aligned(Align::top).toWidget();
}

/// The heading, the sentence and the bullets. They read at the bullets' measure: the sentence wraps to it rather than
/// widening the copy, so the card stands beside the copy whenever the bullets leave it room.
class Copy : public QWidget {
public:
    Copy()
    {
        m_heading = new Text(CompanionTutorialSheet::tr("Dovan for iOS"), TextStyle::title2.bold(), Color::primary,
                             {.isHeading = true});
        auto* sentence =
            new Text(CompanionTutorialSheet::tr("Allows you to monitor and control Dovan directly from your iPhone."));
        sentence->setWordWrap(true);
        m_bullets =
            Column{
                tokens.spacing.small,
                {bullet(CompanionTutorialSheet::tr("Check if your computer is still running in Closed Lid Mode.")),
                 bullet(CompanionTutorialSheet::tr("Receive reminders that your computer is still running.")),
                 bullet(CompanionTutorialSheet::tr("See battery and temperature from your phone.")),
                 bullet(CompanionTutorialSheet::tr("Great for remote iPhone workflows on your computer with Dovan."))}}
                .padding({0, tokens.spacing.hairline, 0, 0})
                .toWidget();
        Column{tokens.spacing.large, {m_heading, sentence, m_bullets}}.attachTo(this);
    }

    QSize sizeHint() const override
    {
        const int width = std::max(m_heading->sizeHint().width(), m_bullets->sizeHint().width());
        return {width, heightForWidth(width)};
    }

    QWidget* heading() const { return m_heading; }

private:
    QWidget* m_heading;
    QWidget* m_bullets;
};

} // namespace

QSize CompanionTutorialSheet::sizeHint() const
{
    return sheetSize;
}

CompanionTutorialSheet::CompanionTutorialSheet()
{
    setWindowTitle(tr("Companion Tutorial"));
    // Narrower when its window is: a sheet stays within the window that it belongs to. Taller when its texts are, as
    // in a wide face, so that the card below them is never cut off.
    setMinimumHeight(sheetSize.height());
    setMaximumWidth(sheetSize.width());
    auto* done = new Button(tr("Done"), {.style = ButtonStyle::prominent}, [this] { dismissContaining(this); });
    done->setDefault(true);
    auto* card = new WebsiteQRCodeView;
    auto* copy = new Copy;
    m_heading = copy->heading();
    m_heading->setFocusPolicy(Qt::TabFocus);
    auto* content = Adaptive{tokens.spacing.doubleExtraLarge,
                             {expanding(Column{0, {copy, Stretch{}}}.toWidget(), Qt::Horizontal | Qt::Vertical),
                              Stretch{tokens.spacing.medium}, Column{0, {card, Stretch{}}}.toWidget()}}
                        // The card stands centred when it stands below the copy.
                        .aligned(Align::center)
                        .toWidget();
    Column{tokens.spacing.medium,
           {expanding(new ScrollView(content), Qt::Horizontal | Qt::Vertical), new Divider, Row{0, {Stretch{}, done}}}}
        .padding(tokens.spacing.extraLarge)
        .attachTo(this);
}

void CompanionTutorialSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The reader starts at the heading and goes on from there, rather than at the link, the first control; Return
    // still presses Done, the default button.
    QMetaObject::invokeMethod(
        this, [this] { m_heading->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

} // namespace dovan
