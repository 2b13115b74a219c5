#pragma once

// What a grown window leaves behind once it is smaller again: Qt's pixmap cache holds the
// style's pictures of every control at every size it was drawn at (up to its limit, ten
// megabytes), and the C library keeps the pages of the large images freed in the middle of its
// heap, where it cannot give them back by itself.
namespace SizeCaches {

// To be told of each change of the layout scale; gives back what the larger sizes left when
// the scale goes down.
void scaleChanged(double previous, double scale);

} // namespace SizeCaches
