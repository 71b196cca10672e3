// A release note's symbol, image or video on a rounded panel.
#pragma once

#include "Quillox/foundation/design/Icon.h"
#include "Quillox/notices/releases/AppReleaseItem.h"
#include "Quillox/notices/views/LaunchNoticeEnvironment.h"

#include <QWidget>

namespace quillox {

/// How high media may be on a page of that height; nothing for no bound.
std::optional<qreal> releaseMediaHeightBound(const QuilloxLaunchNoticeStyle& style, qreal pageHeight);

class ReleaseMediaView : public QWidget {
    Q_OBJECT

public:
    /// The item must have media.
    ReleaseMediaView(const AppReleaseItem& item, const LaunchNoticeEnvironment& environment);

    void setHeightBound(std::optional<qreal> bound);
    /// The panel keeps its proportions, in the middle of the view.
    QRect panel() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LaunchNoticeEnvironment m_environment;
    qreal m_aspectRatio;
    Qt::AspectRatioMode m_scaling;
    std::optional<qreal> m_heightBound;
    /// One of these three is the media.
    Icon m_symbol;
    Icon m_image;
    QWidget* m_video = nullptr;
};

} // namespace quillox
