// Water: one-pixel particles that fall with growing speed, drift sideways toward the
// nearer drop when they rest, wear away light terrain and are collected on goal green.
// A particle exists only as its record in Particles and one WaterColour pixel.
#pragma once

#include <cstdint>

inline constexpr int32_t NoDrop = 1000;  // a sideways scan that found no drop
// The sideways scans stop at this fixed column: levels are laid out 400 pixels wide.
inline constexpr int32_t ScanLimitColumn = 400;

// Every emitted particle is kept until the level ends and stepped every frame, so the
// emission stops here whatever a level's ParticleTotal says: a million (six times the
// pixels of a level picture) is far past any playable level and still fits in memory
// (a record takes 16 bytes: 16 MB, up to 32 MB with the vector's spare room) and in
// a frame's time (docs/performance.md: 3 to 4 ms when all of them rest, about 10 ms
// when a source keeps most of them stacked and moving, of the 15.6 ms frame).
inline constexpr int32_t MaxParticles = 1000000;

// Appends a particle at (x, y) with speed 0 and returns true; the caller sets Active.
// At MaxParticles it adds nothing and returns false.
bool AddParticle(int32_t x, int32_t y);
// No particles: a level starts or ends; the store keeps its room for the next level.
void ClearParticles();
// One step of every particle emitted so far, in index order.
void StepParticles();

// The per-particle pieces of a step. The probes report "blocked"; each may erode the
// light pixel it looks at, and the one below may collect the particle.
bool ProbeBelow(int32_t i);
bool ProbeRight(int32_t i);
bool ProbeLeft(int32_t i);
int32_t ScanRight(int32_t i);
int32_t ScanLeft(int32_t i);
void NudgeParticle(int32_t i);
void FlowSideways(int32_t i);
