/*
 * Shows one checkable button per pane and keeps exactly one notion of which is selected, the
 * stored item identifier. Clicks and keys both end in handleSelection(), which moves the selection
 * and then tells the owner, while select() moves it silently. Each button's object name is its
 * item identifier, and this is how the controller finds the button to check or focus. Two maps,
 * filled once in the constructor, lead from item to pane and from pane to item.
 */
#include "Quillox/settings/window/AppSettingsPaneToolbarController.h"

#include "Quillox/foundation/Views.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include <set>

namespace quillox {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;
constexpr int symbolSide = 18;
const TextStyle labelStyle = TextStyle::caption.medium();

/// Symbol over label; the selected one sits in a soft well and takes the accent.
class PaneToolbarItem : public QAbstractButton {
public:
    // The object name must stay equal to the identifier, because selection and focus look the item
    // up by it. Tab focus only means that a mouse click does not take the keyboard focus.
    PaneToolbarItem(const QString& identifier, const AppSettingsPaneDescriptor& pane)
        : m_image(pane.image)
    {
        setObjectName(identifier);
        setText(pane.title);
        setToolTip(pane.title);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        // Makes Qt repaint the item when the pointer enters or leaves, which the hover well in
        // paintEvent() depends on.
        setAttribute(Qt::WA_Hover);
        appTypography(this, labelStyle);
        // Pages, to a screen reader, which says which one of how many is selected.
        setAccessibility(this, {.label = pane.title, .role = QAccessible::PageTab});
    }

    // Adds up the same parts that paintEvent() stacks from the top, so the two must change
    // together. A short title still gets a width of 60.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        const int height = tokens.spacing.tight + (m_image.isNull() ? 0 : symbolSide + tokens.spacing.extraTight)
            + metrics.height() + tokens.spacing.tight;
        return {std::max(metrics.horizontalAdvance(text()) + 2 * tokens.spacing.medium, 60), height};
    }

protected:
    // A click would otherwise toggle the button, and clicking the selected page would uncheck it.
    // The checked state is set by the controller alone.
    void nextCheckState() override {}

    /// The arrow keys, Home and End go to another page and open it, as on the page tabs of any desktop.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QList<PaneToolbarItem*> pages = parentWidget()->findChildren<PaneToolbarItem*>();
        const qsizetype count = pages.size();
        const qsizetype index = pages.indexOf(this);
        // Left and Right follow what the user sees, so they swap in a right-to-left layout; Up and
        // Down keep to the order of the pages.
        const bool isMirrored = layoutDirection() == Qt::RightToLeft;
        qsizetype next = -1;
        switch (event->key()) {
        case Qt::Key_Left: next = isMirrored ? index + 1 : index - 1; break;
        case Qt::Key_Right: next = isMirrored ? index - 1 : index + 1; break;
        case Qt::Key_Up: next = index - 1; break;
        case Qt::Key_Down: next = index + 1; break;
        case Qt::Key_Home: next = 0; break;
        case Qt::Key_End: next = count - 1; break;
        default: return QAbstractButton::keyPressEvent(event);
        }
        // Wraps around at both ends. With 4 pages, going back from the first gives (-1 + 4) % 4 =
        // 3, the last, and going on from the last gives (4 + 4) % 4 = 0.
        PaneToolbarItem* page = pages.value((next + count) % count);
        page->setFocus(Qt::TabFocusReason);
        // Goes the way of a mouse click, so the controller selects the page and tells the owner.
        page->click();
    }

    void paintEvent(QPaintEvent*) override
    {
        Canvas canvas(this);
        const QRectF well = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (isChecked())
            Surface{.fill = Color::primary.opacity(0.08), .radius = tokens.radius.compact}.paint(canvas, well);
        else if (underMouse())
            Surface{.fill = Color::fill, .radius = tokens.radius.compact}.paint(canvas, well);
        paintFocusRing(canvas, *this, well, tokens.radius.compact);

        const Color tint = isChecked() ? Color::accent : Color::secondary;
        int top = tokens.spacing.tight;
        if (!m_image.isNull()) {
            m_image.paint(canvas, QRectF((width() - symbolSide) / 2.0, top, symbolSide, symbolSide), tint);
            top += symbolSide + tokens.spacing.extraTight;
        }
        canvas.setFont(font());
        canvas.setPen((isChecked() ? Color::accent : Color::primary).resolved());
        canvas.drawText(QRect(0, top, width(), QFontMetrics(font()).height()), Qt::AlignCenter, text());
    }

private:
    Icon m_image;
};

class PaneToolbar : public QWidget {
public:
    PaneToolbar()
    {
        const QString name = QCoreApplication::translate("AppSettingsPaneToolbarController", "Settings panes");
        setAccessibility(this, {.label = name, .role = QAccessible::PageTabList});
    }
};

} // namespace

