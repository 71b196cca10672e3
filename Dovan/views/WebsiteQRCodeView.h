// A code that a phone's camera reads to open the companion section of Dovan's website, with a link to it.
#pragma once

#include <QWidget>

namespace dovan {

class WebsiteQRCodeView : public QWidget {
    Q_OBJECT

public:
    WebsiteQRCodeView();

    /// The companion section of the website; empty when the build names no website.
    static QUrl companionPageURL();
};

} // namespace dovan
