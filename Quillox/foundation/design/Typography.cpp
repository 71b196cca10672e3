#include "Quillox/foundation/design/Typography.h"

#include "Platform/preferences/PreferenceStore.h"
#include "Quillox/foundation/design/AppFontRegistrar.h"
#include "Quillox/foundation/design/Theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

namespace quillox {
namespace {

/// OpenDyslexic is drawn much larger and wider than other faces of the same size. These are shares of that size.
constexpr qreal openDyslexicScale = 0.9;
constexpr qreal openDyslexicTracking = -0.03;
constexpr qreal openDyslexicWordSpacing = -0.22;
/// Its figures fill their whole advance, where its letters keep about a sixth of their size clear, so that
/// "8:00:45" would run together.
constexpr qreal openDyslexicFigureSpacing = 0.16;

/// The desktop's font. Where it names none, Qt would fall back on a very wide one.
QStringList systemFamilies()
{
    static const QString desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    static const bool isGeneric = QStringList{"", "Sans", "Sans Serif", "DejaVu Sans", "Helvetica"}.contains(desktop);
    return isGeneric ? QStringList{"Inter", desktop} : QStringList{desktop};
}

QStringList familiesFor(TextStyle::Design design)
{
    switch (design) {
    case TextStyle::Design::serif: return {"serif"};
    case TextStyle::Design::monospaced: return {"monospace"};
    case TextStyle::Design::rounded:
    case TextStyle::Design::standard: break;
    }
    return systemFamilies();
}

/// Keeps its parent's font in step with the theme.
class FontBinding : public QObject {
public:
    static constexpr auto name = "typography";

