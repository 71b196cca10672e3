// The model behind a choice of alternate application icons.
#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace quillox {

/// The platform's name of an alternate icon; nothing stands for the primary icon.
using AlternateIconName = std::optional<QString>;

struct AppIconOption {
    QString id;
    AlternateIconName alternateIconName;
    QString title;
    std::optional<QString> subtitle;
    /// Who made the artwork.
    std::optional<QString> credit;
    std::optional<int> year;
    QString previewAssetName;

    bool operator==(const AppIconOption&) const = default;
};

/// The host's way of reading and changing its icon.
struct AppIconClient {
    std::function<bool()> supportsAlternateIcons;
    std::function<AlternateIconName()> alternateIconName;
    /// False when the change failed.
    std::function<QCoro::Task<bool>(AlternateIconName)> setAlternateIconName;
};

class AppIconController : public QObject {
    Q_OBJECT

public:
    AppIconController(QList<AppIconOption> options, AppIconClient client, QString primaryOptionID);

    const QList<AppIconOption>& options() const { return m_options; }
    QString primaryOptionID() const { return m_primaryOptionID; }
    AlternateIconName selectedIconName() const { return m_selectedIconName; }
    /// The option whose change is in flight.
    std::optional<QString> pendingOptionID() const { return m_pendingOptionID; }
    bool supportsAlternateIcons() const { return m_supportsAlternateIcons; }
    /// From a failed change until the next one starts.
    bool showsError() const { return m_showsError; }

    /// Reads the client again, unless a change is in flight: the old selection must not flicker back.
    void refresh();
    /// Whether the client reports that icon afterwards.
    QCoro::Task<bool> applyIcon(AlternateIconName name, QString optionID);

signals:
    void changed();

private:
    QList<AppIconOption> m_options;
    AppIconClient m_client;
    QString m_primaryOptionID;
    AlternateIconName m_selectedIconName;
    std::optional<QString> m_pendingOptionID;
    bool m_supportsAlternateIcons = false;
    bool m_showsError = false;
};

} // namespace quillox
