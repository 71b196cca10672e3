// Converts enumerations to and from the texts that stand for them in files and messages.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

/// An enumeration takes part by listing its texts, in declaration order, in a function beside it:
///
///     enum class Side { left, right };
///     constexpr auto rawValues(Side) { return std::array{"left", "right"}; }
namespace platform {

template<typename Enum>
QString rawValue(Enum value)
{
    return rawValues(value).at(std::size_t(value));
}

template<typename Enum>
QList<Enum> allCases()
{
    QList<Enum> cases;
    for (std::size_t index = 0; index < rawValues(Enum()).size(); ++index)
        cases.append(Enum(index));
    return cases;
}

/// The match is exact, letter case included.
template<typename Enum>
std::optional<Enum> fromRawValue(const QString& text)
{
    for (const auto value : allCases<Enum>()) {
        if (rawValue(value) == text)
            return value;
    }
    return std::nullopt;
}

} // namespace platform
