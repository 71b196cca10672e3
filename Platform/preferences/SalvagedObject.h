// What can still be read of a JSON object that cannot be read whole, one value at a time.
#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace platform {

struct SalvagedObject {
    QJsonObject values;
    /// The keys whose values could not be read, in the order of the text.
    QStringList unreadableKeys;
    /// The text breaks off, or loses the object's form, before the object's end: whatever came after is lost.
    bool isCut = false;
};

/// Nothing when the text does not even begin as an object. Never recurses, however deep the text nests, and each
/// value is read by Qt's own parser, so a value that it reads here is one it would have read in a whole file.
std::optional<SalvagedObject> salvageObject(QByteArrayView json);

} // namespace platform
