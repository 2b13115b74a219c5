#include "size_caches.h"

#include <QPixmapCache>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace SizeCaches {

namespace {

// Long enough for the window to be laid out and drawn at its new size: the drawing area's
// image and the window's backing store at the larger size are freed only then.
constexpr int kTrimDelayMs = 500;
// The C library's own first choice; setting it keeps it from moving.
constexpr int kLargeBlockBytes = 128 * 1024;

} // namespace

void scaleChanged(double previous, double scale)
{
    if (!(scale < previous))
        return;
    // The pictures at the current size are drawn again on the next paint, a few at a time.
    QPixmapCache::clear();
    QTimer::singleShot(kTrimDelayMs, &trimHeap);
}

void trimHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void returnLargeBlocks()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    // The top of the heap goes back once this much of it is free.
    mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
#endif
}

} // namespace SizeCaches
