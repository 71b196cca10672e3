/*
 * Keeps pages in a stack, with the topmost shown and the covered ones hidden, under a bar with a
 * back button, title and toolbar. Pushing and popping change the stack first, then updateBar()
 * works the bar out again from the top page alone. A toolbar is tied to its page by a property,
 * and moves into the bar when that page is on top.
 */
#include "Quillox/foundation/presentation/NavigationStack.h"

#include "Quillox/foundation/Views.h"

#include <QKeyEvent>

namespace quillox {
namespace {

constexpr auto toolbarProperty = "quilloxToolbar";
constexpr auto spacing = QuilloxDesignTokens::standard.spacing;
constexpr int barHeight = 44;

QWidget* toolbarOf(const QWidget* page)
{
    return page->property(toolbarProperty).value<QPointer<QWidget>>();
}

} // namespace

NavigationStack::NavigationStack(QWidget* root)
    : m_back(new Button(QuilloxResources::localized("common.back"), {.icon = "chevron.left", .showsIconOnly = true},
                        [this] { pop(); }))
    , m_title(new Text({}, TextStyle::title3.semibold(), Color::primary, {.lineLimit = 1, .isHeading = true}))
    , m_toolbarArea(Row{}.toWidget())
    , m_pageLayout(Layers{{}}.aligned(Align::fill).expanding(Qt::Horizontal | Qt::Vertical).toLayout())
{
    m_back->setObjectName("navigationBack");
    m_back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    QWidget* controls = Row{spacing.medium, {m_back, expanding(m_title), m_toolbarArea}}
                            .padding(spacing.large, spacing.small)
                            .toWidget();
    controls->setMinimumHeight(barHeight);
    m_bar = Column{0, {controls, new Divider}}.toWidget();
    Column{0, {m_bar, m_pageLayout}}.attachTo(this);
    add(root);
}

NavigationStack* NavigationStack::containing(const QWidget* widget)
{
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* stack = qobject_cast<NavigationStack*>(ancestor))
            return stack;
    }
    return nullptr;
}

void NavigationStack::setToolbar(QWidget* page, QWidget* toolbar)
{
    delete toolbarOf(page);
    toolbar->setParent(page);
    toolbar->hide();
    page->setProperty(toolbarProperty, QVariant::fromValue(QPointer(toolbar)));
    // Once the bar has taken it in, the toolbar is no longer the page's child and would outlive
    // it.
    connect(page, &QObject::destroyed, toolbar, &QObject::deleteLater);
    if (NavigationStack* stack = containing(page))
        stack->updateBar();
}

void NavigationStack::push(QWidget* page)
{
    // Noted before add() hides the page, which would take the focus from it.
    m_pages.back().focus = window()->focusWidget();
    add(page);
    // Focus that the new page has already taken stays there; else the page gets it if it can, and
    // if not the back button.
    if (!page->isAncestorOf(window()->focusWidget()) && !page->hasFocus())
        (page->focusPolicy() == Qt::NoFocus && !page->focusProxy() ? m_back : page)->setFocus();
    emit topPageChanged(page);
}

void NavigationStack::pop()
{
    if (depth() == 1)
        return;
    QWidget* leaving = topPage();
    // Dropped first, so that topPage() is the page below. Deletion waits for the event loop, as
    // the call may come from within the leaving page.
    m_pages.pop_back();
    leaving->hide();
    leaving->deleteLater();
    showTopPage();
    if (QWidget* focus = m_pages.back().focus)
        focus->setFocus();
    emit topPageChanged(topPage());
}

void NavigationStack::keyPressEvent(QKeyEvent* event)
{
    // At the root the key goes to the base class, so that Escape can still reach what encloses the
    // stack.
    if (depth() > 1 && event->matches(QKeySequence::Cancel))
        pop();
    else
        QWidget::keyPressEvent(event);
}

void NavigationStack::add(QWidget* page)
{
    if (!m_pages.empty())
        topPage()->hide();
    m_pages.push_back({page, nullptr});
    m_pageLayout->addWidget(page);
    connect(page, &QWidget::windowTitleChanged, this, &NavigationStack::updateBar);
    showTopPage();
}

void NavigationStack::showTopPage()
{
    updateBar();
    topPage()->show();
}

void NavigationStack::updateBar()
{
    QWidget* toolbar = toolbarOf(topPage());
    if (toolbar && toolbar->parentWidget() != m_toolbarArea)
        m_toolbarArea->layout()->addWidget(toolbar);
    // Toolbars of covered pages stay in the area, merely hidden, until their page is on top again.
    for (QWidget* candidate : m_toolbarArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        candidate->setVisible(candidate == toolbar);
    m_title->setText(topPage()->windowTitle());
    m_back->setVisible(depth() > 1);
    // A lone root page without title or toolbar shows no bar.
    m_bar->setVisible(depth() > 1 || toolbar || !m_title->text().isEmpty());
}

} // namespace quillox
