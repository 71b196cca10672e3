/*
 * Sends every notification through one signal, and each observer's connection filters it by name.
 */
#include "Platform/events/NotificationCenter.h"

namespace platform {

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString& name, const QVariant& value)
{
    emit posted(name, value);
}

QMetaObject::Connection NotificationCenter::observe(const QString& name, const QObject* owner,
                                                    std::function<void(const QVariant&)> handler)
{
    // The owner is the connection's context object: Qt disconnects when it is destroyed, so a
    // handler that captures it isn't called afterwards.
    return connect(this, &NotificationCenter::posted, owner,
                   [name, handler = std::move(handler)](const QString& postedName, const QVariant& value) {
                       if (postedName == name)
                           handler(value);
                   });
}

} // namespace platform
