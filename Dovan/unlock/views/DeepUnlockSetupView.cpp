#include "Dovan/unlock/views/DeepUnlockSetupView.h"

#include "Platform/events/Abandoned.h"
#include "Quillox/foundation/presentation/Sheet.h"

using namespace quillox;

namespace dovan {
namespace {

constexpr std::chrono::seconds permissionWatchInterval{1};
constexpr const auto& tokens = QuilloxDesignTokens::standard;

/// No setting grants typing here: only an X11 session with XTest does, so the sheet says which is missing instead of
/// offering a button.
QWidget* makePermissionRequest(platform::UserInput::AccessLack lack)
{
    const QString reason = lack == platform::UserInput::AccessLack::waylandSession
        ? DeepUnlockSetupView::tr("Deep Unlock needs an X11 session, because Wayland lets no program type on the lock "
                                  "screen. You can choose one on the login screen.")
        : DeepUnlockSetupView::tr("Deep Unlock needs the XTest extension of the X server to type on the lock screen, "
                                  "and this X server has none.");
    return new Label(reason, "info.circle", TextStyle::callout);
}

} // namespace

DeepUnlockSetupView::DeepUnlockSetupView(DeepUnlockService& service)
    : m_service(service)
    , m_permissionRequest(makePermissionRequest(service.services().input.accessLack()))
    , m_password(new TextField(tr("Login password")))
    , m_errorMessage(new Text({}, TextStyle::footnote, Color::red))
    , m_progress(new Spinner)
    , m_cancel(new Button(tr("Cancel"), {}, [this] { dismissContaining(this); }))
    , m_enable(new Button(tr("Enable Deep Unlock"), {.style = ButtonStyle::prominent}, [this] { submit(); }))
{
    setWindowTitle(tr("Deep Unlock"));
    setFixedWidth(tokens.size.macInfoMinimumWidth);
    m_password->setEchoMode(QLineEdit::Password);
    m_errorMessage->hide();
    layOut();

    connect(m_password, &QLineEdit::textChanged, this, &DeepUnlockSetupView::showState);
    m_permissionWatch = service.services().clock.every(permissionWatchInterval, [this] { showState(); });
    showState();
}

DeepUnlockSetupView::~DeepUnlockSetupView()
{
    m_password->disconnect(this);
    takePassword();
}

QString DeepUnlockSetupView::summary()
{
    return tr("Unlock this computer from an approved Dovan companion. Your password stays on this computer.");
}

void DeepUnlockSetupView::showEvent(QShowEvent*)
{
    m_password->setFocus();
}

QString DeepUnlockSetupView::failureText(DeepUnlockService::Failure failure)
{
    using enum DeepUnlockService::Failure;
    switch (failure) {
    case invalidPassword: return tr("Check your login password and try again.");
    case keyringUnavailable:
        return tr("Dovan could not reach the keyring, which keeps the password and the pairings. Check that a keyring "
                  "service runs and is unlocked, then try again.");
    case noApprover:
        return tr("No companion is paired and no WebDAV account is signed in, so no device could unlock. Pair a "
                  "companion first, then try again.");
    case overtaken:
        return tr("The screen locked or unlocked, the session or account changed, or Deep Unlock was turned off while "
                  "the password was being saved. Try again.");
    }
    return {};
}

void DeepUnlockSetupView::layOut()
{
    auto* title = new Label(windowTitle(), "lock.open", TextStyle::title2.semibold());
    setAccessibility(title->textView(), {.role = QAccessible::Heading});
    const auto note = [](const QString& text) { return new Text(text, TextStyle::callout, Color::secondary); };
    // clang-format off
    Column{tokens.spacing.large, {
        title,
        new Text(summary()),
        note(tr("Dovan enters your saved password on the lock screen. "
                "It cannot unlock an encrypted disk after a restart.")),
        note(tr("Unlock through your WebDAV account or an approved Nearby companion. "
                "Existing pairings stay paired until you explicitly unpair them.")),
        m_permissionRequest,
        m_password,
        m_errorMessage,
        Row{tokens.spacing.small, {m_progress, Stretch{}, m_cancel, m_enable}},
    }}.padding(tokens.spacing.extraLarge).attachTo(this);
    // clang-format on
}

QCoro::Task<> DeepUnlockSetupView::submit()
{
    setSaving(true);
    auto setUp = platform::whileAlive(this, m_service.enable(takePassword()));
    const auto failure = co_await setUp;
    setSaving(false);
    if (!failure) {
        dismissContaining(this);
        co_return;
    }
    m_errorMessage->setTextOrHide(failureText(*failure));
    m_password->setFocus();
    // After the field, which takes the focus back, so that the reason is the last thing heard before typing again.
    announce(this, m_errorMessage->text());
}

platform::SecretBytes DeepUnlockSetupView::takePassword()
{
    QString text = m_password->text();
    // Unlike clear(), this also ends the undo history. It leaves `text` as the only owner of the field's buffer.
    m_password->setText({});
    auto password = platform::SecretBytes::fromText(text);
    text.fill(QChar::Null);
    return password;
}

void DeepUnlockSetupView::setSaving(bool isSaving)
{
    m_isSaving = isSaving;
    if (auto* sheet = qobject_cast<Sheet*>(window()))
        sheet->setAllowsInteractiveDismissal(!isSaving);
    showState();
}

void DeepUnlockSetupView::showState()
{
    const bool isGranted = m_service.services().input.isAccessGranted();
    m_permissionRequest->setVisible(!isGranted);
    m_progress->setVisible(m_isSaving);
    m_password->setEnabled(!m_isSaving);
    m_cancel->setEnabled(!m_isSaving);
    m_enable->setEnabled(!m_isSaving && isGranted && !m_password->text().isEmpty());
}

} // namespace dovan
