#include "Dovan/companion/views/CompanionPairingAlert.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/controls/Button.h"
#include "Quillox/foundation/controls/IconView.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/layout/Layout.h"

#include <QApplication>
#include <QKeyEvent>

using namespace quillox;

namespace dovan {
namespace {

constexpr const auto& tokens = QuilloxDesignTokens::standard;
constexpr int alertWidth = 380;

} // namespace

CompanionPairingAlert::CompanionPairingAlert(const CompanionPairingQuestion& question)
{
    setWindowTitle(tr("Pairing Request"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(alertWidth);
    // An alert, which a screen reader reads out whole as it opens: what is asked, and of whom.
    setAccessibility(this, {.role = QAccessible::AlertMessage});

    auto* allow = new Button(tr("Allow"), {}, [this] { finish(true); });
    auto* deny = new Button(tr("Deny"), {.style = ButtonStyle::prominent}, [this] { finish(false); });
    allow->setAccessibleName(tr("Allow pairing"));
    deny->setAccessibleName(tr("Deny pairing"));
    allow->setAutoDefault(false);
    deny->setAutoDefault(false);

    auto* icon = new IconView(Icon("iphone"), tokens.size.settingsIconTile);
    // The question is the alert's first text rather than a heading: a screen reader reads an alert's texts as it
    // opens, and would pass over a heading.
    auto* title = new Text(tr("Allow Dovan for iOS Pairing?"), TextStyle::headline, Color::primary);
    auto* details = new Text(informativeText(question), TextStyle::callout, Color::secondary);
    details->setWordWrap(true);
    details->setTextInteractionFlags(Qt::NoTextInteraction);

    Column{tokens.spacing.medium,
           {Row{tokens.spacing.medium, {icon, Column{tokens.spacing.small, {title, details}}.expanding()}}.aligned(
                Align::top),
            Row{tokens.spacing.small, {Stretch{}, allow, deny}}}}
        .padding(tokens.spacing.extraLarge)
        .attachTo(this)
        // As tall as its text, which a font change may make taller: an alert is never resized by hand.
        ->setSizeConstraint(QLayout::SetFixedSize);
    deny->setFocus();
}

QString CompanionPairingAlert::informativeText(const CompanionPairingQuestion& question)
{
    return tr("Verify this pairing code on your iPhone:") + "\n\n" + question.pairingCode + "\n\n" + tr("Device: ")
        + question.deviceName + '\n' + tr("Peer ID: ") + question.peerName;
}

void CompanionPairingAlert::keyPressEvent(QKeyEvent* event)
{
    // Return and Escape both deny: a key pressed for another window must not let a stranger in.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        finish(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

void CompanionPairingAlert::closeEvent(QCloseEvent* event)
{
    finish(false);
    QWidget::closeEvent(event);
}

void CompanionPairingAlert::finish(bool isAllowed)
{
    if (std::exchange(m_isAnswered, true))
        return;
    emit answered(isAllowed);
    close();
}

CompanionPairingAlertPrompt::~CompanionPairingAlertPrompt()
{
    withdraw();
}

QCoro::Task<bool> CompanionPairingAlertPrompt::ask(CompanionPairingQuestion question)
{
    withdraw();
    const platform::Completion<bool> answer;
    m_alert = new CompanionPairingAlert(question);
    QObject::connect(m_alert, &CompanionPairingAlert::answered, m_alert,
                     [answer](bool isAllowed) { answer.finish(isAllowed); });
    QObject::connect(m_alert, &QObject::destroyed, [answer] { answer.finish(false); });
    m_alert->show();
    m_alert->raise();
    m_alert->activateWindow();
    co_return co_await answer;
}

void CompanionPairingAlertPrompt::withdraw()
{
    if (m_alert)
        m_alert->close();
}

} // namespace dovan
