// The settings kit's window pieces: the pane toolbar, the permission panel, the fan and its header, the form pieces.

#include "Platform/resources/Resources.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/settings/fan/AppFannedSettingsHeader.h"
#include "Quillox/settings/form/AppBottomDoneButton.h"
#include "Quillox/settings/form/AppMacSettingsForm.h"
#include "Quillox/settings/permission/MacPermissionSetupOverlay.h"
#include "Quillox/settings/window/AppSettingsPaneToolbarController.h"
#include "tools/gallery/Pages.h"

#include <QApplication>
#include <QPainter>

namespace {

using namespace quillox;

// Puts the settings kit's window pieces on gallery pages, each filled with sample content and
// mostly with callbacks that do nothing. The registered functions run when a page is wanted, not
// during static initialisation, which matters because they create widgets and ask for the
// application's path. sampleFaces serves both the bare fan and the header, and makePermissionPanel
// serves both layouts.
constexpr auto tokens = QuilloxDesignTokens::standard;

QWidget* makeToolbar()
{
    // The controller is not part of the page's layout; only its toolbar is. That is why its
    // lifetime is tied to the page separately below.
    auto* controller = new AppSettingsPaneToolbarController("Gallery",
                                                            {{"Start", "Start", "gearshape"},
                                                             {"Awake", "Awake", "moon"},
                                                             {"Deep", "Deep", "eye"},
                                                             {"Style", "Style", "paintbrush"},
                                                             {"About", "About", "info.circle"}},
                                                            "Awake", {});
    auto* page = Column{0, {controller->toolbar(), new Divider, Space{40}}}.toWidget();
    // The controller gets no parent here, so the end of the page is what frees it. The closure
    // captures the controller alone and does not touch the page, which is already being torn down
    // when the signal arrives.
    QObject::connect(page, &QObject::destroyed, [controller] { delete controller; });
    // Only the width is chosen; the height is the page's own hint, so the 40 units of space under
    // the divider are kept whatever the toolbar's height.
    page->resize(680, page->sizeHint().height());
    return page;
}

QWidget* makePermissionPanel(MacPermissionSetupAssistantLayout layout)
{
    using Text = MacPermissionSetupText;
    // Each AppName holds the words before and after the application's name, so the spaces at the
    // inner ends are needed: with "Dovan" between them the message reads "Drag Dovan into the list
    // above to allow Accessibility".
    const MacPermissionSetupAssistantConfiguration configuration{
        .content = {.title = Text{QString("Allow Dovan to keep you present")},
                    .message = {Text::AppName{"Drag ", " into the list above to allow Accessibility"}},
                    .closeAccessibilityLabel = "Close setup helper",
                    .dragAccessibilityLabel = {Text::AppName{"Drag ", " into Accessibility"}},
                    .dragAccessibilityHelp = {Text::AppName{"Drag ", " into the list in System Settings"}}},
        .layout = layout};
    // The URL is that of the running program, while the name and icon are Dovan's. The path needs
    // an existing application object.
    const MacPermissionSetupHostApplication host{QUrl::fromLocalFile(QCoreApplication::applicationFilePath()), "Dovan",
                                                 QIcon(platform::resourcePath("dovan.svg"))};
    auto* panel = new MacPermissionSetupOverlayContentView(host, configuration, [] {});
    return Column{0, {panel}}.padding(tokens.spacing.extraLarge).toWidget();
}

/// A playing card, a leaf and a cup, drawn for the fan.
std::vector<AppFannedCardFace> sampleFaces()
{
    // The returned painter runs later, whenever the fan draws, so it copies the tint and the
    // symbol; references to these parameters would dangle by then.
    const auto face = [](Color tint, QString symbol) {
        return [tint, symbol](QPainter& painter, const QRectF& card) {
            // The order is from back to front: the bordered card, a faint tinted panel 6 units
            // inside each edge, then the symbol. On a card of 150 by 110 the panel measures 138 by
            // 98.
            Surface{Color::card, Color::separator, tokens.radius.large}.paint(painter, card);
            Surface{tint.opacity(0.14), {}, tokens.radius.large}.paint(painter, card.adjusted(6, 6, -6, -6));
            // Half of 44 is taken off the centre to find the top left corner. With a card of 150
            // by 110 at the origin the centre is (75, 55), so the symbol spans (53, 33) to (97,
            // 77). Change the size and the offset together.
            Icon(symbol).paint(painter, QRectF(card.center() - QPointF(22, 22), QSizeF(44, 44)), tint);
        };
    };
    return {face(Color::red, "suit.club.fill"), face(Color::green, "leaf.fill"),
            face(Color::brown, "cup.and.saucer.fill")};
}

QWidget* makeFan()
{
    auto* fan = new AppFannedStack(sampleFaces(),
                                   {.itemSize = {150, 110}, .horizontalSpread = 70, .contentInsets = {30, 30, 30, 12}});
    return Column{0, {fan}}.centered().padding(tokens.spacing.extraLarge).toWidget();
}

QWidget* makeHeader()
{
    auto* header = new AppFannedSettingsHeader(sampleFaces(), tokens,
                                               {.text = "Made with care by Brenvale", .image = "heart.fill"}, [] {});
    return Column{0, {header}}.padding(tokens.spacing.extraLarge).toWidget();
}

QWidget* makeForm()
{
    // clang-format off
    auto* form = new AppMacSettingsForm({
        new AppMacSettingsRow("Appearance", Align::firstBaseline, {new Toggle("Use large icons")}),
        new AppSettingsRowLabel("Notifications", "Banners when a timer ends", "bell", Color::red),
        new AppSettingsExternalLinkRow("Website", "Read the guide online", "globe", QUrl("https://brenvale.example"),
                                       Color::blue),
        new AppMacSettingsFooterSection("More", {{"privacy", "Privacy", "hand.raised", {}},
                                                 {"arcade", "Arcade", "gamecontroller.fill", {}},
                                                 {"credits", "Credits", "heart.fill", {}}}),
    });
    // clang-format on
    auto* page = appBottomDoneButton(Column{0, {form}}.padding(tokens.spacing.extraLarge).toWidget(), "Done", tokens,
                                     true, [] {});
    // The hint is taken from the page that appBottomDoneButton returns, not from the form alone,
    // so the height makes room for the button too.
    page->resize(520, page->sizeHint().height());
    return page;
}

// clang-format off
const gallery::Pages pages{"settings-kit", {
    {"toolbar", makeToolbar},
    {"permission-compact", [] { return makePermissionPanel(MacPermissionSetupAssistantLayout::compact); }},
    {"permission-detailed", [] { return makePermissionPanel(MacPermissionSetupAssistantLayout::detailed); }},
    {"fan", makeFan},
    {"fanned-header", makeHeader},
    {"form", makeForm},
}};
// clang-format on

} // namespace
