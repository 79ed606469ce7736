// The play branch of a game frame: what one frame does while a level runs.
#pragma once

// Pointer shape, digger time-out, then the intro marker or the tool cursor, and last
// one step of every particle.
void PlayBranch();
