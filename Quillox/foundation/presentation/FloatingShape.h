// The outline, fill and shadow of a window without decorations, with a compositor or without.
#pragma once

#include "Quillox/foundation/design/Color.h"

#include <QPainterPath>
#include <QWidget>

namespace quillox {

/// With a compositor the window is larger than its shape, by a margin for the shadow. Without one there is no shadow,
/// and the shape is cut out.
class FloatingShape {
public:
    /// Make it before the window is first shown.
    FloatingShape(QWidget* window, const Color& fill);

    /// Looks for a compositor, so call it before each showing. Answers the margin that the window needs on every side.
    int prepare();
    int margin() const;

    /// In the window's coordinates.
    void setPath(const QPainterPath& path);
    const QPainterPath& path() const { return m_path; }

    /// From the window's paint event.
    void paint();

private:
    class Rim;

    QWidget* m_window;
    Rim* m_rim;
    Color m_fill;
    QPainterPath m_path;
    QImage m_shadow;
    bool m_isComposited = true;
};

} // namespace quillox
