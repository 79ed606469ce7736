// A test program that runs the world hosts it as the game does: the game's reactions
// and the artwork's pictures are installed for the whole run (a test that watches the
// events installs its own over them).
#include <gtest/gtest.h>

#include <optional>

#include "app/core/world_reactions.h"

namespace {
class GameWorldEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { bindings_.emplace(GameWorldBindings()); }
  void TearDown() override { bindings_.reset(); }

 private:
  std::optional<ScopedWorldBindings> bindings_;
};

[[maybe_unused]] ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new GameWorldEnvironment);
}  // namespace
