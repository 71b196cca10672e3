// The large round dial of the Deep pane.
#pragma once

#include "Quillox/foundation/controls/CardButton.h"
#include "Quillox/foundation/design/Motion.h"

namespace dovan {

/// Black or white, whichever contrasts more with the accent's disc as it appears over the ring and the window.
QColor dialLabelColor(const QColor& accent, const QColor& primary, const QColor& background);

class DeepAwakeToggle : public quillox::CardButton {
    Q_OBJECT

public:
    enum class Face { setUp, off, on };

    explicit DeepAwakeToggle(std::function<void()> action);

    void setFace(Face face);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    QRectF ring() const;
    QString label() const;

    Face m_face = Face::off;
    /// From 0 while off to 1 while on.
    quillox::AnimatedValue m_light{this};
};

} // namespace dovan
