// A settings page's header: a fan of cards, scaled down, over a caption that can be pressed. A portal lets such a
// header be laid out deep in scrolled content while an ancestor draws it, unclipped, at the portal's place.
#pragma once

#include "Quillox/foundation/design/Icon.h"
#include "Quillox/settings/fan/AppFannedStack.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace quillox {

struct AppFannedSettingsHeaderCaption {
    QString text;
    /// Whether the caption is set in the user's chosen family, or in the system's.
    bool followsTypography = true;
    Icon image;
    /// "quillox.fannedHeader.caption" when empty.
    QString accessibilityIdentifier;
};

class AppFannedSettingsHeader : public QWidget {
    Q_OBJECT

public:
    /// Card faces are drawn at full size and scaled down with the fan.
    AppFannedSettingsHeader(std::vector<AppFannedCardFace> faces, const QuilloxDesignTokens& tokens,
                            AppFannedSettingsHeaderCaption caption, std::function<void()> onCaptionTap);

    /// How much smaller than a full card the fan's cards are.
    static qreal fanScale(const QuilloxDesignTokens& tokens);
    static AppFannedStackConfiguration fanConfiguration(const QuilloxDesignTokens& tokens);

    AppFannedStack* fan() const { return m_fan; }
    QAbstractButton* captionButton() const { return m_captionButton; }

private:
    AppFannedStack* m_fan;
    QAbstractButton* m_captionButton;
};

/// Keeps a header's room in the content, and draws nothing there.
class AppFannedSettingsHeaderPortal : public QWidget {
    Q_OBJECT

public:
    explicit AppFannedSettingsHeaderPortal(QSize headerSize);

    QSize sizeHint() const override { return m_headerSize; }

signals:
    /// It moved within its window, appeared or went.
    void placeChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchAncestors();

    QSize m_headerSize;
    QList<QPointer<QWidget>> m_watched;
};

/// Draws the header that `makeHeader` builds over `host`, exactly where the last portal inside it lies, for as long as
/// there is one. The drawn header is the one that the user sees and drags.
void appFannedSettingsHeaderOverlay(QWidget* host, std::function<QWidget*()> makeHeader);

} // namespace quillox
