/*
 * Rates the machine's heat by comparing each readable zone's temperature with that zone's own trip
 * points and keeping the worst result. A generic netlink socket, joined to the kernel's thermal
 * event group, wakes the event loop; the wake-up empties the socket and calls refresh(), which
 * reads the zones again and signals only a changed state. The events carry no state of their own
 * here, so the files under the zones folder remain the single source. Where the group cannot be
 * joined, state() and refresh() still work when called.
 */
#include "Platform/machine/ThermalMonitor.h"

#include "Platform/machine/KernelFiles.h"

#include <QDir>
#include <QSocketNotifier>
#include <QtEndian>

#include <linux/genetlink.h>
#include <linux/thermal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

/// The kernel counts in thousandths of a degree.
constexpr qint64 degree = 1000;

// Judges by the headroom left below one trip point. With a critical limit of 100000, a reading of
// 85000 leaves 15000 and gives fair, 92000 leaves 8000 and gives serious, 96000 leaves 4000 and
// gives critical. A type not named here counts as nominal.
ThermalState stateAgainstTrip(qint64 temperature, const QByteArray& type, qint64 limit)
{
    const qint64 headroom = limit - temperature;
    if (type == "hot")
        return headroom <= 0 ? ThermalState::critical : ThermalState::nominal;
    if (type == "passive" && headroom <= 10 * degree)
        return headroom <= 0 ? ThermalState::serious : ThermalState::fair;
    // Many zones name only the temperature at which the machine shuts down.
    if (type == "critical" && headroom <= 20 * degree) {
        if (headroom <= 5 * degree)
            return ThermalState::critical;
        return headroom <= 10 * degree ? ThermalState::serious : ThermalState::fair;
    }
    return ThermalState::nominal;
}

ThermalState zoneState(const QString& zone)
{
    auto state = ThermalState::nominal;
    const auto temperature = readKernelNumber(zone + "/temp");
    // A zone whose temperature cannot be read gets no pass and stays nominal. The first number
    // without a readable limit ends the scan, so trip points after a gap are not seen.
    for (int index = 0; temperature; ++index) {
        const QString trip = zone + "/trip_point_" + QString::number(index);
        const auto limit = readKernelNumber(trip + "_temp");
        if (!limit)
            break;
        // Unused trip points hold zero or less.
        if (*limit > 0)
            state = std::max(state, stateAgainstTrip(*temperature, readKernelText(trip + "_type"), *limit));
    }
    return state;
}

/// A run of netlink attributes, by type.
QMap<int, QByteArray> attributesIn(QByteArray bytes)
{
    QMap<int, QByteArray> attributes;
    while (bytes.size() >= NLA_HDRLEN) {
        const auto header = qFromUnaligned<nlattr>(bytes.constData());
        // A length of zero would not advance the walk and would loop for ever, so anything shorter
        // than a header ends it.
        if (header.nla_len < NLA_HDRLEN)
            break;
        // The mask strips the flag bits, so nested attributes are found under their plain type. A
        // length of 10 means 6 bytes of payload, and the next attribute begins at 12.
        attributes[header.nla_type & NLA_TYPE_MASK] = bytes.mid(NLA_HDRLEN, header.nla_len - NLA_HDRLEN);
        bytes = bytes.mid(NLA_ALIGN(header.nla_len));
    }
    return attributes;
}

/// Asks the kernel for the number of the netlink group in which it announces thermal events.
std::optional<quint32> thermalEventGroup(int socket)
{
    constexpr char family[] = THERMAL_GENL_FAMILY_NAME;
    const struct Request {
        nlmsghdr header{sizeof(Request), GENL_ID_CTRL, NLM_F_REQUEST};
        genlmsghdr command{CTRL_CMD_GETFAMILY, 1};
        nlattr attribute{NLA_HDRLEN + sizeof family, CTRL_ATTR_FAMILY_NAME};
        // Padded to the netlink alignment, while the attribute's own length counts the name and
        // its terminating zero but not the padding.
        char name[NLA_ALIGN(sizeof family)] = THERMAL_GENL_FAMILY_NAME;
    } request;
    if (send(socket, &request, sizeof request, 0) < 0)
        return std::nullopt;

    QByteArray reply(4096, 0);
    // The socket does not block, so the answer must be queued by the time send() returns. A failed
    // read leaves the reply empty, which ends as no group.
    reply.resize(std::max<ssize_t>(0, recv(socket, reply.data(), reply.size(), 0)));
    if (reply.size() < NLMSG_HDRLEN || qFromUnaligned<nlmsghdr>(reply.constData()).nlmsg_type != GENL_ID_CTRL)
        return std::nullopt;

    const auto description = attributesIn(reply.mid(NLMSG_HDRLEN + GENL_HDRLEN));
    for (const QByteArray& entry : attributesIn(description[CTRL_ATTR_MCAST_GROUPS])) {
        const auto group = attributesIn(entry);
        const QByteArray number = group[CTRL_ATTR_MCAST_GRP_ID];
        // The name arrives with its terminating zero, so it is compared by its beginning rather
        // than as a whole.
        if (group[CTRL_ATTR_MCAST_GRP_NAME].startsWith(THERMAL_GENL_EVENT_GROUP_NAME) && number.size() == 4)
            return qFromUnaligned<quint32>(number.constData());
    }
    return std::nullopt;
}

} // namespace

/// Silent on a kernel that has no thermal events.
class ThermalMonitor::KernelEvents {
public:
    explicit KernelEvents(ThermalMonitor& monitor)
        : m_socket(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_GENERIC))
    {
        // A socket that could not be opened is -1; sending on it fails, so that case ends here
        // too, without a notifier.
        const auto group = thermalEventGroup(m_socket);
        if (!group || setsockopt(m_socket, SOL_NETLINK, NETLINK_ADD_MEMBERSHIP, &*group, sizeof *group) != 0)
            return;
        m_notifier.emplace(m_socket, QSocketNotifier::Read);
        connect(&*m_notifier, &QSocketNotifier::activated, &monitor, [this, &monitor] {
            // What an event says does not matter, since the zones are read again.
            while (recv(m_socket, nullptr, 0, MSG_TRUNC) > 0) {
            }
            monitor.refresh();
        });
    }

    ~KernelEvents()
    {
        // The notifier must go before the descriptor it watches is closed.
        m_notifier.reset();
        if (m_socket >= 0)
            close(m_socket);
    }

private:
    int m_socket;
    std::optional<QSocketNotifier> m_notifier;
};

// The order of the members matters: state() reads the folder, and the events come last because
// their handler uses both others.
ThermalMonitor::ThermalMonitor(QString zonesFolder, QObject* parent)
    : QObject(parent)
    , m_zonesFolder(std::move(zonesFolder))
    , m_lastState(state())
    , m_events(std::make_unique<KernelEvents>(*this))
{
}

ThermalMonitor::~ThermalMonitor() = default;

ThermalState ThermalMonitor::state() const
{
    auto hottest = ThermalState::nominal;
    const QDir folder(m_zonesFolder);
    for (const QString& zone : folder.entryList({"thermal_zone*"}, QDir::Dirs))
        hottest = std::max(hottest, zoneState(folder.filePath(zone)));
    return hottest;
}

void ThermalMonitor::refresh()
{
    // The new state is stored before the signal goes out, so a receiver that calls refresh()
    // itself is not told the same change twice.
    if (const auto now = state(); std::exchange(m_lastState, now) != now)
        emit changed(now);
}

} // namespace platform
