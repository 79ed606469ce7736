/*
 * Hands out three functions that look a picture up in the image lists at each call; a value that
 * is no stamp index gives a null pointer instead of a picture.
 */
#include "presentation/world_pictures.h"

#include "presentation/artwork_lists.h"
#include "presentation/overlay_layers.h"

namespace {
const Bitmap32& ArtworkCursor(bool facingRight) {
  return ListImage(BitmapList, facingRight ? CursorRightImage : CursorLeftImage);
}

const Bitmap32& ArtworkCursorEraser() { return ListImage(BitmapList, EraserImage); }

const Bitmap32* ArtworkStamp(int32_t value) { return IsStampIndex(value) ? &EszkozList[size_t(value)] : nullptr; }
}  // namespace

WorldPictureSource ArtworkWorldPictures() {
  return WorldPictureSource{ArtworkCursor, ArtworkCursorEraser, ArtworkStamp};
}
