#include "Dovan/arcade/library/DovanArcadeView.h"

#include "Dovan/arcade/library/ArcadeLibraryLayout.h"
#include "Dovan/arcade/library/DovanArcadeArtwork.h"
#include "Dovan/arcade/library/DovanArcadeCoverFlow.h"
#include "Dovan/arcade/library/DovanArcadeGameDetails.h"
#include "Dovan/arcade/library/DovanArcadeLicensesView.h"
#include "Dovan/arcade/player/DovanArcadePlayerView.h"

#include <QShortcut>

using namespace quillox;

namespace dovan {

DovanArcadeView::DovanArcadeView(const QuilloxDesignTokens& tokens, ArcadeEnvironment environment)
    : m_tokens(tokens)
    , m_environment(std::move(environment))
    , m_flow(new DovanArcadeCoverFlow(m_environment.resources, tokens, m_environment.clock, m_content))
    , m_controlsRow(makeControlsRow())
    , m_heading(new DovanArcadeGameHeading(tokens, m_content))
    , m_synopsis(new DovanArcadeGameSynopsis(m_content))
    , m_play(new Button(tr("Play"), {.style = ButtonStyle::prominent, .icon = "play.fill", .size = ControlSize::large},
                        [this] { play(); }))
{
    setWindowTitle("Dovan Arcade");
    setObjectName("arcade.library");
    m_play->setParent(m_content);
    m_play->setObjectName("arcade.play");
    const auto showLicenses = [this] { navigation().push(new DovanArcadeLicensesView(m_environment.resources)); };
    setToolbar(Row{0, {toolbarButton(tr("Credits & Licenses"), "info", "arcade.licenses", showLicenses)}});
    fillWith(m_scrollView);
    addShortcuts();
    new DovanArcadeArtworkLifetime(this);

    connect(m_flow, &DovanArcadeCoverFlow::selectionChanged, this, &DovanArcadeView::showSelection);
    m_scrollView->viewport()->installEventFilter(this);
    m_content->installEventFilter(this);
    showSelection();
}

void DovanArcadeView::play()
{
    navigation().push(new DovanArcadePlayerView(m_flow->selection(), m_tokens, m_environment));
}

void DovanArcadeView::focusSelection()
{
    m_flow->selectedCover()->setFocus(Qt::OtherFocusReason);
}

QWidget* DovanArcadeView::makeControlsRow()
{
    const auto makeStepButton = [this](const QString& label, const char* symbol, const char* identifier, int step) {
        auto* button = new Button(label, {.style = ButtonStyle::plain, .icon = symbol, .showsIconOnly = true},
                                  [this, step] { m_flow->select(m_flow->selectedIndex() + step); });
        button->setFixedSize(m_tokens.size.minimumControlTarget, m_tokens.size.minimumControlTarget);
        return accessible(button, {.identifier = identifier});
    };
    m_previous = makeStepButton("Previous game", "chevron.left", "arcade.previous", -1);
    m_position = new Text({}, TextStyle::caption2.monospacedDigits(), Color::secondary);
    m_next = makeStepButton("Next game", "chevron.right", "arcade.next", 1);

    QWidget* row = Row{m_tokens.spacing.large, {Stretch{}, m_previous, m_position, m_next, Stretch{}}}.toWidget();
    row->setParent(m_content);
    return row;
}

/// They belong to this page, so they rest while another covers it.
void DovanArcadeView::addShortcuts()
{
    connect(new QShortcut(Qt::Key_Left, this), &QShortcut::activated, m_previous, &Button::click);
    connect(new QShortcut(Qt::Key_Right, this), &QShortcut::activated, m_next, &Button::click);

    auto* defaultAction = new QShortcut(this);
    defaultAction->setKeys({Qt::Key_Return, Qt::Key_Enter});
    defaultAction->setAutoRepeat(false);
    connect(defaultAction, &QShortcut::activated, this, [this] {
        // A cover only selects its game, which is selected already once it has the focus: Return plays it.
        auto* focused = qobject_cast<QAbstractButton*>(window()->focusWidget());
        const bool isCover = focused && m_flow->isAncestorOf(focused);
        (focused && !isCover ? focused : m_play)->click();
    });
}

void DovanArcadeView::showSelection()
{
    const int position = m_flow->selectedIndex() + 1;
    const int count = ArcadeGame::allCases().size();
    const QString positionName = tr("Game %1 of %2").arg(position).arg(count);
    // A step button that has just brought on the last game in its direction would lose the focus to whatever follows
    // it. The cover of the game that has come takes it, so that a listener hears which game that is.
    QWidget* focus = window()->focusWidget();
    if ((focus == m_previous && position == 1) || (focus == m_next && position == count))
        m_flow->selectedCover()->setFocus(Qt::OtherFocusReason);
    m_previous->setEnabled(position > 1);
    m_next->setEnabled(position < count);
    m_position->setText(tr("%1 / %2").arg(position).arg(count));
    // The text as shown follows, so that a listener also hears what the screen says.
    setAccessibility(m_position, {.label = positionName, .value = m_position->text()});
    m_synopsis->present(m_flow->selection());
    arrange();
}

bool DovanArcadeView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == (watched == m_content ? QEvent::LayoutRequest : QEvent::Resize))
        arrange();
    return false;
}

/// By hand, since the measures depend on the window's height, which a layout inside a scroll view never learns.
void DovanArcadeView::arrange()
{
    const ArcadeLibraryLayout layout(m_scrollView->viewport()->size(), m_tokens);
    const int detailsWidth = qRound(layout.detailsWidth);
    m_heading->present(m_flow->selection(), !layout.isWide);
    m_flow->setWidths(layout.coverSize, layout.coversWidth);
    m_controlsRow->resize(fittingSize(m_controlsRow, m_flow->width()));
    m_heading->resize(fittingSize(m_heading, detailsWidth));
    m_synopsis->resize(detailsWidth, m_synopsis->heightForWidth(detailsWidth));
    m_play->adjustSize();

    // Answers the height that the widgets take, one below the other.
    const auto stack = [](std::initializer_list<QWidget*> widgets, int spacing, std::optional<QPointF> origin = {}) {
        int height = -spacing;
        for (QWidget* widget : widgets) {
            if (origin)
                widget->move(origin->toPoint() + QPoint(0, height + spacing));
            height += spacing + widget->height();
        }
        return height;
    };
    const std::initializer_list<QWidget*> covers{m_flow, m_controlsRow};
    const std::initializer_list<QWidget*> details{m_heading, m_synopsis, m_play};
    const int coversSpacing = m_tokens.spacing.extraTight;
    const auto placement = layout.place(stack(covers, coversSpacing), stack(details, layout.detailsSpacing));
    stack(covers, coversSpacing, placement.covers);
    stack(details, layout.detailsSpacing, placement.details);
    m_content->setMinimumHeight(int(placement.height));
}

} // namespace dovan
