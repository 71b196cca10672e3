// One record of the user's private cloud store, and the version of it that was read.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace platform {

struct CloudRecord {
    /// The store's own note of what the server held. Pass it back unchanged.
    struct ChangeTag {
        /// Empty until the server has given one that is fit for a conditional save.
        QByteArray strongETag;
        QByteArray bodyDigest;
    };

    QString name;
    /// None in a record that failed to open. Saving it then replaces what could not be read.
    QJsonObject fields;
    /// Absent in a record that was never saved.
    std::optional<ChangeTag> changeTag;
    QString type;
};

} // namespace platform
