// Keeps a view in step with a model that has a `changed` signal.
#pragma once

#include <QWidget>

namespace dovan {

/// Runs `show` now, and after every change for as long as the view lives.
template<typename Model, typename Show>
void follow(const Model& model, const QObject* view, Show show)
{
    QObject::connect(&model, &Model::changed, view, show);
    show();
}

/// setVisible() for a widget that may not be in its layout yet, where showing it would open a window.
inline void setShown(QWidget* widget, bool isShown)
{
    if (!isShown || widget->parentWidget())
        widget->setVisible(isShown);
}

} // namespace dovan
