// The toolkit's menu-bar panel, popover, sheet, navigation stack and typography picker.

#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/controls/AppTypographyPicker.h"
#include "Quillox/foundation/menubar/MenuBarPanel.h"
#include "Quillox/foundation/menubar/MenuBarPopoverController.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"
#include "Quillox/foundation/presentation/NavigationStack.h"
#include "Quillox/foundation/presentation/Popover.h"
#include "Quillox/foundation/presentation/Screens.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace quillox;

// Builds the gallery's pages for things that open over or inside a window: menu-bar panels, a
// popover, a sheet, a plain window, a navigation stack and the typography picker. makeNote
// supplies the content of the popover, sheet and window, and samplePanel that of the panels, both
// the still ones and the one behind a button. Most of the work happens in click handlers, which
// build their content or look up their surroundings when they run.
constexpr auto spacing = QuilloxDesignTokens::standard.spacing;

QWidget* makeNote(const QString& title, const Item& ending)
{
    const QString hint = "Escape closes this, and the keyboard stays inside it until then.";
    // clang-format off
    return fixedWidth(Column{spacing.medium, {
        new Text(title, TextStyle::headline),
        new Text(hint, TextStyle::callout, Color::secondary),
        Row{0, {Stretch{}, ending}},
    }}.padding(spacing.large).toWidget(), 260);
    // clang-format on
}

// Only the "main" action receives the toggle. The default is an empty function, which is what the
// two still panels in makeMenuBarPanels pass on.
MenuBarPanelConfiguration samplePanel(bool isOn, const std::function<void()>& toggle = {})
{
    // One flag decides both the colouring and the subtitles of "main" and "eye", so the two agree
    // within a panel; "lid" stays the same in either state.
    const auto appearance = isOn ? MenuBarActionAppearance::accented : MenuBarActionAppearance::neutral;
    MenuBarPanelConfiguration panel{.title = "Sample"};
    panel.actions = {
        {.id = "main",
         .title = "Sample",
         .subtitle = isOn ? "1:29:41 remaining" : "Inactive",
         .icon = "leaf.fill",
         .appearance = appearance,
         .menu = MenuBarActionMenu{.accessibilityLabel = "Choose"},
         .action = toggle},
        {.id = "lid", .title = "Closed Lid Mode", .subtitle = "Off", .icon = "laptopcomputer.slash"},
        {.id = "eye",
         .title = "Deep Control",
         .subtitle = isOn ? "Active" : "Off",
         .icon = "eye.fill",
         .appearance = appearance},
    };
    panel.headerActions = {{"settings", "Settings", "gearshape"}, {"quit", "Quit", "power"}};
    return panel;
}

QWidget* makeMenuBarPanels()
{
    const Surface surface{Color::popover, Color::quaternary, 14};
    // clang-format off
    return Row{spacing.large, {
        new Card(Column{0, {new MenuBarPanel(samplePanel(true))}}, surface),
        new Card(Column{0, {new MenuBarPanel(samplePanel(false))}}, surface),
    }}.padding(spacing.large).toWidget();
    // clang-format on
}

Button* makeMenuBarButton()
{
    auto* button = new Button("Menu-Bar Popover");
    // The flag is shared because the handlers run long after this function has returned. The
    // function that builds the panel and the toggle inside that panel hold the same bool: it
    // starts as true, one toggle makes it false, and the next panel built says "Inactive".
    const auto isOn = std::make_shared<bool>(true);
    auto* controller = new MenuBarPopoverController(MenuBarRefreshPolicy::manual(), {},
                                                    platform::NotificationCenter::shared(), platform::Clock::system(),
                                                    [isOn] { return samplePanel(*isOn, [isOn] { *isOn = !*isOn; }); });
    // As a child of the button the controller is deleted with it, so the click handler can hold a
    // plain pointer.
    controller->setParent(button);
    // The frame is measured at each click, since the button may have moved on the screen since the
    // last one.
    QObject::connect(button, &Button::clicked, [=] { controller->toggle(frameOnScreen(*button)); });
    return button;
}

QWidget* makePresenters()
{
    auto* page = new QWidget;
    auto* popoverButton = new Button("Popover");
    // The popover and its note are made once and presented again at each click, unlike the sheet
    // and the window below, which are made anew each time.
    auto* popover = new AnchoredPopover(popoverButton, makeNote("A popover", new Stepper(1, 9, 3)), Qt::BottomEdge);
    QObject::connect(popoverButton, &Button::clicked, popover, &AnchoredPopover::present);
    const auto showSheet = [page] {
        auto* done = new Button("Done", {.style = ButtonStyle::prominent});
        Sheet* sheet = appReplacingSheet(page, makeNote("A sheet", done));
        // This connection has to come last: the note needs the button, the sheet needs the note,
        // and only then is there a sheet to dismiss.
        QObject::connect(done, &Button::clicked, sheet, &Sheet::dismiss);
    };
    const auto showWindow = [page] {
        QWidget* window = makeNote("A window", Space{});
        // The window gets no parent here, so closing it is what frees it.
        window->setAttribute(Qt::WA_DeleteOnClose);
        AppWindowPresenter::present(window, frameOnScreen(*page));
    };
    // clang-format off
    Row{spacing.small, {
        makeMenuBarButton(),
        popoverButton,
        new Button("Sheet", {}, showSheet),
        new Button("Window", {}, showWindow),
    }}.padding(spacing.large).attachTo(page);
    // clang-format on
    return page;
}

QWidget* makeNavigationPage(int depth)
{
    auto* page = new QWidget;
    page->setWindowTitle(QString("Page %1").arg(depth));
    // The next page is made only on a click; making it along with this one would recurse without
    // end. The stack is also looked up then, because the page is in no stack yet while it is being
    // built. On "Page 2" a click pushes "Page 3".
    const auto goDeeper = [page, depth] { NavigationStack::containing(page)->push(makeNavigationPage(depth + 1)); };
    Layers{{new Button("Go Deeper", {}, goDeeper)}}.attachTo(page);
    NavigationStack::setToolbar(page, new Button("Info", {.icon = "info", .showsIconOnly = true}));
    return page;
}

QWidget* makeNavigation()
{
    auto* stack = new NavigationStack(makeNavigationPage(1));
    // The second page is pushed at once so that the stack opens with a page to go back to.
    stack->push(makeNavigationPage(2));
    stack->resize(420, 200);
    return stack;
}

QWidget* makeTypographyPicker()
{
    // The store is reached through standard() rather than made for this page, and the key comes
    // from the gallery, so other gallery code can refer to the same setting.
    auto* picker = new AppTypographyPicker(platform::PreferenceStore::standard(), gallery::typographyKey,
                                           {"Dovan active. Sleep prevention enabled."});
    return fixedWidth(Column{0, {picker}}.padding(spacing.large).toWidget(), 520);
}

// clang-format off
const gallery::Pages pages{"foundation", {
    {"menu-bar-panel", makeMenuBarPanels},
    {"presenters", makePresenters},
    {"navigation", makeNavigation},
    {"typography-picker", makeTypographyPicker},
}};
// clang-format on

} // namespace
