// A button whose face is any layout: a selectable card, a row of a list, a picture.
#pragma once

#include "Quillox/foundation/design/Painting.h"

#include <QAbstractButton>

#include <functional>

namespace quillox {

/// Attach a layout to it. It answers the pointer with a faint wash and the keyboard with a focus ring.
class CardButton : public QAbstractButton {
    Q_OBJECT

public:
    /// The label is what a screen reader says; it is not shown.
    explicit CardButton(const QString& label, const Surface& surface = {.radius = controlRadius},
                        std::function<void()> action = {});

    const Surface& surface() const { return m_surface; }
    void setSurface(const Surface& surface);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Whoever shows a checkable card decides whether it is checked; a click only reports.
    void nextCheckState() override {}

private:
    Surface m_surface;
};

} // namespace quillox
