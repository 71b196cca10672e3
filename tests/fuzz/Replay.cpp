// Feeds a fuzz target every file in the folders and files that it is given, as libFuzzer would.
#include <QDirIterator>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    int inputs = 0;
    for (int index = 1; index < argc; ++index) {
        QStringList files{QString::fromLocal8Bit(argv[index])};
        if (QFileInfo(files.front()).isDir()) {
            files.clear();
            for (QDirIterator each(QString::fromLocal8Bit(argv[index]), QDir::Files); each.hasNext();)
                files << each.next();
        }
        for (const auto& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            // Twice, since libFuzzer counts on a target doing the same with an input however often it comes.
            for (int time = 0; time < 2; ++time)
                LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
            ++inputs;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    return inputs > 0 ? 0 : 1;
}
