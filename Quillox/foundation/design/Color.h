// A colour by its role, which takes its value from the theme each time it is painted.
#pragma once

#include <QColor>

namespace quillox {

class Color {
public:
    /// Transparent.
    constexpr Color() = default;
    /// The same in both schemes.
    Color(const QColor& fixed)
        : Color(fixed.rgba(), fixed.rgba())
    {
    }
    /// Each as 0xAARRGGBB.
    constexpr Color(QRgb light, QRgb dark)
        : m_light(light)
        , m_dark(dark)
    {
    }

    /// Texts and symbols, strongest first.
    static const Color primary, secondary, tertiary, quaternary;
    /// The desktop's accent, and what is legible on it.
    static const Color accent, onAccent;
    /// Backgrounds: of a window, of a card on it, of what floats above it, of a button, and of a text field.
    static const Color window, card, popover, control, field;
    /// A faint wash for wells and tracks, and the hairline between rows and around cards.
    static const Color fill, separator;
    static const Color red, orange, yellow, green, mint, teal, cyan, blue, indigo, purple, pink, brown, gray;
    static const Color white, black, clear;

    /// This colour with its opacity multiplied.
    constexpr Color opacity(qreal factor) const
    {
        Color result = *this;
        result.m_opacity *= factor;
        return result;
    }

    /// Its value now. Ask when painting, and do not keep the answer.
    QColor resolved() const;

    bool operator==(const Color&) const = default;

private:
    enum class Source { pair, accent, onAccent };

    constexpr explicit Color(Source source)
        : m_source(source)
    {
    }

    Source m_source = Source::pair;
    QRgb m_light = 0;
    QRgb m_dark = 0;
    qreal m_opacity = 1;
};

inline constexpr Color Color::primary{0xff1c1d22, 0xfff3f3f6};
inline constexpr Color Color::secondary{0xa8202230, 0xa8eceef8};
inline constexpr Color Color::tertiary{0x6b202230, 0x66eceef8};
inline constexpr Color Color::quaternary{0x26202230, 0x2beceef8};
inline constexpr Color Color::accent{Source::accent};
inline constexpr Color Color::onAccent{Source::onAccent};
inline constexpr Color Color::window{0xfff4f4f7, 0xff1e1f24};
inline constexpr Color Color::card{0xffffffff, 0xff2a2b31};
inline constexpr Color Color::popover{0xfffbfbfd, 0xff292a30};
inline constexpr Color Color::control{0xffffffff, 0x21ffffff};
inline constexpr Color Color::field{0xffffffff, 0x38000000};
inline constexpr Color Color::fill{0x11202240, 0x14f0f2ff};
inline constexpr Color Color::separator{0x1c202230, 0x1cf0f2ff};
inline constexpr Color Color::red{0xffdc3436, 0xffff6461};
inline constexpr Color Color::orange{0xffe17a0b, 0xffffa23a};
inline constexpr Color Color::yellow{0xffe5ac00, 0xffffd43b};
inline constexpr Color Color::green{0xff21a04f, 0xff3fcf6e};
inline constexpr Color Color::mint{0xff0fb09b, 0xff5be0c8};
inline constexpr Color Color::teal{0xff1598ab, 0xff45c4d8};
inline constexpr Color Color::cyan{0xff1ea0d8, 0xff62cdf8};
inline constexpr Color Color::blue{0xff2469e8, 0xff4489f8};
inline constexpr Color Color::indigo{0xff5753d6, 0xff8380f5};
inline constexpr Color Color::purple{0xff9c47d4, 0xffc274f2};
inline constexpr Color Color::pink{0xffe63672, 0xffff6496};
inline constexpr Color Color::brown{0xff96724c, 0xffbb9772};
inline constexpr Color Color::gray{0xff85868e, 0xff9798a0};
inline constexpr Color Color::white{0xffffffff, 0xffffffff};
inline constexpr Color Color::black{0xff000000, 0xff000000};
inline constexpr Color Color::clear{};

/// `from` at 0, `to` at 1.
QColor mixed(const QColor& from, const QColor& to, qreal amount);

/// From 0 for black to 1 for white, in linear RGB.
qreal relativeLuminance(const QColor& color);

/// White, unless the background is too pale for it.
QColor legibleOn(const QColor& background);

} // namespace quillox
