// A common fixture for the play tests (layers, cursor, tools, level operations):
// fresh game state, a white 400 × 400 field, a virtual clock, stand-in artwork of the
// real sizes, and recording fakes for text, error box and pointer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "state/uvamo.h"
#include "platform/platform_hooks.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "presentation/artwork_lists.h"
#include "presentation/overlay_layers.h"

struct RecordedText {
  const Bitmap32* target;
  int32_t x, y;
  std::string text;
  int32_t size;
};

// Stand-in colours: each image has one colour of its own, so a test can tell which one
// a layer or the field took. Cursor images are hard, the eraser is white, stamps hard.
inline uint32_t FixtureScreenColour(int n) {
  if (n == 2) return 0xFFFFFFFFu;
  return PackArgb(255, uint8_t(10 + n), 0, 0);
}
inline uint32_t FixtureStampColour(int n) { return PackArgb(255, 0, uint8_t(20 + n), 0); }

inline void FillFixtureArtwork() {
  const std::pair<int, int> screenSizes[21] = {
      {6, 6},     {6, 6},     {6, 6},     {250, 40},  {250, 40},  {250, 40},  {250, 40},
      {250, 40},  {250, 40},  {250, 100}, {300, 200}, {200, 600}, {30, 30},   {200, 50},
      {21, 21},   {300, 200}, {300, 200}, {300, 200}, {21, 21},   {165, 60},  {10, 11}};
  const std::pair<int, int> stampSizes[12] = {{100, 10}, {80, 80}, {50, 50}, {50, 35},
                                              {24, 130}, {27, 28}, {45, 20}, {25, 60},
                                              {30, 30},  {30, 30}, {30, 30}, {30, 30}};
  BitmapList.assign(21, Bitmap32{});
  for (int n = 0; n < 21; ++n) {
    BitmapList[size_t(n)].SetSize(screenSizes[n].first, screenSizes[n].second);
    BitmapList[size_t(n)].Clear(FixtureScreenColour(n));
  }
  EszkozList.assign(12, Bitmap32{});
  for (int n = 0; n < 12; ++n) {
    EszkozList[size_t(n)].SetSize(stampSizes[n].first, stampSizes[n].second);
    EszkozList[size_t(n)].Clear(FixtureStampColour(n));
  }
}

class PlayFixture : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    ResetGameState();
    DestroyLayers();
    GameScreenWidth = GameScreenHeight = DesignScreenSize;
    FillFixtureArtwork();
    Field.SetSize(400, 400);
    Field.Clear(0xFFFFFFFFu);
    SetNow(100000);
    services->Clock = &clock;
    SetTextRenderer([this](Bitmap32& target, int32_t x, int32_t y, const std::string& text, int32_t size) {
      texts.push_back({&target, x, y, text, size});
    });
    services->ErrorBox = [this](const std::string& text) { errors.push_back(text); };
    services->PointerShape = [this](TPointerShape shape) { pointers.push_back(shape); };
    SetPictureLoader(nullptr);
  }

  void TearDown() override {
    SetTextRenderer(nullptr);
    SetPictureLoader(nullptr);
    DestroyLayers();
    BitmapList.clear();
    EszkozList.clear();
  }

  // The millisecond counter reads `tick` from now on.
  void SetNow(uint32_t tick) { clock = VirtualTickSource(tick); }

  VirtualTickSource clock{0};
  std::vector<RecordedText> texts;
  std::vector<std::string> errors;
  std::vector<TPointerShape> pointers;
};
