// Decodes the embedded PNGs into the image lists.
#include "presentation/sdl/artwork_loader.h"

#include "platform/embedded_assets.h"
#include "platform/sdl/picture_files.h"
#include "presentation/artwork_lists.h"

namespace {

// Stops at the first check that fails: the asset exists, it decodes, and its size matches the
// table exactly. The picture is decoded straight into `into`, so after a wrong size it already
// holds pixels; callers may use it only on true.
bool LoadImage(const std::string& name, TImageSize size, Bitmap32& into, std::string& error) {
  const EmbeddedAsset* asset = FindEmbeddedAsset(name);
  if (asset == nullptr) {
    error = "Built-in image '" + name + "' is missing";
    return false;
  }
  std::string reason;
  if (!LoadPngFromMemory(asset->Data, asset->Size, into, reason)) {
    error = "Built-in image '" + name + "' cannot be read: " + reason;
    return false;
  }
  if (into.Width != size.Width || into.Height != size.Height) {
    error = "Built-in image '" + name + "' is " + std::to_string(into.Width) + " x " +
            std::to_string(into.Height) + ", not " + std::to_string(size.Width) + " x " +
            std::to_string(size.Height);
    return false;
  }
  into.DrawMode = dmOpaque;
  into.MasterAlpha = 255;
  into.StretchFilter = sfNearest;
  return true;
}

// Decodes into a local vector and moves it into place only once all N images have passed, so a
// failure at any index leaves `list` as it was. N is deduced from the size table, which therefore
// sets the list's length.
template <size_t N>
bool LoadList(std::string (*nameOf)(int), const std::array<TImageSize, N>& sizes, std::vector<Bitmap32>& list,
              std::string& error) {
  std::vector<Bitmap32> images(N);
  for (size_t i = 0; i < N; ++i)
    if (!LoadImage(nameOf(int(i)), sizes[i], images[i], error)) return false;
  list = std::move(images);
  return true;
}

}  // namespace

bool LoadArtwork(std::string& error) {
  BitmapList.clear();
  EszkozList.clear();
  if (LoadList(BitmapListAssetName, BitmapListSizes, BitmapList, error) &&
      LoadList(EszkozListAssetName, EszkozListSizes, EszkozList, error))
    return true;
  // The second list can fail after the first was filled, so both are emptied again.
  BitmapList.clear();
  EszkozList.clear();
  return false;
}

bool LoadWindowIcon(Bitmap32& icon, std::string& error) {
  return LoadImage(WindowIconAssetName, WindowIconSize, icon, error);
}
