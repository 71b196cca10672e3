// Named announcements between parts of the program that do not know each other. Main thread only.
#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace platform {

class NotificationCenter : public QObject {
    Q_OBJECT

public:
    static NotificationCenter& shared();

    /// Observers have run by the time this returns.
    void post(const QString& name, const QVariant& value = {});

    /// Calls `handler` for every notification of that name, for as long as `owner` lives.
    QMetaObject::Connection observe(const QString& name, const QObject* owner,
                                    std::function<void(const QVariant&)> handler);

signals:
    void posted(const QString& name, const QVariant& value);
};

} // namespace platform
