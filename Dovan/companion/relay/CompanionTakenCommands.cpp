/*
 * Keeps the IDs of taken commands as one preferences value, which holds the mailbox's name and a
 * list of IDs with the times they were taken. No copy is held in memory: contains() and remember()
 * both read the value anew through load(), which leaves out what is past the bounds. remember()
 * and trim() write the whole value back through store().
 */
#include "Dovan/companion/relay/CompanionTakenCommands.h"

namespace dovan {
namespace {

constexpr auto mailboxKey = "mailbox";
constexpr auto commandsKey = "commands";
constexpr auto idKey = "id";
constexpr auto takenAtKey = "takenAt";

} // namespace

CompanionTakenCommands::CompanionTakenCommands(platform::PreferenceStore& defaults, platform::Clock& clock,
                                               QString mailboxName)
    : m_defaults(defaults)
    , m_clock(clock)
    , m_mailboxName(std::move(mailboxName))
{
}

void CompanionTakenCommands::trim(platform::PreferenceStore& defaults, platform::Clock& clock)
{
    const QVariantMap stored = defaults.value(companionTakenCommandsKey).toMap();
    const QList<Taken> taken = takenIn(stored, clock.now());
    // Entries are only ever left out, so an equal count means that nothing changed and no write is
    // needed.
    if (taken.size() != stored.value(commandsKey).toList().size())
        store(defaults, stored.value(mailboxKey).toString(), taken);
}

QList<CompanionTakenCommands::Taken> CompanionTakenCommands::takenIn(const QVariantMap& stored, const QDateTime& now)
{
    const QDateTime oldest = now.addSecs(-std::chrono::seconds(age).count());
    QList<Taken> taken;
    for (const QVariant& entry : stored.value(commandsKey).toList()) {
        const QVariantMap fields = entry.toMap();
        const QUuid requestID(fields.value(idKey).toString());
        const QDateTime takenAt = fields.value(takenAtKey).toDateTime();
        // A clock set back keeps an entry rather than dropping it early.
        if (!requestID.isNull() && takenAt.isValid() && takenAt >= oldest)
            taken << Taken{requestID, takenAt};
    }
    // The list runs from oldest to newest, so the surplus goes from the front: of 260 entries, the
    // first 4.
    if (taken.size() > limit)
        taken.remove(0, taken.size() - limit);
    return taken;
}

bool CompanionTakenCommands::store(platform::PreferenceStore& defaults, const QString& mailboxName,
                                   const QList<Taken>& taken)
{
    QVariantList commands;
    for (const auto& [id, takenAt] : taken)
        commands << QVariantMap{{idKey, id.toString(QUuid::WithoutBraces)}, {takenAtKey, takenAt}};
    return defaults.set(companionTakenCommandsKey, QVariantMap{{mailboxKey, mailboxName}, {commandsKey, commands}});
}

QList<CompanionTakenCommands::Taken> CompanionTakenCommands::load() const
{
    const QVariantMap stored = m_defaults.value(companionTakenCommandsKey).toMap();
    // A record of another mailbox counts as empty, and the next remember() overwrites it.
    return stored.value(mailboxKey).toString() == m_mailboxName ? takenIn(stored, m_clock.now()) : QList<Taken>();
}

bool CompanionTakenCommands::contains(const QUuid& requestID) const
{
    return std::ranges::any_of(load(), [&](const Taken& taken) { return taken.requestID == requestID; });
}

bool CompanionTakenCommands::remember(const QUuid& requestID)
{
    QList<Taken> taken = load();
    // An ID that is already there moves to the end with a new time, which keeps the list free of
    // duplicates and in order.
    taken.removeIf([&](const Taken& each) { return each.requestID == requestID; });
    taken << Taken{requestID, m_clock.now()};
    // load() returns at most 256 entries, so the one just added can make 257, and the oldest then
    // goes.
    if (taken.size() > limit)
        taken.remove(0, taken.size() - limit);
    return store(m_defaults, m_mailboxName, taken);
}

} // namespace dovan
