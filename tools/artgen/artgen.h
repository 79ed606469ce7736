// Every image of the two lists and the window icon, drawn from scratch.
#pragma once

#include "platform/bitmap32.h"

// BitmapList
Bitmap32 MakeCursor(bool facingRight);  // [0], [1]
Bitmap32 MakeEraser();                  // [2]
Bitmap32 MakeMenuButton(int which, bool lit);  // [3..8]: which 0..2
Bitmap32 MakeTitleBanner();             // [9]
Bitmap32 MakeLevelCard();               // [10]
Bitmap32 MakePanelBackground();         // [11]
Bitmap32 MakeSourceMarker();            // [12]
Bitmap32 MakeCodeBox();                 // [13]
Bitmap32 MakeHalo(bool digging);        // [14], [18]
Bitmap32 MakeLevelCompleteCard();       // [15]
Bitmap32 MakeStageCompleteCard();       // [16]
Bitmap32 MakeFinalCard();               // [17]
Bitmap32 MakeDiggerIcon();              // [19]
Bitmap32 MakeMenuBubble();              // [20]

// EszkozList
Bitmap32 MakeBarrier();          // [0]
Bitmap32 MakeChute();            // [1]
Bitmap32 MakeFootball();         // [2]
Bitmap32 MakeFoot();             // [3]
Bitmap32 MakeVerticalTube();     // [4]
Bitmap32 MakeBall();             // [5]
Bitmap32 MakeHorizontalTube();   // [6]
Bitmap32 MakeCollector();        // [7]
Bitmap32 MakeDiscStamp(int kind);  // [8..11]: 0 T-junction, 1 lower, 2 upper, 3 left half

// Pixels that would come out near-white over empty space are made exact white over
// it or at least `visibleDifference` darker than white in some channel.
inline constexpr int StampVisibleDifference = 24;
void RemoveInvisibleLedges(Bitmap32& stamp, int visibleDifference = StampVisibleDifference);

Bitmap32 MakeWindowIcon();
// The window icon's drop at a desktop icon size (32, 64, 128, 256), in full colour.
Bitmap32 MakeAppIcon(int size);

Bitmap32 NewImage(int w, int h, uint32_t fill = 0);
