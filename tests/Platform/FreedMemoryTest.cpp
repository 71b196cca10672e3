#include "Platform/machine/FreedMemory.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

TEST(FreedMemory, GoesBackOnceTheObjectIsDeletedAndTheLoopComesRound)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "Only glibc's own allocator keeps freed pages this way";
#endif
    constexpr size_t large = 256 * 1024;
    constexpr int count = 64;
    // As a window's first large buffer does, a freed block of a megabyte raises the allocator's mmap threshold past
    // the blocks that follow, so that they come from the heap.
    std::free(std::malloc(1024 * 1024));
    std::vector<void*> largeBlocks;
    std::vector<std::unique_ptr<char[]>> pins;
    for (int i = 0; i < count; ++i) {
        largeBlocks.push_back(std::malloc(large));
        std::memset(largeBlocks.back(), 1, large);
        // A small block that lives on after each, so that the heap cannot shrink from its top.
        pins.push_back(std::make_unique<char[]>(64));
    }
    for (void* block : largeBlocks)
        std::free(block);
    const qint64 freedButKept = residentBytes();

    auto object = std::make_unique<QObject>();
    returnFreedMemoryOnceDeleted(*object);
    QCoreApplication::processEvents();
    EXPECT_GT(residentBytes(), freedButKept - qint64(count * large / 2)) << "Given back before the object went";

    object.reset();
    QCoreApplication::processEvents();
    EXPECT_LT(residentBytes(), freedButKept - qint64(count * large / 2));
}

/// The threads of this process that a thread pool started.
int pooledThreads()
{
    int count = 0;
    for (const auto& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name("/proc/self/task/" + task + "/comm");
        count += name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)";
    }
    return count;
}

TEST(FreedMemoryOnDesktop, PaintingLargePicturesStartsNoMoreThanACoupleOfThreads)
{
    if (QThread::idealThreadCount() <= 2)
        GTEST_SKIP() << "A pool of this machine's own size has no more threads than the limit";
    keepSharedThreadsFew();
    const int before = pooledThreads();

    // What a window's backdrop goes through: a large fill, a smooth scaling and conversions, each sliced across the
    // shared pool when it has the threads, as often as a session of windows would.
    for (int round = 0; round < 20; ++round) {
        QImage picture(1800, 1800, QImage::Format_ARGB32_Premultiplied);
        QPainter(&picture).fillRect(picture.rect(), QColor(40, 90, 200, 180));
        const QImage scaled = picture.scaled(900, 900, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_FALSE(scaled.convertToFormat(QImage::Format_RGB888).isNull());
        ASSERT_FALSE(picture.convertToFormat(QImage::Format_RGB32).isNull());
    }

    EXPECT_LE(pooledThreads() - before, 2);
}

#ifdef __GLIBC__
/// What the program has allocated and not freed, in every arena.
qint64 allocatedBytes()
{
    return qint64(mallinfo2().uordblks);
}

TEST(FreedMemoryOnDesktop, NothingIsKeptOfTheTitlesThatAClosedWindowWasGiven)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers' allocators do not count as glibc's does";
#endif
    constexpr int titles = 4000;
    // A first window, so that whatever Qt sets up once for the screen is there before the count starts.
    auto first = std::make_unique<QWidget>();
    first->show();
    test::settle();
    first.reset();
    test::settle();
    const qint64 before = allocatedBytes();

    QPointer window = new QWidget;
    window->show();
    // Each title goes to the X server through Xlib as well, as a game's title does once it plays.
    for (int title = 0; title < titles; ++title)
        window->setWindowTitle(QString::number(title));
    test::settle();
    returnFreedMemoryOnceDeleted(*window);
    window->deleteLater();
    ASSERT_TRUE(test::eventually([&] { return window.isNull(); }));
    test::settle();

    // Xlib would keep a record of each title, over 90 KB in all.
    EXPECT_LT(allocatedBytes() - before, titles * 24 / 4);
}

/// A window that shows a line of text in each of these pixel sizes of the application's font.
std::unique_ptr<QWidget> windowWithText(int smallest, int largest)
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    for (int size = smallest; size <= largest; ++size) {
        auto* label = new QLabel("The quick brown fox jumps over the lazy dog 0123456789");
        QFont font = label->font();
        font.setPixelSize(size);
        label->setFont(font);
        layout->addWidget(label);
    }
    window->show();
    test::settle();
    return window;
}

TEST(FreedMemoryOnDesktop, TheFontEnginesThatAClosedWindowDrewWithAreLetGo)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers' allocators do not count as glibc's does";
#endif
    // The font database is read once, for the first text.
    windowWithText(12, 12).reset();
    test::settle();
    const qint64 before = allocatedBytes();

    QPointer window = windowWithText(8, 40).release();
    returnFreedMemoryOnceDeleted(*window);
    window->deleteLater();
    ASSERT_TRUE(test::eventually([&] { return window.isNull(); }));
    test::settle();

    // Each size has an engine of its own, with its glyphs: some 700 KB in all while they are kept.
    EXPECT_LT(allocatedBytes() - before, 32 * 1024);
}
#endif

} // namespace
} // namespace platform
