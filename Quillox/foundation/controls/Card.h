// A rounded background for a layout, and the hairline that parts things.
#pragma once

#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/layout/Layout.h"

namespace quillox {

class Card : public QWidget {
    Q_OBJECT

public:
    explicit Card(const Surface& surface = Surface::card);
    explicit Card(const Stack& content, const Surface& surface = Surface::card);

    void setSurface(const Surface& surface);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Surface m_surface;
};

class Divider : public Card {
    Q_OBJECT

public:
    explicit Divider(Qt::Orientation orientation = Qt::Horizontal);
};

} // namespace quillox
