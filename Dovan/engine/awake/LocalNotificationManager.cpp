/*
 * Words the notifications and passes them to the notifier. State and lid notices get a new
 * identifier each time, while the update and settings notices have fixed ones, which is how the
 * update notice can be withdrawn later. Apart from the beep of the lid warning, the effect of each
 * call is one post or withdrawal.
 */
#include "Dovan/engine/awake/LocalNotificationManager.h"

#include <QDir>
#include <QUuid>

namespace dovan {
namespace {

QString freshIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

// Intervals below one second count as indefinite, so spelledOut gets at least one second from
// here.
void LocalNotificationManager::postStateChangedNotification(bool isActive, std::chrono::seconds interval)
{
    if (!isActive)
        postState(tr("Dovan is now inactive."));
    else if (interval.count() < 1)
        postState(tr("Dovan is now active indefinitely."));
    else
        postState(tr("Dovan is now active for %1.").arg(spelledOut(interval)));
}

QString LocalNotificationManager::holdRefusedText(platform::HoldKind kind)
{
    switch (kind) {
    case platform::HoldKind::idleSleep:
        return tr("Dovan cannot prevent sleep: no power service granted it. It will as soon as one does.");
    case platform::HoldKind::displaySleep:
        return tr("Dovan is preventing sleep, but no service lets it keep the display on.");
    case platform::HoldKind::lidSwitch:
        return tr("Dovan is preventing sleep, but not when the lid is closed: the system refused that.");
    }
    // Reached only by a value outside the enumerators; the switch has no default case.
    return {};
}

void LocalNotificationManager::postClosedLidSleepWarning(bool includeNotification)
{
    m_notifier.beep();
    if (!includeNotification)
        return;
    m_notifier.post(
        {"dovan.closedLidSleepWarning." + freshIdentifier(), tr("Closed-Lid Sleep Warning"),
         tr("Dovan can no longer prevent this computer from sleeping with its lid closed. Open the lid or keep "
            "an external display and external power connected.")});
}

void LocalNotificationManager::postUpdateAvailableNotification()
{
    // Posting and withdrawing must use the same identifier, or the notice could not be found
    // again.
    m_notifier.post({.identifier = updateAvailableNotificationIdentifier,
                     .title = tr("Updates"),
                     .body = tr("Check for and install the latest Dovan version."),
                     .isActionable = true});
}

// An empty keptAs means that no copy was made. A path inside the home directory is shortened, as
// from /home/user/.config/x to ~/.config/x; the slash in the comparison keeps /home/user2 from
// matching /home/user.
void LocalNotificationManager::postUnreadableSettingsNotification(const QString& keptAs)
{
    const QString body = keptAs.isEmpty()
        ? tr("Some settings could not be read and are back to their defaults. Dovan leaves the file as it is, so "
             "changes are kept only until it quits.")
        : tr("Some settings could not be read and are back to their defaults. The file as it was is kept as %1.")
              .arg(keptAs.startsWith(QDir::homePath() + '/') ? '~' + keptAs.mid(QDir::homePath().size()) : keptAs);
    m_notifier.post({"dovan.unreadableSettings", tr("Settings"), body});
}

void LocalNotificationManager::removeUpdateAvailableNotification()
{
    m_notifier.withdraw(updateAvailableNotificationIdentifier);
}

// Leaves out parts that are zero: 5400 seconds give "1 hour, 30 minutes". Zero seconds would give
// an empty text.
QString LocalNotificationManager::spelledOut(std::chrono::seconds duration)
{
    QStringList parts;
    const auto add = [&parts](qint64 count, const QString& one, const QString& many) {
        if (count > 0)
            parts.append(count == 1 ? one : many.arg(count));
    };
    // Hours do not wrap into days, so 90000 seconds read as "25 hours".
    const std::chrono::hh_mm_ss time(duration);
    add(time.hours().count(), tr("1 hour"), tr("%1 hours"));
    add(time.minutes().count(), tr("1 minute"), tr("%1 minutes"));
    add(time.seconds().count(), tr("1 second"), tr("%1 seconds"));
    return parts.join(tr(", "));
}

void LocalNotificationManager::postState(const QString& body)
{
    m_notifier.post({freshIdentifier(), "Dovan", body});
}

} // namespace dovan
