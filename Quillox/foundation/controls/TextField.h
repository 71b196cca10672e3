// A rounded one-line field. For a password, set its echo mode.
#pragma once

#include <QLineEdit>

namespace quillox {

class TextField : public QLineEdit {
    Q_OBJECT

public:
    /// The title is the placeholder and the accessible name.
    explicit TextField(const QString& title = {});
};

} // namespace quillox
