// The library's measures for a window's size: covers beside the details when it is wide, else above them.
#pragma once

#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QRectF>

namespace dovan {

struct ArcadeLibraryLayout {
    /// Where the two columns go, and how tall the whole is.
    struct Placement {
        QPointF covers;
        QPointF details;
        qreal height = 0;
    };

    ArcadeLibraryLayout(QSizeF window, const quillox::QuilloxDesignTokens& tokens);

    Placement place(qreal coversHeight, qreal detailsHeight) const;

    QSizeF window;
    bool isWide;
    /// Above and below the whole.
    qreal margin;
    /// Between the columns.
    qreal gap;
    qreal coverSize;
    qreal coversWidth;
    qreal detailsWidth;
    int detailsSpacing;
};

} // namespace dovan