    FontBinding(QWidget* widget, const TextStyle& style, std::optional<AppTypographyFont> family)
        : QObject(widget)
    {
        setObjectName(name);
        const auto apply = [=] { widget->setFont(Typography::shared().font(style, family)); };
        connect(&Theme::shared(), &Theme::changed, this, apply);
        apply();
    }
};

bool needsFigureRoom(const QFont& font, const QString& text)
{
    return Typography::shared().figureSpacing(font) > 0
        && std::any_of(text.begin(), text.end(), [](QChar letter) { return letter.isDigit(); });
}

/// The text as a line of its own, laid out at its natural width.
void layOutLine(QTextLayout& layout, const QFont& font, const QString& text)
{
    layout.setText(text);
    layout.setFont(font);
    layout.setFormats(figureFormats(text, font));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace

Typography& Typography::shared()
{
    static auto* typography = new Typography;
    return *typography;
}

Typography::Typography()
    : QObject(qApp)
{
}

void Typography::follow(platform::PreferenceStore& preferences, const QString& storageKey)
{
    const auto adopt = [this, &preferences, storageKey](const QString& changedKey) {
        if (changedKey != storageKey)
            return;
        const AppTypographyFont stored = typographyFontFromRawValue(preferences.text(storageKey));
        if (std::exchange(m_family, stored) != stored)
            emit familyChanged();
    };
    disconnect(m_following);
    m_following = connect(&preferences, &platform::PreferenceStore::changed, this, adopt);
    adopt(storageKey);
}

QFont Typography::font(const TextStyle& style, std::optional<AppTypographyFont> family) const
{
    const AppTypographyFont chosen = family.value_or(m_family);
    QStringList families = familiesFor(style.design);
    if (const QString bundled = AppFontRegistrar::familyName(chosen); !bundled.isEmpty()) {
        families.prepend(bundled);
        if (chosen == AppTypographyFont::openDyslexic)
            m_openDyslexicFamily = bundled;
    }

    QFont font(families);
    const qreal size = style.baseSize * Theme::shared().appearance().textScale;
    const bool isOpenDyslexic = chosen == AppTypographyFont::openDyslexic;
    font.setPixelSize(std::max(1, qRound(isOpenDyslexic ? size * openDyslexicScale : size)));
    // Set for every family, or a widget would inherit them from a parent in OpenDyslexic.
    font.setLetterSpacing(QFont::AbsoluteSpacing, isOpenDyslexic ? size * openDyslexicTracking : 0);
    font.setWordSpacing(isOpenDyslexic ? size * openDyslexicWordSpacing : 0);
    // Its only other weight is so heavy that Qt would choose the regular one for a semibold text.
    font.setWeight(isOpenDyslexic && style.weight >= QFont::DemiBold ? QFont::ExtraBold : style.weight);
    font.setItalic(style.isItalic);
    // Texts then measure the same at every screen scale, and have no colour fringes on translucent windows.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

qreal Typography::figureSpacing(const QFont& font) const
{
    const bool isOpenDyslexic = !m_openDyslexicFamily.isEmpty() && font.families().value(0) == m_openDyslexicFamily;
    return isOpenDyslexic ? font.pixelSize() * openDyslexicFigureSpacing - font.letterSpacing() : 0;
}

QList<QTextLayout::FormatRange> figureFormats(const QString& text, const QFont& font, bool equalWidths)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    const auto isDigit = [&](qsizetype index) { return index < text.size() && text[index].isDigit(); };
    const auto padding = [&](qsizetype index) {
        return equalWidths && isDigit(index) ? (widest - metrics.horizontalAdvance(text[index])) / 2 : 0;
    };
    const qreal figureSpacing = Typography::shared().figureSpacing(font);
    // Between a figure and whatever follows it, a space too, which would otherwise look narrower than the figures'
    // own gaps; the end of the text needs none.
    const auto separation = [&](qsizetype index) {
        return index + 1 < text.size() && (isDigit(index) || isDigit(index + 1)) ? figureSpacing : 0;
    };
    QList<QTextLayout::FormatRange> ranges;
    for (int index = 0; index < text.size(); ++index) {
        // Spacing follows a letter, so the first one takes both halves of its own.
        const qreal extra = padding(index) * (index == 0 ? 2 : 1) + padding(index + 1) + separation(index);
        if (extra <= 0)
            continue;
        QTextCharFormat format;
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(font.letterSpacing() + extra);
        ranges.append({index, 1, format});
    }
    return ranges;
}

void drawLabel(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    const bool hidesMnemonic = flags & (Qt::TextHideMnemonic | Qt::TextShowMnemonic);
    const QString shown = hidesMnemonic ? QString(text).replace(QRegularExpression("&(.)"), "\\1") : text;
    if (!needsFigureRoom(painter.font(), shown))
        return painter.drawText(rect, flags, text);
    QTextLayout layout;
    layOutLine(layout, painter.font(), shown);
    const QTextLine line = layout.lineAt(0);
    const auto horizontal = QStyle::visualAlignment(painter.layoutDirection(), Qt::Alignment(flags));
    const qreal room = rect.width() - line.naturalTextWidth();
    const qreal x = horizontal & Qt::AlignHCenter ? room / 2 : horizontal & Qt::AlignRight ? room : 0;
    const qreal depth = rect.height() - line.height();
    const qreal y = flags & Qt::AlignVCenter ? depth / 2 : flags & Qt::AlignBottom ? depth : 0;
    layout.draw(&painter, rect.topLeft() + QPointF(x, y));
}

qreal labelWidth(const QFont& font, const QString& text)
{
    if (!needsFigureRoom(font, text))
        return QFontMetricsF(font).horizontalAdvance(text);
    QTextLayout layout;
    layOutLine(layout, font, text);
    return layout.lineAt(0).naturalTextWidth();
}

void appTypographyProvider(const QString& storageKey)
{
    Typography::shared().follow(platform::PreferenceStore::standard(), storageKey);
}

void appTypography(QWidget* widget, const TextStyle& style, std::optional<AppTypographyFont> family)
{
    delete widget->findChild<QObject*>(FontBinding::name, Qt::FindDirectChildrenOnly);
    new FontBinding(widget, style, family);
}

} // namespace quillox
