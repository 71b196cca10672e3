// Starts the program when the user signs in, through an XDG autostart entry.
#pragma once

#include <QString>

namespace platform {

/// Remembers nothing: the entry is the authority, since the desktop's own settings edit it too.
class LoginItem {
public:
    /// `identifier` names both the entry and its icon.
    LoginItem(QString identifier, QString name, QString program);

    /// The running program's own item.
    static LoginItem forThisProgram();

    /// Whether the desktop would start the program: there is an entry, it is switched on, and its program exists.
    bool isRegistered() const;
    /// A failure is logged, and shows in isRegistered().
    void setRegistered(bool isWanted) const;

private:
    QString entryName() const;
    QByteArray entryContents() const;

    QString m_identifier;
    QString m_name;
    QString m_program;
};

} // namespace platform
