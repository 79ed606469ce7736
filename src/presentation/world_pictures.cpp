#include "presentation/world_pictures.h"

#include "presentation/artwork_lists.h"
#include "presentation/overlay_layers.h"

namespace {
constexpr int CursorLeftImage = 0;
constexpr int CursorRightImage = 1;
constexpr int EraserImage = 2;

const Bitmap32& ArtworkCursor(bool facingRight) {
  return ListImage(BitmapList, facingRight ? CursorRightImage : CursorLeftImage);
}

const Bitmap32& ArtworkCursorEraser() { return ListImage(BitmapList, EraserImage); }

const Bitmap32* ArtworkStamp(int32_t value) { return IsStampIndex(value) ? &EszkozList[size_t(value)] : nullptr; }
}  // namespace

WorldPictureSource ArtworkWorldPictures() {
  return WorldPictureSource{ArtworkCursor, ArtworkCursorEraser, ArtworkStamp};
}
