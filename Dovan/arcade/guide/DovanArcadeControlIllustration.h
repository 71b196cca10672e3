// A drawing of one of the console's controls on a green tile. It keeps its size whatever the size of texts.
#pragma once

#include "Dovan/arcade/guide/DovanArcadeGuideControl.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QWidget>

namespace dovan {

class DovanArcadeControlIllustration : public QWidget {
public:
    DovanArcadeControlIllustration(const DovanArcadeGuideControl& control, const quillox::QuilloxDesignTokens& tokens);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintDPadFace(QPainter& painter, const QRectF& face) const;
    void paintRubberActionFace(QPainter& painter, const QRectF& face) const;
    void paintRubberSystemFace(QPainter& painter, const QRectF& face) const;

    DovanArcadeGuideControl::Face m_face;
    QString m_letter;
    quillox::QuilloxDesignTokens m_tokens;
};

} // namespace dovan
