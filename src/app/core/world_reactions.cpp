// The game's pictures and sound following what the world reports (world/world_events.h).
// Each reaction runs at the moment of its event, so the frame keeps its order: what a
// layer shows, what the panel starts from and when a sound (with its random draws)
// starts are as they would be were the world to do them itself.
#include "app/core/world_reactions.h"

#include "presentation/artwork_lists.h"
#include "presentation/data_panel.h"
#include "presentation/overlay_layers.h"
#include "presentation/world_pictures.h"
#include "sound/sound.h"
#include "state/uvamo.h"
#include "world/tools.h"

namespace {
bool StampSelected() {
  return SelectedTool != 0 && size_t(SelectedTool) < ToolSlots.size() &&
         ToolSlots[size_t(SelectedTool)].Kind == StampKind;
}
}  // namespace

void ReactToWorldEvent(WorldEvent event, int32_t value) {
  switch (event) {
    case WorldEvent::ParticleCollected:
      if (PlayState.Collected % 10 == 0) PlayCollectSound();
      break;
    case WorldEvent::GoalReached:
      PlayGoalSound();
      break;
    case WorldEvent::IntroFrame:
      DrawLayer(MarkerLayerIndex);  // the source marker blinks
      break;
    case WorldEvent::CursorFrameBegun:
      CardLayer.Visible = false;
      MarkerLayer.Visible = false;
      break;
    case WorldEvent::CursorMoved:
      DrawLayer(MarkerLayerIndex);  // the halo around the cursor
      if (StampSelected()) DrawLayer(ToolLayerIndex);
      break;
    case WorldEvent::CursorPainted:
      if (PlayState.Collected >= CurrentLevel.Goal) DrawLayer(CardLayerIndex);
      break;
    case WorldEvent::StampPressed:
      // The stamp's picture blends from now on, also where the panel and the preview
      // copy it.
      if (IsStampIndex(value)) EszkozList[size_t(value)].DrawMode = dmBlend;
      break;
    case WorldEvent::ToolSelectionChanged:
    case WorldEvent::ToolUsed:
      ToolLayer.Visible = false;  // the preview shows again when the cursor next moves
      break;
    case WorldEvent::DiggingStarted:
    case WorldEvent::DiggingEnded:
      break;  // the halo follows Digging when the cursor next moves
    case WorldEvent::CodeEntryEnded:
      CodeLayer.Visible = false;
      break;
    case WorldEvent::LevelShown:
      RestorePanel();  // a new level's panel starts bare
      DrawLayer(CardLayerIndex);
      DrawLayer(MarkerLayerIndex);
      break;
    case WorldEvent::LevelRestarted:
    case WorldEvent::LevelFinished:
      for (TBitmapLayer& layer : Layers) layer.Visible = false;
      break;
    case WorldEvent::LevelLeft:
      CardLayer.Visible = MarkerLayer.Visible = ToolLayer.Visible = false;  // the code box stays
      break;
  }
}

WorldBindings GameWorldBindings() { return WorldBindings{ReactToWorldEvent, ArtworkWorldPictures()}; }
