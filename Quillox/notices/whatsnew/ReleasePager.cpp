/*
 * Builds a fresh scrolling page for each release note and hands it to PageSwitcher, which fades it
 * in and disposes of the former one. Turning is left to the owner: the accessible interface only
 * emits nextRequested or previousRequested, and the owner answers with showItem. Each page refits
 * its media whenever its own height or the theme changes.
 */
#include "Quillox/notices/whatsnew/ReleasePager.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/notices/whatsnew/ReleaseMediaView.h"

#include <QAccessibleWidget>

namespace quillox {
namespace {

class ReleasePage : public ScrollView {
public:
    ReleasePage(const AppReleaseItem& item, const LaunchNoticeEnvironment& environment)
        : ScrollView(new QWidget)
        , m_style(environment.style)
        , m_media(item.media ? new ReleaseMediaView(item, environment) : nullptr)
    {
        const auto& spacing = environment.tokens.spacing;
        // clang-format off
        Column{spacing.large, {
            Column{0, {m_media}}.centered().expanding(),
            Column{spacing.small, {
                new Text(environment.localizationBundle(item.titleKey), TextStyle::title2.bold(),
                         m_style.primaryTextColor, {.alignment = Qt::AlignHCenter, .isHeading = true}),
                // A paragraph, not a label: a screen reader reads a dialog's labels as it opens, but not its headings,
                // so the notes announce each page whole instead, heading and text, once.
                accessible(new Text(environment.localizationBundle(item.descriptionKey), TextStyle::body,
                                    m_style.secondaryTextColor, {.alignment = Qt::AlignHCenter}),
                           {.role = QAccessible::Paragraph}),
            }},
        }}.padding(0, spacing.small).attachTo(widget());
        // clang-format on
        fitMedia();
        // Large text can be switched on or off while the page is shown, and the media has to go or
        // come back with it.
        connect(&Theme::shared(), &Theme::changed, this, &ReleasePage::fitMedia);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The bound is a share of this view's height, so it is renewed before the base class
        // handles the new size.
        fitMedia();
        ScrollView::resizeEvent(event);
    }

private:
    void fitMedia()
    {
        if (!m_media)
            return;
        m_media->setHidden(m_style.hidesReleaseMediaAtAccessibilitySizes && Theme::shared().usesLargeText());
        m_media->setHeightBound(releaseMediaHeightBound(m_style, height()));
    }

    // A copy, since fitMedia needs the style long after the constructor's environment reference
    // may have gone.
    QuilloxLaunchNoticeStyle m_style;
    // Null for an item without media.
    ReleaseMediaView* m_media;
};

class AccessiblePager : public QAccessibleWidget {
public:
    explicit AccessiblePager(ReleasePager* pager)
        : QAccessibleWidget(pager, QAccessible::Grouping)
    {
    }

    // Increase stands for the next page and decrease for the previous one.
    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

    void doAction(const QString& name) override
    {
        // The cast holds because makeAccessiblePager creates this interface for a ReleasePager
        // only.
        auto* pager = static_cast<ReleasePager*>(widget());
        if (name == increaseAction())
            emit pager->nextRequested();
        else if (name == decreaseAction())
            emit pager->previousRequested();
    }
};

// Qt offers every object to its factories; null leaves the others to the next factory or to Qt's
// own interfaces.
QAccessibleInterface* makeAccessiblePager(const QString&, QObject* object)
{
    auto* pager = qobject_cast<ReleasePager*>(object);
    return pager ? new AccessiblePager(pager) : nullptr;
}

} // namespace

ReleasePager::ReleasePager(LaunchNoticeEnvironment environment)
    : m_environment(std::move(environment))
{
    // Each pager does this, but Qt keeps a function that is already installed only once.
    QAccessible::installFactory(makeAccessiblePager);
    auto* noNotes = new Text(QuilloxResources::localized("whatsNew.noNotes"), TextStyle::body,
                             m_environment.style.secondaryTextColor, {.alignment = Qt::AlignHCenter});
    // No transition is given, so the text is there at once; the first showItem replaces it.
    setPage(Layers{{noNotes}}.toWidget());
}

void ReleasePager::showItem(const AppReleaseItem& item, Spring spring)
{
    setPage(new ReleasePage(item, m_environment), Transition::fade, spring);
}

} // namespace quillox
