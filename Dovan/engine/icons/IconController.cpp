/*
 * Supplies the status icon as an image or as the name of an installed icon. A custom pair takes
 * precedence over the style in both; without one, images are rendered from SVG and cached until
 * the style changes.
 */
#include "Dovan/engine/icons/IconController.h"

#include "DovanDirectControls/DovanControlIconStyle.h"
#include "Platform/resources/Resources.h"

#include <QPainter>
#include <QSvgRenderer>

namespace dovan {

QImage IconController::styleImage(qint64 iconIndex, bool isActive, int side)
{
    const auto asset = DovanControlIconStyle::atIndex(iconIndex).assetName(isActive);
    QSvgRenderer renderer(platform::resourcePath("icons/" + asset + ".svg"));
    if (!renderer.isValid())
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QString IconController::description(bool isActive)
{
    return isActive ? QObject::tr("Dovan active. Sleep prevention enabled.", "Status item tooltip")
                    : QObject::tr("Dovan inactive. Sleep prevention disabled.", "Status item tooltip");
}

void IconController::setIconIndex(qint64 iconIndex)
{
    // The cache is keyed only by whether active, so images of the former style must go.
    if (std::exchange(m_iconIndex, iconIndex) != iconIndex)
        m_styleImages.clear();
}

QString IconController::iconName(bool isActive) const
{
    if (m_customPair)
        return {};
    // The style "dovan" adds no part of its own: its active icon ends in "Dovan-active-symbolic".
    const QString style = DovanControlIconStyle::atIndex(m_iconIndex).rawValue;
    return "com.pellworth.Dovan" + (style == "dovan" ? QString() : '-' + style) + (isActive ? "-active" : "")
        + "-symbolic";
}

QImage IconController::image(bool isActive) const
{
    if (m_customPair)
        return isActive ? m_customPair->active : m_customPair->inactive;
    // A null image is cached too, so a missing file is not looked for again until the style
    // changes.
    if (!m_styleImages.contains(isActive))
        m_styleImages.insert(isActive, styleImage(m_iconIndex, isActive));
    return m_styleImages.value(isActive);
}

} // namespace dovan
