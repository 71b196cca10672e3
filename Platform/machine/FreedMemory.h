// Hands the memory that a closed window freed back to the system.
#pragma once

class QObject;

namespace platform {

/// Whether Qt's font engines go too, which text shown later loads again in a few milliseconds.
enum class FontEngines { dropped, kept };

/// Once the object has been deleted, at the event loop's next pass, Qt lets go of its font engines unless they are to
/// be kept, Xlib forgets the requests that Qt sent through it, and the heap's free pages go back to the system. Runs
/// once for each object and never on a timer, so an idle program stays asleep.
void returnFreedMemoryOnceDeleted(const QObject& object, FontEngines fonts = FontEngines::dropped);

/// Holds the shared thread pool, on which Qt's painting slices its large images, to a couple of threads. Once, at
/// start, on the main thread.
void keepSharedThreadsFew();

/// Hands the heap's free pages back now, once a crowd of short-lived objects has gone. On the main thread.
void returnFreedMemory();

} // namespace platform
