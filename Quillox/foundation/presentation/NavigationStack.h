// Pages on top of one another, under a bar with a Back button, the top page's title and its toolbar.
#pragma once

#include <QPointer>
#include <QWidget>

namespace quillox {

class Button;
class StackLayout;
class Text;

/// A page's title is its windowTitle(). The bar is left out while it would be empty. Escape goes back as the Back
/// button does, unless a control of the page has a use for the key; on the root page it goes on to the window.
class NavigationStack : public QWidget {
    Q_OBJECT

public:
    explicit NavigationStack(QWidget* root);

    /// Null when the widget is in none.
    static NavigationStack* containing(const QWidget* widget);
    /// Gives a page the controls that the bar shows at its trailing end while the page is on top. The page owns them.
    /// A page may call this from its constructor.
    static void setToolbar(QWidget* page, QWidget* toolbar);

    void push(QWidget* page);
    /// The page is hidden now and deleted later. The root stays.
    void pop();
    QWidget* topPage() const { return m_pages.back().widget; }
    /// 1 with the root alone.
    int depth() const { return int(m_pages.size()); }

signals:
    void topPageChanged(QWidget* page);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Page {
        QWidget* widget;
        /// Gets the focus back when the page is uncovered.
        QPointer<QWidget> focus;
    };

    void add(QWidget* page);
    void showTopPage();
    void updateBar();

    std::vector<Page> m_pages;
    Button* m_back;
    Text* m_title;
    QWidget* m_bar;
    QWidget* m_toolbarArea;
    StackLayout* m_pageLayout;
};

} // namespace quillox
