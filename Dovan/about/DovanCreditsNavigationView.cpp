/*
 * Shows the credits as a small stack of pages: the top page, the two lists of acknowledgements and
 * fonts, and the text of a licence. The path holds the open destinations, and an empty path means
 * the top page. A second list runs in step with it and holds the name of the row that opened each
 * page, so that going back can return the focus there. Both push and back change the two lists
 * together and then call showTop, which rebuilds title, back button and page from the path.
 * Package data comes from a JSON file that is checked strictly before use.
 */
#include "Dovan/about/DovanCreditsNavigationView.h"

#include "Dovan/about/DovanCreditsSettingsView.h"
#include "Platform/resources/Resources.h"
#include "Quillox/foundation/Views.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QStringDecoder>

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;

// Joins several lambdas into one object with all their call operators, so that std::visit picks
// the one for the type held. A destination type without a matching lambda does not compile.
template<typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Lets the compiler work out the template arguments from the lambdas in the braces.
template<typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The accessible name is more than a label: push records it and back searches for it, so it should
// tell the rows of a page apart.
QWidget* makeListRow(const Items& label, const QString& accessibleName, bool isEnabled, std::function<void()> action)
{
    auto* row = new CardButton(accessibleName, {.radius = Surface::card.radius}, std::move(action));
    Items items = label;
    items.push_back(Stretch{});
    items.push_back(decorative(new IconView("chevron.right", 11, Color::secondary)));
    Row{tokens.spacing.medium, items}.padding(GroupedSection::rowPadding).attachTo(row);
    row->setEnabled(isEnabled);
    return row;
}

QWidget* scrolled(const Stack& content)
{
    auto* scroll = new ScrollView(content);
    scroll->setWidgetResizable(true);
    return scroll;
}

std::optional<QString> readUtf8(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A plain conversion would quietly put replacement characters in place of bad bytes. The
    // decoder remembers the error instead, and it has to be asked after decoding. An empty file
    // gives an empty text, which is not the same as nothing.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        return {};
    return text;
}

// Each row ties a JSON key to the member that receives it, so packageRecordOf can treat them all
// in one loop.
constexpr std::pair<const char*, QString PackageRecord::*> requiredTexts[] = {
    {"kind", &PackageRecord::kind},
    {"identity", &PackageRecord::identity},
    {"name", &PackageRecord::name},
    {"location", &PackageRecord::location},
};

constexpr std::pair<const char*, std::optional<QString> PackageRecord::*> optionalTexts[] = {
    {"version", &PackageRecord::version},
    {"branch", &PackageRecord::branch},
    {"revision", &PackageRecord::revision},
    {"license", &PackageRecord::license},
};

/// Nothing unless each required key holds a text, and each optional one a text or null.
std::optional<PackageRecord> packageRecordOf(const QJsonValue& value)
{
    // A value that is not an object becomes an empty object here, and then fails at the first
    // required key.
    const QJsonObject object = value.toObject();
    PackageRecord record;
    for (const auto& [key, field] : requiredTexts) {
        if (!object.value(key).isString())
            return std::nullopt;
        record.*field = object.value(key).toString();
    }
    for (const auto& [key, field] : optionalTexts) {
        // A missing key and null both leave the field unset, while a number or an object rejects
        // the whole record. So a "license" of null is accepted, and one of 5 is not.
        const QJsonValue text = object.value(key);
        if (text.isString())
            record.*field = text.toString();
        else if (!text.isUndefined() && !text.isNull())
            return std::nullopt;
    }
    // An empty licence has nothing to show.
    if (record.license && record.license->isEmpty())
        record.license.reset();
    return record;
}

} // namespace

// All or nothing: one bad record empties the whole list, so a partial list is never shown as if it
// were complete. A missing file, broken JSON and a document that is not an array give the same
// empty list.
QList<PackageRecord> readPackageList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<PackageRecord> packages;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        auto record = packageRecordOf(value);
        if (!record)
            return {};
        packages.append(*std::move(record));
    }
    return packages;
}

QString packageListPath()
{
    return platform::resourcePath("package-list.json");
}

// The title and the back button lie in two layers, so the title is centred on the full width
// whether or not the button shows. The page widget stays for the life of the view and only its
// content changes. showTop comes last, as it uses all three.
CreditsView::CreditsView()
    : m_title(new Text({}, TextStyle::headline, Color::primary, {.alignment = Qt::AlignHCenter, .isHeading = true}))
    , m_back(new Button(tr("Back"), {.style = ButtonStyle::plain, .icon = Icon("chevron.left")}, [this] { back(); }))
    , m_page(new QWidget)
{
    setObjectName("DovanCreditsView");
    m_back->setObjectName("DovanCreditsBack");
    const auto both = Qt::Horizontal | Qt::Vertical;
    // clang-format off
    Column{0, {
        Layers{{m_title, Row{0, {m_back, Stretch{}}}.expanding()}}.padding(tokens.spacing.medium),
        new Divider,
        expanding(m_page, both),
    }}.expanding(both).attachTo(this);
    // clang-format on
    showTop();
}

QString CreditsView::title() const
{
    if (m_path.empty())
        return tr("Credits");
    return std::visit(Overloaded{[](const License& license) { return license.title; },
                                 [](const Acknowledgments&) { return tr("Acknowledgments"); },
                                 [](const FontLicenses&) { return tr("Typography"); }},
                      m_path.back());
}

