// The rounded, rectangular button of announcements, release notes and onboarding.
#pragma once

#include "Quillox/foundation/controls/Button.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/notices/views/LaunchNoticeEnvironment.h"

namespace quillox {

class NoticeButton : public Button {
    Q_OBJECT

public:
    struct Look {
        Surface surface;
        Color content;
        qreal pressedOpacity = 0.72;
        /// Replaces the surface's fill while the button is down.
        std::optional<Color> pressedFill;

        /// Filled with the accent.
        static Look primary(const LaunchNoticeEnvironment& environment);
    };

    /// Of the options, the icon, showsIconOnly and the text style (by default the headline) count.
    NoticeButton(const QString& title, ButtonOptions options, const Look& look, const QuilloxDesignTokens& tokens,
                 std::function<void()> action);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    virtual Look look() const { return m_look; }
    int symbolSide() const;
    int symbolAdvance() const;

    Look m_look;
    QuilloxDesignTokens::Spacing m_spacing;
};

} // namespace quillox
