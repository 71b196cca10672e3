// Seals whole records, so that the server can neither read one, nor change it, nor pass it off as another.
#pragma once

#include "Platform/cloud/CloudRecord.h"

namespace platform {

class RecordSeal {
public:
    /// Loads the cipher.
    static bool isAvailable();

    RecordSeal(QByteArray key, QString container);

    /// Throws CloudError.
    QByteArray seal(const CloudRecord& record) const;
    /// A record without fields when the bytes were not sealed with this key, for this container and name.
    CloudRecord open(const QString& recordName, const QByteArray& sealed) const;

private:
    QByteArray contextOf(const QString& recordName) const;

    QByteArray m_key;
    QString m_container;
};

} // namespace platform
