#pragma once

// What a grown window leaves behind once it is smaller again: Qt's pixmap cache holds the
// style's pictures of every control at every size it was drawn at (up to its limit, ten
// megabytes), and the C library keeps the pages of large images freed in the middle of its
// heap, where it does not give them back by itself.
namespace SizeCaches {

// To be told of each change of the layout scale; when the scale goes down it empties the
// pixmap cache at once and gives the heap's free pages back once the window has been drawn
// at its new size (which frees the larger images).
void scaleChanged(double previous, double scale);

// Gives the free pages of the heap back now: after large images have been freed.
void trimHeap();

// Once, at start: every block the size of an image or a pasted text (128 KiB and more) gets
// its own pages, which go back to the system when it is freed. By itself the C library raises
// that size to the largest block freed so far, so that after one large paste or one grown
// window, blocks of megabytes come from the heap and stay there once freed.
void returnLargeBlocks();

} // namespace SizeCaches
