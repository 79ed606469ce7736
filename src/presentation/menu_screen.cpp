#include "presentation/menu_screen.h"

#include "state/uvamo.h"
#include "platform/platform_hooks.h"
#include "platform/random.h"
#include "presentation/artwork_lists.h"
#include "presentation/overlay_layers.h"

namespace {
constexpr uint32_t OpaqueWhite = 0xFFFFFFFFu;

void CopyWholeImage(int n, int32_t x, int32_t y) {
  const Bitmap32& image = ListImage(BitmapList, n);
  CopyImageBlock(image, TRect{0, 0, image.Width, image.Height}, x, y);
}

bool PointerOver(TFieldRect r) { return PointInRect(PlayState.MouseX, PlayState.MouseY, r); }

void DrawBubble() {
  PlayState.SpriteX += Random(3) - 1;
  PlayState.SpriteY -= Random(2) + 4;
  // A fresh threshold every frame: the bubble climbs on unseen for a while.
  const int32_t r = Random(600);
  if (PlayState.SpriteY < -600 - r) {
    PlayState.SpriteY = BubbleRestartRow;
    PlayState.SpriteX = Random(400);
  }
  // BlendImage blends whatever the picture's draw mode: the artwork list stays as read.
  BlendImage(ListImage(BitmapList, BubbleImage), PlayState.SpriteX, PlayState.SpriteY);
}
}  // namespace

void MenuFrame() {
  SetGamePointer(crArrow);
  Field.Clear(OpaqueWhite);
  CopyWholeImage(TitleImage, 75, 20);
  // The three hover tests are independent: on the shared rows two buttons light up.
  CopyWholeImage(!CodeEntry && PointerOver(StartButtonRect) ? StartButtonLitImage : StartButtonImage,
                 StartButtonRect.Left, StartButtonRect.Top);
  CopyWholeImage(!CodeEntry && PointerOver(SettingsButtonRect) ? SettingsButtonLitImage : SettingsButtonImage,
                 SettingsButtonRect.Left, SettingsButtonRect.Top);
  CopyWholeImage(!CodeEntry && PointerOver(ExitButtonRect) ? ExitButtonLitImage : ExitButtonImage,
                 ExitButtonRect.Left, ExitButtonRect.Top);
  DrawBubble();
}