AppSettingsPaneToolbarController::AppSettingsPaneToolbarController(const QString& toolbarIdentifier,
                                                                   const std::vector<AppSettingsPaneDescriptor>& panes,
                                                                   const QString& selectedPaneID,
                                                                   std::function<void(const QString& paneID)> onSelect)
    : m_onSelect(std::move(onSelect))
{
    // Both maps are keyed by way of the pane's id, and emplace() keeps the first entry for a key,
    // so an id that came twice would lose its second pane.
    std::set<QString> ids;
    for (const auto& pane : panes)
        ids.insert(pane.id);
    Q_ASSERT_X(!panes.empty() && ids.size() == panes.size(), "AppSettingsPaneToolbarController",
               "needs at least one pane and no id twice");

    for (const auto& pane : panes) {
        const QString identifier = toolbarIdentifier + ".pane." + pane.id;
        m_paneByItemIdentifier.emplace(identifier, pane);
        m_itemIdentifierByPaneID.emplace(pane.id, identifier);
        m_itemIdentifiers.append(identifier);
    }

    m_toolbar = new PaneToolbar;
    m_toolbar->setObjectName(toolbarIdentifier);
    Items items;
    int position = 0;
    // The flexible spaces at both ends have no pane behind them and become stretches, which centre
    // the items: three panes make five entries.
    for (const auto& identifier : defaultItemIdentifiers()) {
        if (const auto* descriptor = pane(identifier)) {
            auto* item = new PaneToolbarItem(identifier, *descriptor);
            // A screen reader says a page's place among them only when asked to, unless it is described so.
            const QString place = QCoreApplication::translate("AppSettingsPaneToolbarController", "%1 of %2");
            // The position advances for panes only, so the second of three is described as "2 of
            // 3" whatever spaces surround it.
            setAccessibility(item, {.value = place.arg(++position).arg(m_itemIdentifiers.size())});
            // The toolbar is the context object, so the connection ends with it. The action holds
            // the controller itself, which must therefore live as long as clicks can arrive.
            QObject::connect(item, &QAbstractButton::clicked, m_toolbar,
                             [this, identifier] { handleSelection(identifier); });
            items.push_back(item);
        } else {
            items.push_back(Stretch{});
        }
    }
    Row{tokens.spacing.extraTight, items}.padding(tokens.spacing.small, tokens.spacing.extraTight).attachTo(m_toolbar);

    // An unknown id leaves every item unselected. The owner is not told of the initial selection.
    if (const auto found = m_itemIdentifierByPaneID.find(selectedPaneID); found != m_itemIdentifierByPaneID.end())
        setSelectedItemIdentifier(found->second);
}

AppSettingsPaneToolbarController::~AppSettingsPaneToolbarController()
{
    // A parent deletes the toolbar itself, and the QPointer is null if that has already happened.
    if (m_toolbar && !m_toolbar->parent())
        delete m_toolbar;
}

QStringList AppSettingsPaneToolbarController::allowedItemIdentifiers() const
{
    return QStringList{flexibleSpaceItemIdentifier} + m_itemIdentifiers;
}

QStringList AppSettingsPaneToolbarController::defaultItemIdentifiers() const
{
    return QStringList{flexibleSpaceItemIdentifier} + m_itemIdentifiers + QStringList{flexibleSpaceItemIdentifier};
}

const AppSettingsPaneDescriptor* AppSettingsPaneToolbarController::pane(const QString& itemIdentifier) const
{
    const auto found = m_paneByItemIdentifier.find(itemIdentifier);
    // Points into the map, which does not change after construction, so the result is valid for as
    // long as the controller lives.
    return found == m_paneByItemIdentifier.end() ? nullptr : &found->second;
}

void AppSettingsPaneToolbarController::select(const QString& paneID)
{
    if (const auto found = m_itemIdentifierByPaneID.find(paneID); found != m_itemIdentifierByPaneID.end())
        setSelectedItemIdentifier(found->second);
}

void AppSettingsPaneToolbarController::focusSelectedItem()
{
    if (!m_toolbar)
        return;
    if (auto* item = m_toolbar->findChild<QAbstractButton*>(m_selectedItemIdentifier))
        item->setFocus(Qt::OtherFocusReason);
}

void AppSettingsPaneToolbarController::handleSelection(const QString& itemIdentifier)
{
    const auto* descriptor = pane(itemIdentifier);
    if (!descriptor)
        return;
    // A copy, so that what the callback receives does not refer into the controller's own map.
    const QString paneID = descriptor->id;
    // Comes before the callback, which can thus already read the new selection from the
    // controller.
    setSelectedItemIdentifier(m_itemIdentifierByPaneID.at(paneID));
    if (m_onSelect)
        m_onSelect(paneID);
}

void AppSettingsPaneToolbarController::setSelectedItemIdentifier(const QString& itemIdentifier)
{
    m_selectedItemIdentifier = itemIdentifier;
    if (!m_toolbar)
        return;
    // Sets every button, since no button group unchecks the previous one. setChecked() does not
    // emit clicked(), so this cannot lead back to handleSelection().
    for (auto* item : m_toolbar->findChildren<QAbstractButton*>())
        item->setChecked(item->objectName() == itemIdentifier);
}

} // namespace quillox
