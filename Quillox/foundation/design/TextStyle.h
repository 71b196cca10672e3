// The size and manner of a text, whatever family the user has chosen.
#pragma once

#include <QFont>

#include <optional>

namespace quillox {

struct TextStyle {
    enum class Design { standard, rounded, serif, monospaced };

    /// In points, before the user's text scale.
    qreal baseSize = 13;
    QFont::Weight weight = QFont::Normal;
    bool isItalic = false;
    /// Serif and monospaced replace the system family only; a family that the user chose stays.
    Design design = Design::standard;
    /// Digits of one width, so that a changing number stands still. Text honours it.
    bool hasMonospacedDigits = false;

    static const TextStyle largeTitle, title, title2, title3, headline, body, callout, subheadline, footnote, caption,
        caption2;

private:
    // Defined ahead of its callers, which some compilers cannot evaluate at compile time otherwise.
    template<typename Value>
    constexpr TextStyle with(Value TextStyle::*field, Value value) const
    {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }

public:
    constexpr TextStyle sized(qreal size) const { return with(&TextStyle::baseSize, size); }
    constexpr TextStyle weighted(QFont::Weight newWeight) const { return with(&TextStyle::weight, newWeight); }
    constexpr TextStyle medium() const { return weighted(QFont::Medium); }
    constexpr TextStyle semibold() const { return weighted(QFont::DemiBold); }
    constexpr TextStyle bold() const { return weighted(QFont::Bold); }
    constexpr TextStyle italic() const { return with(&TextStyle::isItalic, true); }
    constexpr TextStyle designed(Design newDesign) const { return with(&TextStyle::design, newDesign); }
    constexpr TextStyle monospacedDigits() const { return with(&TextStyle::hasMonospacedDigits, true); }

    bool operator==(const TextStyle&) const = default;
};

inline constexpr TextStyle TextStyle::largeTitle{26};
inline constexpr TextStyle TextStyle::title{22};
inline constexpr TextStyle TextStyle::title2{17};
inline constexpr TextStyle TextStyle::title3{15};
inline constexpr TextStyle TextStyle::headline{13, QFont::DemiBold};
inline constexpr TextStyle TextStyle::body{13};
inline constexpr TextStyle TextStyle::callout{12};
inline constexpr TextStyle TextStyle::subheadline{12};
inline constexpr TextStyle TextStyle::footnote{11};
inline constexpr TextStyle TextStyle::caption{11};
inline constexpr TextStyle TextStyle::caption2{10};

} // namespace quillox
