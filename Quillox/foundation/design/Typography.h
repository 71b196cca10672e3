// The font family that the user chose, and the fonts that follow from it.
#pragma once

#include "Quillox/foundation/design/AppTypographyFont.h"
#include "Quillox/foundation/design/TextStyle.h"

#include <QObject>
#include <QTextLayout>

class QPainter;
class QWidget;

namespace platform {
class PreferenceStore;
}

namespace quillox {

struct AppTypographyConfiguration {
    /// The preference that holds the raw value of the user's AppTypographyFont.
    QString storageKey;
};

/// One choice holds for the whole program, so that menus and tool tips follow it too.
class Typography : public QObject {
    Q_OBJECT

public:
    static Typography& shared();

    /// From now on the family is the one stored under that key. No font is loaded until a view needs it.
    void follow(platform::PreferenceStore& preferences, const QString& storageKey);

    AppTypographyFont family() const { return m_family; }
    /// In the user's family, unless another is given.
    QFont font(const TextStyle& style, std::optional<AppTypographyFont> family = {}) const;
    /// The room that a figure wants beside its neighbours, on top of the font's letter spacing.
    qreal figureSpacing(const QFont& font) const;

signals:
    void familyChanged();

private:
    Typography();

    AppTypographyFont m_family = AppTypographyFont::system;
    /// Known once a font in it has been made.
    mutable QString m_openDyslexicFamily;
    QMetaObject::Connection m_following;
};

/// Makes every view follow the choice stored under that key of the standard preferences. Once, at launch, is enough.
void appTypographyProvider(const QString& storageKey);

/// The formats that give the text's figures the room that its font wants beside their neighbours, and with
/// `equalWidths` one width for every digit, since this Qt cannot ask a font for its tabular figures.
QList<QTextLayout::FormatRange> figureFormats(const QString& text, const QFont& font, bool equalWidths = false);
/// Draws one line as QPainter::drawText() does, in the painter's font and pen, with its figures so spaced.
void drawLabel(QPainter& painter, const QRectF& rect, int flags, const QString& text);
/// How wide drawLabel() draws it.
qreal labelWidth(const QFont& font, const QString& text);

/// Gives a widget the style's font, now and whenever the user's family or text size changes.
void appTypography(QWidget* widget, const TextStyle& style, std::optional<AppTypographyFont> family = {});

} // namespace quillox
