// A ring that fills clockwise with a task's progress, or spins an arc while its extent is unknown.
#pragma once

#include "Quillox/foundation/design/Color.h"
#include "Quillox/foundation/design/Motion.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QProgressBar>
#include <QVariantAnimation>

#include <optional>

namespace quillox {

/// The defaults are the standard style. Values out of range are brought into it when the ring is drawn.
struct AppCircularProgressIndicatorStyle {
    qreal diameter = 96;
    qreal lineWidth = 10;
    /// These two are for the default centre.
    qreal centerSpacing = QuilloxDesignTokens::standard.spacing.extraTight;
    qreal symbolSize = 22;
    std::chrono::milliseconds determinateAnimationDuration{200};
    /// As a share of the circle.
    qreal indeterminateArcLength = 0.28;
    std::chrono::milliseconds indeterminateRotationDuration{900};

    static constexpr AppCircularProgressIndicatorStyle standard() { return {}; }

    bool operator==(const AppCircularProgressIndicatorStyle&) const = default;
};

/// What the view in the ring's middle is made from.
struct AppCircularProgressIndicatorContext {
    AppCircularProgressIndicatorContext(std::optional<double> progress, const AppCircularProgressIndicatorStyle& style);

    /// From 0 to 1; nothing while the extent is unknown.
    std::optional<double> progress;
    AppCircularProgressIndicatorStyle style;

    std::optional<int> percentComplete() const;

    bool operator==(const AppCircularProgressIndicatorContext&) const = default;
};

/// A symbol over the percentage, if there is one.
class AppCircularProgressDefaultCenter : public QWidget {
    Q_OBJECT

public:
    AppCircularProgressDefaultCenter(const AppCircularProgressIndicatorContext& context, const QString& systemImage,
                                     const Color& color);
};

/// The stroke straddles the circle, so the widget is one line width larger than the style's diameter.
class AppCircularProgressIndicator : public QProgressBar {
    Q_OBJECT

public:
    using CenterBuilder = std::function<QWidget*(const AppCircularProgressIndicatorContext&)>;

    AppCircularProgressIndicator(std::optional<double> progress, const Color& progressColor, const Color& trackColor,
                                 const AppCircularProgressIndicatorStyle& style, const QString& accessibilityLabel,
                                 CenterBuilder centerContent);
    /// With the default centre, whose symbol has the arc's tint.
    AppCircularProgressIndicator(std::optional<double> progress, const QString& systemImage, const Color& tint,
                                 const Color& trackColor, const AppCircularProgressIndicatorStyle& style,
                                 const QString& accessibilityLabel);

    void setProgress(std::optional<double> progress);
    bool rotatesIndeterminateArc() const { return m_turn.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showContext();
    void updateIndeterminateRotation();

    AppCircularProgressIndicatorContext m_context;
    Color m_progressColor;
    Color m_trackColor;
    CenterBuilder m_centerContent;
    AnimatedValue m_arcLength{this};
    QVariantAnimation m_turn;
};

} // namespace quillox
