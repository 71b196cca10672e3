/*
 * Shows a card with a QR code, a caption and a link, where the code and the link lead to one page
 * address worked out from the build's information. When there is no usable address, both are
 * hidden and the card stays.
 */
#include "Dovan/views/WebsiteQRCodeView.h"

#include "Dovan/views/QRCodeImage.h"

#include "Platform/network/HttpClient.h"
#include "Platform/resources/BuildInfo.h"
#include "Quillox/foundation/Views.h"

#include <QDesktopServices>

using namespace quillox;

namespace dovan {
namespace {

constexpr int codeSide = 142;
constexpr int codePadding = 10;

} // namespace

WebsiteQRCodeView::WebsiteQRCodeView()
{
    setObjectName("DovanWebsiteQRCode");
    // The code stays black on white in both themes, or cameras would not read it.
    const QUrl page = companionPageURL();
    auto* code = accessible(new QRCodeImage(page.toEncoded(), codeSide),
                            {.label = tr("Website QR code"), .role = QAccessible::Graphic});
    auto* plate = new Card(Row{0, {code}}.padding(codePadding), {Color::white, Color::quaternary, 8});
    // Captures the address by value, because the click comes after the constructor has returned.
    auto* learnMore =
        new Button(tr("Learn more"), {.style = ButtonStyle::link}, [page] { QDesktopServices::openUrl(page); });
    if (page.isEmpty()) {
        plate->hide();
        learnMore->hide();
    }
    // clang-format off
    auto* card = new Card(Column{8, {
        Row{0, {Stretch{}, plate, Stretch{}}},
        new Text(tr("Scan with iPhone"), TextStyle::caption, Color::secondary, {.alignment = Qt::AlignHCenter}),
        Row{0, {Stretch{}, learnMore, Stretch{}}},
    }}.padding(10), {Color::fill, Color::quaternary, 12});
    // clang-format on
    Column{0, {card}}.attachTo(this);
    // Maximum lets the view shrink below its size hint but not grow past it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

QUrl WebsiteQRCodeView::companionPageURL()
{
    QUrl url = platform::BuildInfo::shared().url("websiteURL");
    if (!platform::isWebUrl(url))
        return {};
    // Replaces whatever fragment the configured address may have.
    url.setFragment("companion");
    return url;
}

} // namespace dovan
