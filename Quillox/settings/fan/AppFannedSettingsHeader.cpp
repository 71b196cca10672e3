/*
 * Builds a scaled-down fan over a pressable caption, and can float such a header over a host
 * widget at the place of a portal. The portal reserves the room and reports when it is moved,
 * shown or hidden, or when an ancestor below the window moves or is resized. The overlay answers
 * by looking for the visible portal and laying the header exactly over it. The header is built
 * when a portal is first found and deleted when none is left.
 */
#include "Quillox/settings/fan/AppFannedSettingsHeader.h"

#include "Quillox/foundation/Views.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QTimer>

namespace quillox {
namespace {

constexpr auto captionIdentifier = "quillox.fannedHeader.caption";

/// Places the header over the host, following the portal.
class HeaderOverlay : public QObject {
public:
    HeaderOverlay(QWidget* host, std::function<QWidget*()> makeHeader)
        : QObject(host)
        , m_host(host)
        , m_makeHeader(std::move(makeHeader))
    {
        // A single shot of zero length gathers a burst of layout events into one placement, made
        // once control is back in the event loop. The first start, below, likewise waits until the
        // caller has finished building the host.
        m_place.setSingleShot(true);
        m_place.setInterval(0);
        connect(&m_place, &QTimer::timeout, this, &HeaderOverlay::place);
        host->installEventFilter(this);
        m_place.start();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
            if (m_header && m_header->isAncestorOf(focused))
                revealPortal();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A pane that is built or replaced brings its portal with it.
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved
            || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            m_place.start();
        // The events are only observed; the host must still handle them itself.
        return false;
    }

private:
    // Returns the last portal that is not hidden inside the host, or null. On the way it connects
    // to portals it has not met before, hidden ones included, so that one shown later can report
    // itself.
    AppFannedSettingsHeaderPortal* portal()
    {
        AppFannedSettingsHeaderPortal* last = nullptr;
        for (auto* candidate : m_host->findChildren<AppFannedSettingsHeaderPortal*>()) {
            if (candidate->isVisibleTo(m_host))
                last = candidate;
            if (!m_connected.contains(candidate)) {
                m_connected.append(candidate);
                // Placed at once rather than through the timer, so the header keeps up with the
                // content while it scrolls.
                connect(candidate, &AppFannedSettingsHeaderPortal::placeChanged, this, [this] { place(); });
            }
        }
        return last;
    }

    void place()
    {
        auto* found = portal();
        if (!found) {
            // The QPointer becomes null with the deletion, so the next portal to appear gets a
            // newly made header.
            delete m_header;
            return;
        }
        if (!m_header) {
            m_header = m_makeHeader();
            m_header->setParent(m_host);
            // Setting a parent hides a widget, so showing it has to come after that.
            m_header->show();
        }
        // The portal may lie many levels down, so its origin is mapped into the host's
        // coordinates, which are those of the header.
        m_header->setGeometry(QRect(found->mapTo(m_host, QPoint()), found->size()));
        m_header->raise();
        takeTabOrderOf(found);
    }

    /// The header lies over the scrolled content rather than in it, so a scroll area would not follow the keyboard to
    /// it: each one that holds the portal scrolls it into view instead.
    void revealPortal()
    {
        QWidget* found = portal();
        // Goes from the innermost scroll area outwards and ends below the host, since a widget is
        // not its own ancestor. Without a portal the loop does not run.
        for (QWidget* ancestor = found ? found->parentWidget() : nullptr; ancestor && m_host->isAncestorOf(ancestor);
             ancestor = ancestor->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(ancestor))
                scroll->ensureWidgetVisible(found, 0, 0);
        }
    }

    /// The header is the host's child and would come last to the keyboard; it comes where it stands instead, before
    /// the first stop after its portal.
    void takeTabOrderOf(QWidget* portal)
    {
        // The header and its children are passed over, so the neighbours found are the same
        // wherever the header now stands in the chain.
        const auto isOtherStop = [this](QWidget* widget) {
            return widget != m_header && !m_header->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus);
        };
        // The focus chain is a ring, so both searches end at their starting point if there is no
        // other stop. With stops A and B on either side of the portal, next is B and previous is
        // A.
        QWidget* next = portal->nextInFocusChain();
        while (next != portal && !isOtherStop(next))
            next = next->nextInFocusChain();
        QWidget* previous = next->previousInFocusChain();
        while (previous != next && !isOtherStop(previous))
            previous = previous->previousInFocusChain();
        // Placing happens often, so the chain is left alone when the header already follows the
        // previous stop.
        if (next != portal && previous != next && previous->nextInFocusChain() != m_header)
            QWidget::setTabOrder(previous, m_header);
    }

    QWidget* m_host;
    std::function<QWidget*()> m_makeHeader;
    QPointer<QWidget> m_header;
    QList<QPointer<AppFannedSettingsHeaderPortal>> m_connected;
    QTimer m_place;
};

} // namespace

qreal AppFannedSettingsHeader::fanScale(const QuilloxDesignTokens& tokens)
{
    // The cast keeps the division from being a whole-number one: 60 over 80 plus 16 gives 0.625,
    // not 0.
    return qreal(tokens.size.supporterAvatarLarge) / (tokens.size.profileAvatar + tokens.spacing.medium);
}

