// The round pictures of the developer and of the developer's two cats.
#pragma once

#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QUrl>
#include <QWidget>

namespace quillox {

class DeveloperAvatarView : public QWidget {
    Q_OBJECT

public:
    /// With a website, the portrait is a link to it.
    DeveloperAvatarView(const QUrl& website, const QuilloxDesignTokens& tokens);

    static QString developerName();
};

class SupporterAvatarsView : public QWidget {
    Q_OBJECT

public:
    /// `shift` moves the pair towards the trailing edge without moving the view.
    explicit SupporterAvatarsView(const QuilloxDesignTokens& tokens, int shift = 0);

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Each picture with its centre's distance from the view's, for a left-to-right reader.
    QList<std::pair<QWidget*, QPoint>> m_pictures;
};

} // namespace quillox
