// The rounded, translucent body of a sheet that floats above a window's bottom edge. The host places and sizes it.
#pragma once

#include "Quillox/foundation/layout/Layout.h"

class QPainterPath;

namespace quillox {

enum class AppFloatingBottomSheetGlassInteraction { passive, interactive };

struct AppFloatingBottomSheetStyle {
    /// A length that is negative or not finite becomes 0.
    AppFloatingBottomSheetStyle(
        qreal cornerRadius, qreal bottomClearance,
        AppFloatingBottomSheetGlassInteraction glassInteraction = AppFloatingBottomSheetGlassInteraction::passive,
        std::optional<qreal> glassGroupingSpacing = {});

    static AppFloatingBottomSheetStyle standard();

    qreal cornerRadius;
    /// Kept empty below the surface.
    qreal bottomClearance;
    /// These two are the host's to read; the surface does not.
    AppFloatingBottomSheetGlassInteraction glassInteraction;
    std::optional<qreal> glassGroupingSpacing;

    bool operator==(const AppFloatingBottomSheetStyle&) const = default;
};

/// The pointer stops anywhere on the rounded area, and passes through the corners and the clearance.
class AppFloatingBottomSheetSurface : public QWidget {
    Q_OBJECT

public:
    AppFloatingBottomSheetSurface(const AppFloatingBottomSheetStyle& style, const Stack& content);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPainterPath shape(int outset) const;

    AppFloatingBottomSheetStyle m_style;
};

} // namespace quillox
