// The gallery's window: a list of pages beside the chosen one.
#pragma once

#include "Quillox/foundation/Views.h"

namespace gallery {

class Browser : public QWidget {
public:
    explicit Browser(const QStringList& pageNames);

private:
    void showPage(const QString& name);

    QWidget* m_stage = new QWidget;
    std::map<QString, quillox::CardButton*> m_entries;
};

} // namespace gallery
