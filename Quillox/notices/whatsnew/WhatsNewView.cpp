#include "Quillox/notices/whatsnew/WhatsNewView.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/NavigationStack.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "Quillox/notices/onboarding/AppOnboardingSwipePolicy.h"
#include "Quillox/notices/views/NoticeButton.h"
#include "Quillox/notices/whatsnew/PageIndicator.h"
#include "Quillox/notices/whatsnew/ReleasePager.h"

namespace quillox {

WhatsNewView::WhatsNewView(AppRelease release, const LaunchNoticeEnvironment& environment)
    : QuilloxLaunchNoticeBackdrop(environment)
    , m_release(std::move(release))
    , m_pager(new ReleasePager(environment))
    , m_indicator(m_release.itemCount() > 1 ? new PageIndicator(m_release.itemCount(), environment) : nullptr)
    , m_previousButton(makePreviousButton())
    , m_primaryButton(new NoticeButton({}, {}, NoticeButton::Look::primary(environment), environment.tokens,
                                       [this] { performPrimaryAction(); }))
{
    // The name of the sheet that shows it; a list that opens it gives it the release's instead.
    setWindowTitle(QuilloxResources::localized("whatsNew.title"));
    const auto& spacing = environment.tokens.spacing;
    Column content{spacing.medium, {makeHeader(), new Divider, m_pager, new Divider, makeActionRow()}};
    onSurface(content.padding(spacing.large), environment.style.releaseContainerPresentation).attachTo(this);

    connect(m_pager, &ReleasePager::nextRequested, this, &WhatsNewView::showNextPage);
    connect(m_pager, &ReleasePager::previousRequested, this, &WhatsNewView::showPreviousPage);
    selectPage(0);
    // The first page is read out as the next ones are.
    introduceOnceActive(this, [this] { announceSelectedPage(); });
}

void WhatsNewView::showEvent(QShowEvent* event)
{
    QuilloxLaunchNoticeBackdrop::showEvent(event);
    // The way forward takes the focus as the notes appear. Not as a focus proxy: Tab would then jump from before the
    // close button straight to it, and reach the close button only backwards.
    if (!std::exchange(m_hasAppeared, true))
        m_primaryButton->setFocus(Qt::OtherFocusReason);
}

void WhatsNewView::announceSelectedPage()
{
    if (!m_release.hasItems())
        return;
    const AppReleaseItem& item = m_release.items[m_selectedIndex];
    announce(this, environment().localizationBundle(item.titleKey),
             environment().localizationBundle(item.descriptionKey));
}

Stack WhatsNewView::makeHeader()
{
    const auto& tokens = environment().tokens;
    const auto& style = environment().style;
    const auto title = QuilloxResources::localized("whatsNew.title");
    const TextOptions aligned{.alignment = style.showsReleaseCloseButton ? Qt::AlignLeading : Qt::AlignHCenter};
    // clang-format off
    auto* titleBlock = Column{tokens.spacing.extraTight, {
        decorative(new Text(title, TextStyle::headline, style.primaryTextColor, aligned)),
        decorative(new Text(m_release.releaseKey, TextStyle::caption.designed(TextStyle::Design::monospaced),
                            style.secondaryTextColor, aligned)),
    }}.expanding().toWidget();
    // clang-format on
    setAccessibility(titleBlock, {.label = title + ", " + m_release.releaseKey, .role = QAccessible::Heading});

    Stack header = Row{tokens.spacing.medium, {titleBlock}};
    if (style.showsReleaseCloseButton) {
        auto* closeButton = new Button(
            QuilloxResources::localized("common.close"),
            {.style = ButtonStyle::plain, .icon = "xmark", .showsIconOnly = true, .tint = style.secondaryTextColor},
            [this] { finish(AppReleasePresentationAction::close); });
        closeButton->setFixedSize(tokens.size.minimumControlTarget, tokens.size.minimumControlTarget);
        header.add(closeButton);
    }
    return header;
}

Stack WhatsNewView::makeActionRow()
{
    const int spacing = environment().tokens.spacing.medium;
    if (isProminent())
        return Column{spacing, {m_indicator, Row{spacing, {m_previousButton, expanding(m_primaryButton)}}}};

    return Row{spacing, {m_previousButton, m_indicator ? Item(m_indicator) : Stretch{}, m_primaryButton}};
}

Button* WhatsNewView::makePreviousButton()
{
    const auto& tokens = environment().tokens;
    const auto& style = environment().style;
    const auto title = QuilloxResources::localized("common.previous");
    const ButtonOptions options{.icon = "chevron.backward", .showsIconOnly = isProminent()};
    const auto action = [this] { showPreviousPage(); };
    if (!isProminent())
        return new Button(title, options, action);
    const Surface surface{style.mediaBackgroundColor, style.mediaBorderColor, tokens.radius.control,
                          qreal(tokens.border.thin)};
    return new NoticeButton(title, options, {surface, style.accentColor}, tokens, action);
}

bool WhatsNewView::isProminent() const
{
    return environment().style.releaseActionLayout == QuilloxLaunchNoticeStyle::ReleaseActionLayout::prominent;
}

void WhatsNewView::showNextPage()
{
    if (!hasNextPage())
        return;
    emit actionPerformed(AppReleasePresentationAction::next);
    selectPage(m_selectedIndex + 1);
}

void WhatsNewView::showPreviousPage()
{
    if (m_selectedIndex == 0)
        return;
    emit actionPerformed(AppReleasePresentationAction::previous);
    selectPage(m_selectedIndex - 1);
}

void WhatsNewView::selectPage(int index)
{
    m_selectedIndex = index;
    const Spring spring = pageSpring(AppOnboardingSwipePolicy().programmaticTransitionDuration);
    if (m_release.hasItems()) {
        const AppReleaseItem& item = m_release.items[index];
        m_pager->showItem(item, spring);
        // The page turns under the button that turned it, which keeps the focus: the new page is read out instead,
        // as the first one is when the notes appear.
        if (m_hasAppeared)
            announceSelectedPage();
    }
    if (m_indicator)
        m_indicator->setSelectedIndex(index, spring);

    const QString primaryTitle = QuilloxResources::localized(hasNextPage() ? "common.next" : "common.done");
    m_primaryButton->setTitle(primaryTitle);
    // Said as it changes under the focus, after the page. Before the way back goes, which hands the focus over to
    // this button, read then with its new name.
    setAccessibility(m_primaryButton, {.label = primaryTitle});
    m_primaryButton->setSymbol(hasNextPage() ? "chevron.forward" : "checkmark");
    if (isProminent())
        m_previousButton->setVisible(index > 0);
    else
        m_previousButton->setEnabled(index > 0);
}

void WhatsNewView::performPrimaryAction()
{
    if (hasNextPage())
        showNextPage();
    else
        finish(AppReleasePresentationAction::done);
}

void WhatsNewView::finish(AppReleasePresentationAction action)
{
    emit actionPerformed(action);
    emit dismissed();
    if (auto* stack = NavigationStack::containing(this); stack && stack->depth() > 1)
        stack->pop();
    else if (auto* sheet = qobject_cast<Sheet*>(window()))
        sheet->dismiss();
}

} // namespace quillox
