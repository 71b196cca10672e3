// Checks on the values that a host builds in code. A failure is the host's programming error.
#pragma once

#include <QSet>
#include <QString>

namespace quillox {

/// Stops the program with `rule` as its last words, in optimised builds too.
inline void require(bool holds, const char* rule)
{
    if (!holds)
        qFatal("%s", rule);
}

template<typename Record>
bool haveDistinctIDs(const QList<Record>& records)
{
    QSet<QString> ids;
    for (const auto& record : records)
        ids.insert(record.id);
    return ids.size() == records.size();
}

} // namespace quillox
