#include "size_caches.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace SizeCaches {

void scaleChanged(double previous, double scale)
{
    if (!(scale < previous))
        return;
    // The pictures at the current size are drawn again on the next paint, a few at a time.
    QPixmapCache::clear();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace SizeCaches
