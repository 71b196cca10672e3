#include "Dovan/protocol/CompanionDeviceID.h"

#include "Dovan/protocol/coding/JsonValues.h"

namespace dovan {

QString companionCloudDeviceID(platform::PreferenceStore& preferences)
{
    if (QUuid stored; json::read(preferences.text(companionDeviceIDKey), stored))
        return stored.toString(QUuid::WithoutBraces);

    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    preferences.set(companionDeviceIDKey, made);
    return made;
}

} // namespace dovan
