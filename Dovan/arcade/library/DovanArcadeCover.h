// The picture of one game in the cover flow.
#pragma once

#include "DovanArcadeCore/catalog/ArcadeResources.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QImage>

namespace dovan {

/// The square cover over its reflection, or the game's symbol when it has none; `width` points wide.
QImage renderDovanArcadeCover(ArcadeGame game, const ArcadeResources& resources,
                              const quillox::QuilloxDesignTokens& tokens, qreal width, qreal pixelRatio);

} // namespace dovan
