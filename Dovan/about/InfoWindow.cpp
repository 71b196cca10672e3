/*
 * Builds the separate windows for releases, roadmap, follow-us and credits, and keeps one
 * SingleWindow for each kind. A present function gives its SingleWindow a factory, which makes the
 * content and wraps it with makeInfoWindow(). The releases window has its keeper here, but no
 * present function beside the others.
 */
#include "Dovan/about/InfoWindow.h"

#include "Dovan/about/DovanCreditsNavigationView.h"
#include "Dovan/about/DovanFollowUsView.h"
#include "Dovan/about/RoadmapSettingsView.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"

#include <QCoreApplication>
#include <QKeyEvent>

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;
const QSize minimumInfoSize{tokens.size.macInfoMinimumWidth, tokens.size.macInfoMinimumHeight};

QString localized(const char* text)
{
    return QCoreApplication::translate("dovan::InfoWindow", text);
}

/// Closed windows are freed by their SingleWindow, which itself lives until the program ends.
SingleWindow& kept(SingleWindow*& window)
{
    // The parameter refers to the caller's static pointer, so the object made here is found again
    // on the next call. Passing the pointer by value would make a new SingleWindow each time, and
    // with it lose track of the open window.
    if (!window)
        window = new SingleWindow;
    return *window;
}

/// Escape closes it, unless a control in it has a use for the key.
class InfoWindowFrame : public QWidget {
public:
    // Resizable, but never maximized or full screen: the windows are made for reading at about their own size.
    InfoWindowFrame()
        : QWidget(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                      | Qt::WindowMinimizeButtonHint)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Qt hands a key press to the parent widget when the focused child ignores it, so this
        // runs after the controls have had their turn. Other keys go to QWidget for the usual
        // handling.
        if (event->matches(QKeySequence::Cancel))
            close();
        else
            QWidget::keyPressEvent(event);
    }
};

} // namespace

QWidget* makeInfoWindow(const InfoWindowLook& look, QWidget* content)
{
    auto* window = new InfoWindowFrame;
    window->setObjectName(look.identifier);
    window->setWindowTitle(look.title);
    const auto both = Qt::Horizontal | Qt::Vertical;
    Column{0, {expanding(content, both)}}.expanding(both).attachTo(window);
    window->setMinimumSize(look.minimumSize);
    // Takes the larger value in each direction. Credits asks for 760 by 420 with a minimum of 560
    // by 360 and gets 760 by 420; a size of 500 by 400 with that minimum would become 560 by 400.
    window->resize(look.size.expandedTo(look.minimumSize));
    // Centring comes after resizing, since the position depends on the final size.
    AppWindowPresenter::centerOnScreen(window);
    return window;
}

SingleWindow& releasesInfoWindow()
{
    static SingleWindow* window = nullptr;
    return kept(window);
}

SingleWindow& roadmapInfoWindow()
{
    static SingleWindow* window = nullptr;
    return kept(window);
}

SingleWindow& followUsInfoWindow()
{
    static SingleWindow* window = nullptr;
    return kept(window);
}

SingleWindow& creditsInfoWindow()
{
    static SingleWindow* window = nullptr;
    return kept(window);
}

void presentRoadmapWindow()
{
    roadmapInfoWindow().present([] {
        auto* roadmap = new RoadmapSettingsView({.onDone = closeRoadmapWindow, .showsDoneButton = true});
        return makeInfoWindow({localized("Dovan Roadmap"), "DovanRoadmapWindow", {620, 620}, minimumInfoSize}, roadmap);
    });
}

void closeRoadmapWindow()
{
    // With no roadmap window open the pointer is null and nothing happens. The Done button of the
    // roadmap reaches this function as its onDone.
    if (QWidget* window = roadmapInfoWindow().window())
        window->close();
}

void presentFollowUsWindow()
{
    followUsInfoWindow().present([] {
        return makeInfoWindow({localized("Follow Us"), "DovanFollowUsWindow", minimumInfoSize, minimumInfoSize},
                              new DovanFollowUsView);
    });
}

void presentCreditsWindow()
{
    creditsInfoWindow().present([] {
        return makeInfoWindow({localized("Dovan Credits"), "DovanCreditsWindow", {760, 420}, {560, 360}},
                              new CreditsView);
    });
}

} // namespace dovan
