#include "tools/gallery/Browser.h"

#include "tools/gallery/Pages.h"

#include <QTimer>

namespace gallery {

using namespace quillox;

namespace {

constexpr auto spacing = QuilloxDesignTokens::standard.spacing;
constexpr QSize windowSize{1120, 760};
constexpr int listWidth = 250;

Toggle* makeDarkSwitch()
{
    auto* toggle = new Toggle("Dark", ToggleStyle::switchControl);
    toggle->setChecked(Theme::shared().isDark());
    QObject::connect(toggle, &Toggle::clicked, [](bool isDark) {
        Theme::shared().setOverride(platform::applyOverrides(Theme::shared().appearance(), isDark ? "dark" : "light"));
    });
    return toggle;
}

/// Keeps a page as high as its content, so that one that loads, such as one that asks a store, grows when the answer
/// arrives. Its width stays.
class HeightFollower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            QTimer::singleShot(0, watched, [page = static_cast<QWidget*>(watched)] { fitHeight(page); });
        return false;
    }

private:
    static void fitHeight(QWidget* page)
    {
        page->setMinimumHeight(0);
        page->setMaximumHeight(QWIDGETSIZE_MAX);
        page->setFixedHeight(fittingSize(page, page->width()).height());
    }
};

} // namespace

Browser::Browser(const QStringList& pageNames)
{
    Column list{spacing.hairline};
    for (const QString& name : pageNames) {
        auto* entry = m_entries[name] = new CardButton(name, {}, [this, name] { showPage(name); });
        Row{0, {decorative(new Text(name))}}.padding(spacing.small, spacing.tight).attachTo(entry);
        list.add(entry);
    }
    // clang-format off
    const Column sidebar{0, {
        new ScrollView(list.padding(spacing.small)),
        new Divider,
        Column{0, {makeDarkSwitch()}}.padding(spacing.large, spacing.medium),
    }};
    // clang-format on
    Row{0, {fixedWidth(sidebar.toWidget(), listWidth), new Divider(Qt::Vertical), new ScrollView(m_stage)}}.attachTo(
        this);
    setWindowTitle("Gallery");
    resize(windowSize);
    showPage(pageNames.first());
}

void Browser::showPage(const QString& name)
{
    for (const auto& [entryName, entry] : m_entries)
        entry->setSurface(
            {.fill = entryName == name ? Color::accent.opacity(0.18) : Color::clear, .radius = controlRadius});
    QWidget* page = makePage(allPages().at(name));
    page->setFixedSize(page->size());
    if (page->property(fitsContentProperty).toBool())
        page->installEventFilter(new HeightFollower(page));
    page->setParent(m_stage, Qt::Widget);
    Layers{{page}}.padding(spacing.large).attachTo(m_stage);
    page->show();
}

} // namespace gallery
