// The notes of one release, a page at a time. It stores nothing: what follows an action is its presenter's affair.
#pragma once

#include "Quillox/notices/releases/AppRelease.h"
#include "Quillox/notices/views/QuilloxLaunchNoticeBackdrop.h"

namespace quillox {

class Button;
class PageIndicator;
class ReleasePager;

enum class AppReleasePresentationAction { previous, next, done, close };

class WhatsNewView : public QuilloxLaunchNoticeBackdrop {
    Q_OBJECT

public:
    WhatsNewView(AppRelease release, const LaunchNoticeEnvironment& environment);

    int selectedIndex() const { return m_selectedIndex; }

signals:
    /// Sent before the page changes or the view goes.
    void actionPerformed(AppReleasePresentationAction action);
    /// Sent after done or close; the view then leaves the sheet or navigation stack that shows it.
    void dismissed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Stack makeHeader();
    Stack makeActionRow();
    Button* makePreviousButton();

    bool isProminent() const;
    bool hasNextPage() const { return m_selectedIndex < m_release.itemCount() - 1; }
    void showNextPage();
    void showPreviousPage();
    void selectPage(int index);
    void announceSelectedPage();
    void performPrimaryAction();
    void finish(AppReleasePresentationAction action);

    AppRelease m_release;
    int m_selectedIndex = 0;
    bool m_hasAppeared = false;
    ReleasePager* m_pager;
    /// Null for fewer than two pages.
    PageIndicator* m_indicator;
    Button* m_previousButton;
    Button* m_primaryButton;
};

} // namespace quillox
