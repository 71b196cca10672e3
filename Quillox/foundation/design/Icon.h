// A picture that is crisp at any size: a named symbol, an SVG or bitmap file, or an image.
#pragma once

#include "Quillox/foundation/design/Color.h"

#include <QIcon>
#include <QImage>

class QPainter;

namespace quillox {

class Icon {
public:
    Icon() = default;
    /// A symbol of resources/symbols/table.txt; an empty name is no icon.
    Icon(const QString& symbolName);
    Icon(const char* symbolName);
    Icon(QImage image);
    /// A template when QIcon::isMask() is set.
    Icon(QIcon icon);
    static Icon file(const QString& path);

    /// Only a template's shape counts: it takes the colour that it is painted with. Symbols are templates.
    Icon asTemplate() const;
    bool isNull() const { return m_kind == Kind::none; }

    /// Centres it in `rect`. With KeepAspectRatioByExpanding it covers the rectangle and is cropped to it.
    void paint(QPainter& painter, const QRectF& rect, const Color& tint = Color::primary,
               Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
    /// An image of exactly that many pixels, with the icon centred in it.
    QImage image(QSize pixels, const Color& tint = Color::primary,
                 Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;

    bool operator==(const Icon& other) const { return identity() == other.identity(); }

private:
    enum class Kind { none, symbol, file, image, icon };

    QString identity() const;
    QImage render(QSize pixels, Qt::AspectRatioMode mode) const;

    Kind m_kind = Kind::none;
    QString m_name;
    QImage m_image;
    QIcon m_icon;
    bool m_isTemplate = false;
};

} // namespace quillox
