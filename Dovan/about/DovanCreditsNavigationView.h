// The credits window's content: the credits list, and the pages it leads to, under a title and a Back button.
#pragma once

#include <QWidget>

#include <variant>

namespace quillox {
class Button;
class Text;
} // namespace quillox

namespace dovan {

/// A package that Dovan is built with, as the package list names it.
struct PackageRecord {
    QString kind;
    QString identity;
    QString name;
    std::optional<QString> version;
    std::optional<QString> branch;
    std::optional<QString> revision;
    QString location;
    /// Nothing for a package whose licence the list does not hold.
    std::optional<QString> license;
};

/// The packages in the list's order. Nothing for a file that is missing or is not such a list, which it is not
/// when one record lacks a text it must have, or holds something other than a text under one of its keys.
QList<PackageRecord> readPackageList(const QString& path);
/// The list that ships with Dovan.
QString packageListPath();

class CreditsView : public QWidget {
    Q_OBJECT

public:
    struct License {
        QString title;
        QString text;
    };
    struct Acknowledgments {};
    struct FontLicenses {};
    using Destination = std::variant<License, Acknowledgments, FontLicenses>;

    CreditsView();

    /// The title that the header shows.
    QString title() const;
    int depth() const { return int(m_path.size()); }

    void push(Destination destination);
    void back();

protected:
    /// Escape goes back as the Back button does; on the first page it goes on to the window, which closes.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showTop();
    QWidget* makePage(const Destination& destination);
    QWidget* makeAcknowledgments();
    QWidget* makeFontLicenses();

    std::vector<Destination> m_path;
    /// For each page on the path, the name of the row of the page before it that opened it, which gets the focus
    /// back as the keys go back. The pages are built anew on each visit.
    QStringList m_openedBy;
    quillox::Text* m_title;
    quillox::Button* m_back;
    QWidget* m_page;
};

} // namespace dovan
