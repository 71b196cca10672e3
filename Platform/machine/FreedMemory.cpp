#include "Platform/machine/FreedMemory.h"

#include "Platform/x11/X11Display.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

/// A window passes through buffers of a few hundred kilobytes: its backing store, its pictures, its text layouts. Once
/// a larger one has been freed, glibc's allocator raises its mmap threshold past them, so that they come from its
/// arenas, where small blocks that live on keep the pages between them. Nothing stays allocated, yet resident memory
/// rose by 0.1 MB every few hundred windows; with the threshold held, or with one arena, it stayed flat. `malloc_trim`
/// gives every whole free page of every arena back to the system. Xlib's records of a window's titles would live on
/// between such pages, so they go first.
void returnFreedMemory()
{
    settleQtX11Requests();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Qt keeps every font engine that drew text, with its glyphs, its shaping tables and the font file mapped, until the
/// fonts take 4 MB: the tray, which draws none, would keep what its last window used for good, some 0.7 MB. Text
/// shown later loads what it needs again, a few milliseconds for a window's six or so. QFont::cleanup() drops the
/// cache of this thread alone, the main one; live fonts find their engines again, as after a change of the font
/// database.
namespace {
void dropFontEngines()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QFont::cleanup();
}
} // namespace

/// The shared pool starts a thread for each core as Qt converts, scales and fills a window's large pictures in slices.
/// Each thread keeps its stack and an arena of the allocator while windows keep coming, and one that the pool adds
/// late, when two paintings happen to overlap, raises resident memory by a step that stays. Two threads paint a
/// settings window as quickly as fifteen do. Nothing that blocks for long may run on this pool, since painting waits
/// for its slices: password checks have a pool of their own.
void keepSharedThreadsFew()
{
    constexpr int sharedThreads = 2;
    QThreadPool::globalInstance()->setMaxThreadCount(sharedThreads);
}

void returnFreedMemoryOnceDeleted(const QObject& object, FontEngines fonts)
{
    QObject::connect(&object, &QObject::destroyed, QCoreApplication::instance(), [fonts] {
        // Queued, so that the children and whatever else the deletion lets go of are freed first.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [fonts] {
                if (fonts == FontEngines::dropped)
                    dropFontEngines();
                returnFreedMemory();
            },
            Qt::QueuedConnection);
    });
}

} // namespace platform