void CreditsView::push(Destination destination)
{
    // The focus is read before showTop replaces the page. If it lies outside the page, an empty
    // name is stored all the same, so that both lists keep the same length.
    const QWidget* focused = focusWidget();
    m_openedBy.append(focused && m_page->isAncestorOf(focused) ? focused->accessibleName() : QString());
    m_path.push_back(std::move(destination));
    showTop();
}

void CreditsView::back()
{
    if (m_path.empty())
        return;
    m_path.pop_back();
    const QString openedBy = m_openedBy.takeLast();
    // Asked before the rebuild, which takes away the row or text that may hold the focus. If the
    // focus was elsewhere, it is left there.
    const bool hadFocus = isAncestorOf(focusWidget());
    showTop();
    if (!hadFocus)
        return;
    const QList<QAbstractButton*> rows = m_page->findChildren<QAbstractButton*>();
    // The rows are new widgets, so the opener can only be found by its name. After Acknowledgments
    // and then a package "abc", going back removes the licence and "abc" and focuses the row "abc"
    // in the new list. If two rows share a name, the first gets the focus; if none matches, the
    // first row of the page does.
    const auto opener = std::ranges::find_if(
        rows, [&](const QAbstractButton* row) { return !openedBy.isEmpty() && row->accessibleName() == openedBy; });
    if (opener != rows.end())
        (*opener)->setFocus(Qt::OtherFocusReason);
    else if (!rows.isEmpty())
        rows.first()->setFocus(Qt::OtherFocusReason);
}

void CreditsView::keyPressEvent(QKeyEvent* event)
{
    // On the top page the key goes on to QWidget, so that a parent can still act on it, for
    // example to close a window.
    if (!m_path.empty() && event->matches(QKeySequence::Cancel))
        back();
    else
        QWidget::keyPressEvent(event);
}

void CreditsView::showTop()
{
    // Everything here is read from the path, so the path has to be changed before this method is
    // called.
    m_title->setText(title());
    m_back->setVisible(!m_path.empty());
    QWidget* page = m_path.empty()
        ? scrolled(Column{
            0, {new DovanCreditsSettingsView([this] { push(Acknowledgments{}); }, [this] { push(FontLicenses{}); })}})
        : makePage(m_path.back());
    const auto both = Qt::Horizontal | Qt::Vertical;
    // Each visit builds its page anew, so the acknowledgements read their file again.
    Column{0, {expanding(page, both)}}.expanding(both).attachTo(m_page);
    // A licence opens with the keys in its text, where they read it.
    if (qobject_cast<ReadingText*>(page))
        page->setFocus(Qt::OtherFocusReason);
}

QWidget* CreditsView::makePage(const Destination& destination)
{
    // The reading text is returned as it is, without a scroll view around it, because showTop
    // recognises a licence page by this type and then gives it the focus.
    return std::visit(Overloaded{[](const License& license) -> QWidget* {
                                     // Read line by line and paragraph by paragraph, as in a text viewer: as one
                                     // label, a screen reader would read all of it at once.
                                     auto* text = new ReadingText(license.text, license.title);
                                     text->setObjectName("DovanCreditsLicenseText");
                                     return text;
                                 },
                                 [this](const Acknowledgments&) { return makeAcknowledgments(); },
                                 [this](const FontLicenses&) { return makeFontLicenses(); }},
                      destination);
}

QWidget* CreditsView::makeAcknowledgments()
{
    auto* section = new GroupedSection(
        new Text(tr("Acknowledgments"), TextStyle::caption, Color::secondary, {.isHeading = true}), {}, nullptr);
    for (const PackageRecord& package : readPackageList(packageListPath())) {
        // The package is copied into the callback, because the list lives only as long as the
        // loop. A package without a licence still gets a row, but a disabled one.
        auto* row = makeListRow({decorative(new Text(package.name))}, package.name, package.license.has_value(),
                                [this, package] {
                                    if (package.license)
                                        push(License{package.name, *package.license});
                                });
        row->setObjectName("DovanCreditsPackage");
        section->addUnpaddedRow(row);
    }
    return scrolled(Column{0, {section, Stretch{}}}.padding(tokens.spacing.extraLarge));
}

QWidget* CreditsView::makeFontLicenses()
{
    auto* section = new GroupedSection(
        new Text(tr("Typography"), TextStyle::caption, Color::secondary, {.isHeading = true}), {}, nullptr);
    for (const AppTypographyLicense& license : AppTypographyLicense::all()) {
        // An empty address disables the row. The file itself is read only when the row is pressed;
        // if it cannot be opened or is not valid UTF-8, nothing is pushed and the list stays.
        const QUrl file = license.licenseURL();
        // clang-format off
        const Items label{Column{tokens.spacing.hairline, {
            decorative(new Text(license.fontName)),
            decorative(new Text(license.licenseName, TextStyle::caption, Color::secondary)),
        }}};
        // clang-format on
        section->addUnpaddedRow(makeListRow(label, license.fontName, !file.isEmpty(), [this, license, file] {
            if (const auto text = readUtf8(file.toLocalFile()))
                push(License{license.fontName, *text});
        }));
    }
    return scrolled(Column{0, {section, Stretch{}}}.padding(tokens.spacing.extraLarge));
}

} // namespace dovan
