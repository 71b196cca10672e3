// Keeps a value for each game for as long as some view shows it. Main thread only.
#pragma once

#include "DovanArcadeCore/catalog/ArcadeGame.h"

#include <QHash>
#include <QSet>

namespace dovan {

template<typename Value>
class DovanArcadeAssetCache {
public:
    /// Nothing is kept when `make` answers nothing, so the next call tries again.
    template<typename Make>
    std::optional<Value> value(ArcadeGame game, Make make)
    {
        if (const auto known = m_values.constFind(game.rawValue()); known != m_values.cend())
            return *known;
        const std::optional<Value> made = make();
        if (made)
            m_values.insert(game.rawValue(), *made);
        return made;
    }

    void retain(const void* consumer) { m_consumers.insert(consumer); }

    void release(const void* consumer)
    {
        m_consumers.remove(consumer);
        purgeIfUnused();
    }

    void purgeIfUnused()
    {
        if (m_consumers.isEmpty())
            m_values.clear();
    }

    bool isEmpty() const { return m_values.isEmpty(); }

private:
    QHash<QString, Value> m_values;
    QSet<const void*> m_consumers;
};

} // namespace dovan
