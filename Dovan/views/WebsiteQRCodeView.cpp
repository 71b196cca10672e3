#include "Dovan/views/WebsiteQRCodeView.h"

#include "Platform/network/HttpClient.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/resources/Resources.h"
#include "Quillox/foundation/Views.h"

#include <QDesktopServices>

using namespace quillox;

namespace dovan {
namespace {

/// Five pixels for each of the code's 29 modules, so that none of them is blurred.
constexpr int codeSide = 145;
constexpr int codePadding = 10;

} // namespace

WebsiteQRCodeView::WebsiteQRCodeView()
{
    setObjectName("DovanWebsiteQRCode");
    // The code stays black on white in both themes, or cameras would not read it.
    auto* code = accessible(new IconView(Icon::file(platform::resourcePath("images/WebsiteQR.svg")), codeSide),
                            {.label = tr("Website QR code"), .role = QAccessible::Graphic});
    auto* plate = new Card(Row{0, {code}}.padding(codePadding), {Color::white, Color::quaternary, 8});
    const QUrl page = companionPageURL();
    auto* learnMore = new Button(tr("Learn more"), {.style = ButtonStyle::link}, [page] {
        if (!page.isEmpty())
            QDesktopServices::openUrl(page);
    });
    // clang-format off
    auto* card = new Card(Column{8, {
        Row{0, {Stretch{}, plate, Stretch{}}},
        new Text(tr("Scan with iPhone"), TextStyle::caption, Color::secondary, {.alignment = Qt::AlignHCenter}),
        Row{0, {Stretch{}, learnMore, Stretch{}}},
    }}.padding(10), {Color::fill, Color::quaternary, 12});
    // clang-format on
    Column{0, {card}}.attachTo(this);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

QUrl WebsiteQRCodeView::companionPageURL()
{
    QUrl url = platform::BuildInfo::shared().url("websiteURL");
    if (!platform::isWebUrl(url))
        return {};
    url.setFragment("companion");
    return url;
}

} // namespace dovan
