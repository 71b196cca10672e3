// Texts by key, with printf-style placeholders and plural forms.
#pragma once

#include <QJsonObject>
#include <QLocale>
#include <QVariantList>

namespace quillox {

/// An entry is a text, or an object with the forms "one" and "other" (and "zero", if wanted), among which the first
/// whole-number argument chooses.
class StringTable {
public:
    /// Later entries replace earlier ones.
    void add(const QJsonObject& entries);

    /// A key that the table lacks is its own text. Without arguments nothing is formatted.
    QString text(const QString& key, const QVariantList& arguments = {}, const QLocale& locale = {}) const;

private:
    QJsonObject m_entries;
};

/// Fills in %@, %d, %lld, %.1f and their positional forms (%2$@). A placeholder without an argument stays as it is.
QString formatted(const QString& format, const QVariantList& arguments, const QLocale& locale = {});

} // namespace quillox
