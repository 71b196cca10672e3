// What the arcade's core throws. Every failure carries a sentence that the player can be shown.
#pragma once

#include <QCoreApplication>

#include <stdexcept>

namespace dovan {

class ArcadeError : public std::runtime_error {
    Q_DECLARE_TR_FUNCTIONS(ArcadeError)

public:
    enum class Kind { missingResource, unableToLoad, incompatibleSave, file };

    static ArcadeError missingResource() { return {Kind::missingResource, tr("The game could not be found.")}; }
    static ArcadeError unableToLoad() { return {Kind::unableToLoad, tr("The game could not be started.")}; }
    static ArcadeError incompatibleSave()
    {
        return {Kind::incompatibleSave,
                tr("This saved session could not be restored. Your cartridge save is still available.")};
    }
    /// A file could not be read, understood or written.
    static ArcadeError file(const QString& description) { return {Kind::file, description}; }

    Kind kind() const { return m_kind; }
    QString errorDescription() const { return what(); }

private:
    ArcadeError(Kind kind, const QString& description)
        : std::runtime_error(description.toStdString())
        , m_kind(kind)
    {
    }

    Kind m_kind;
};

} // namespace dovan
