// The SDL picture and font services, started once for the editor's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_platform.h"

class EditorPlatform : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(InitSdlPlatform(error)) << error;
  }
  void TearDown() override { ShutdownSdlPlatform(); }
};
