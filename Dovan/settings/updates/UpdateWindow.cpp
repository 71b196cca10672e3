#include "Dovan/settings/updates/UpdateWindow.h"

#include "Platform/resources/Resources.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"

#include <QDesktopServices>
#include <QKeyEvent>

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;
constexpr int windowWidth = 460;
constexpr int notesLineLimit = 8;

QWidget* makeNotes(const QString& notes)
{
    if (notes.isEmpty())
        return nullptr;
    // Long notes end in an ellipsis: the release page has them whole.
    return new Card(
        Column{0, {new Text(notes, TextStyle::callout, Color::primary, {.lineLimit = notesLineLimit})}}.padding(
            tokens.spacing.medium));
}

} // namespace

UpdateWindow::UpdateWindow(const UpdateChecker& checker)
    : m_runningVersion(checker.runningVersion())
{
    setWindowTitle(tr("Software Update"));
    setObjectName("DovanUpdateWindow");
    connect(&checker, &UpdateChecker::checkStarted, this, &UpdateWindow::showProgress);
    connect(&checker, &UpdateChecker::checkFinished, this, &UpdateWindow::showResult);
    showProgress();
}

void UpdateWindow::showProgress()
{
    auto* message = new Text(tr("Asking the update server."), TextStyle::callout, Color::secondary);
    layOut(tr("Checking for updates…"), {Row{tokens.spacing.small, {new Spinner, message}}},
           {makeClosingButton(tr("Cancel"), false)});
}

void UpdateWindow::showResult(const UpdateCheckResult& result)
{
    using enum UpdateCheckResult::Kind;
    switch (result.kind) {
    case updateAvailable: return showUpdate(result);
    case upToDate:
        return showMessage(tr("Dovan is up to date"), tr("Version %1 is the latest one.").arg(m_runningVersion));
    case failed: return showMessage(tr("The check for updates failed"), result.failure);
    case noFeed:
        return showMessage(tr("This build has no update feed"),
                           tr("You have Dovan %1. Look for updates where you got it, such as your package manager.")
                               .arg(m_runningVersion));
    }
}

bool UpdateWindow::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        fitToContent();
    return handled;
}

void UpdateWindow::keyPressEvent(QKeyEvent* event)
{
    // A dialog would only hide itself, and so never be freed.
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QDialog::keyPressEvent(event);
}

void UpdateWindow::showUpdate(const UpdateCheckResult& update)
{
    const QString message =
        tr("You have version %1. The new one is at %2.").arg(m_runningVersion, update.page.host(QUrl::FullyEncoded));
    layOut(
        tr("Dovan %1 is available").arg(update.version),
        {new Text(message, TextStyle::callout, Color::secondary), makeNotes(update.notes)},
        {makeClosingButton(tr("Not Now"), false),
         makeClosingButton(tr("Open Release Page"), true, [page = update.page] { QDesktopServices::openUrl(page); })});
}

void UpdateWindow::showMessage(const QString& title, const QString& message)
{
    layOut(title, {new Text(message, TextStyle::callout, Color::secondary)}, {makeClosingButton(tr("OK"), true)});
}

void UpdateWindow::layOut(const QString& title, Items details, const Items& buttons)
{
    details.insert(details.begin(), new Text(title, TextStyle::title3.semibold(), Color::primary, {.isHeading = true}));
    // clang-format off
    Column{tokens.spacing.large, {
        Row{tokens.spacing.large, {
            decorative(new IconView(Icon::file(platform::resourcePath("dovan.svg")), tokens.size.appIcon)),
            Column{tokens.spacing.small, details}.padding(0, tokens.spacing.tight).expanding(),
        }}.aligned(Align::top),
        Row{0, {Stretch{}, Row{tokens.spacing.small, buttons}}},
    }}.padding(tokens.spacing.extraLarge).attachTo(this)->setSizeConstraint(QLayout::SetNoConstraint);
    // clang-format on
    if (!isVisible())
        fitToContent();
}

QWidget* UpdateWindow::makeClosingButton(const QString& title, bool isDefault, std::function<void()> action)
{
    auto* button =
        new Button(title, {.style = isDefault ? ButtonStyle::prominent : ButtonStyle::bordered}, std::move(action));
    button->setDefault(isDefault);
    connect(button, &Button::clicked, this, &UpdateWindow::close);
    return button;
}

void UpdateWindow::fitToContent()
{
    // The size fixed for the last state must not bound the next one, which may need more room.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize size = fittingSize(this, windowWidth);
    setFixedSize(size);
    // An entrance under way would bring the window back to the size that it began with.
    if (const auto target = AppWindowPresenter::entranceTargetFrame(this))
        AppWindowPresenter::retargetEntrance(this, QRect(target->topLeft(), size));
}

} // namespace dovan