// Lengths are multiplied by the scale, while the rotation step is an angle and stays as it is. The
// tokens are passed on unscaled, so what the stack takes from them, such as the rise of a lifted
// card, does not shrink with the cards.
AppFannedStackConfiguration AppFannedSettingsHeader::fanConfiguration(const QuilloxDesignTokens& tokens)
{
    const qreal k = fanScale(tokens);
    const qreal profile = tokens.size.profileAvatar;
    const auto& spacing = tokens.spacing;
    const qreal width = (spacing.tight + 2 * profile) * k;
    const qreal height = (2 * profile - spacing.doubleExtraLarge) * k;
    const qreal artwork = (spacing.medium + 2 * profile) * k;
    const qreal side = spacing.tripleExtraLarge * k;
    return {.itemSize = {width, height},
            .artworkSize = QSizeF(std::max(width, artwork), std::max(height, artwork)),
            .horizontalSpread = (spacing.tight + spacing.extraLarge + tokens.size.minimumControlTarget) * k,
            .rotationStep = 10,
            .contentInsets = {side, side, side, spacing.small * k},
            .tokens = tokens,
            .isDraggable = true,
            .keepsSelectedOnTop = true};
}

AppFannedSettingsHeader::AppFannedSettingsHeader(std::vector<AppFannedCardFace> faces,
                                                 const QuilloxDesignTokens& tokens,
                                                 AppFannedSettingsHeaderCaption caption,
                                                 std::function<void()> onCaptionTap)
{
    const qreal k = fanScale(tokens);
    for (auto& face : faces) {
        // The old face is moved into the wrapper before the wrapper takes its place in the vector.
        // The scale is captured by value because the faces are called long after this constructor
        // has returned.
        face = [k, full = std::move(face)](QPainter& painter, const QRectF& card) {
            // The face is designed for a card of full size.
            painter.save();
            painter.translate(card.center());
            painter.scale(k, k);
            // Dividing by the scale undoes it for the face: at 0.5, a card of 60 by 45 is offered
            // as 120 by 90 around the origin, and the painter shrinks the result back to 60 by 45.
            const QSizeF size = card.size() / k;
            full(painter, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
            painter.restore();
        };
    }
    m_fan = new AppFannedStack(std::move(faces), fanConfiguration(tokens));

    const TextStyle captionStyle = TextStyle::footnote.medium();
    auto* text = new Text(caption.text, captionStyle, Color::secondary);
    if (caption.followsTypography)
        appTypography(text, captionStyle);
    else
        appTypography(text, captionStyle, AppTypographyFont::system);
    auto* button = new CardButton(caption.text, {.radius = tokens.radius.compact}, std::move(onCaptionTap));
    Row{tokens.spacing.tight,
        {decorative(new IconView(caption.image.asTemplate(), tokens.spacing.large, Color::secondary)), decorative(text),
         decorative(new IconView("chevron.right", 10, Color::secondary))}}
        .padding(tokens.spacing.small, 0)
        .attachTo(button);
    // The caption's text may be lower than a comfortable target, so the button's height has a
    // floor of its own.
    button->setMinimumHeight(tokens.size.minimumControlTarget);
    setAccessibility(button,
                     {.label = caption.text,
                      .identifier = caption.accessibilityIdentifier.isEmpty() ? QString(captionIdentifier)
                                                                              : caption.accessibilityIdentifier});
    m_captionButton = button;

    Column{tokens.spacing.tight, {m_fan, button}}.centered().attachTo(this);
}

AppFannedSettingsHeaderPortal::AppFannedSettingsHeaderPortal(QSize headerSize)
    : m_headerSize(headerSize)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
    // The overlay copies the portal's size to the header, so a layout must not stretch or squeeze
    // it.
    setFixedSize(headerSize);
}

bool AppFannedSettingsHeaderPortal::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        // Being shown or given a new parent can mean a different line of ancestors, so the filters
        // are renewed before the place is reported.
        watchAncestors();
        emit placeChanged();
        break;
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize: emit placeChanged(); break;
    default: break;
    }
    return QWidget::event(event);
}

bool AppFannedSettingsHeaderPortal::eventFilter(QObject*, QEvent* event)
{
    // Scrolling moves an ancestor, not the portal itself.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        emit placeChanged();
    // The ancestors go on to handle their own moves and resizes.
    return false;
}

void AppFannedSettingsHeaderPortal::watchAncestors()
{
    for (const auto& watched : std::as_const(m_watched)) {
        // An ancestor may have been destroyed since it was watched; its pointer is then null.
        if (watched)
            watched->removeEventFilter(this);
    }
    m_watched.clear();
    // The window itself is left out, because moving it does not change where the portal lies
    // within it.
    for (QWidget* ancestor = parentWidget(); ancestor && !ancestor->isWindow(); ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        m_watched.append(ancestor);
    }
}

void appFannedSettingsHeaderOverlay(QWidget* host, std::function<QWidget*()> makeHeader)
{
    // The host is the overlay's parent and deletes it, so nobody else has to keep the pointer.
    new HeaderOverlay(host, std::move(makeHeader));
}

} // namespace quillox
