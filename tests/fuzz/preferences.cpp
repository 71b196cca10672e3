// The preferences file is the user's to edit, and may be damaged by a crash or a full disk.
#include "Platform/preferences/PreferenceStore.h"
#include "tests/fuzz/FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(fuzzBytes(data, size));
    file.close();

    platform::PreferenceStore store(path);
    for (const auto& key : store.storedKeys()) {
        (void)store.value(key);
        (void)store.integer(key);
        (void)store.texts(key);
        (void)store.date(key);
    }
    store.set("fuzz", true);
    // What was read must be written back as it was, less nothing.
    const QStringList before = store.storedKeys();
    platform::PreferenceStore reread(path);
    if (reread.storedKeys() != before || reread.unreadable())
        __builtin_trap();
    // Damaged files are kept beside it, and would pile up.
    QDir here(folder.path());
    for (const auto& name : here.entryList(QDir::Files | QDir::Hidden))
        here.remove(name);
    return 0;
}
