'use strict';
// The desktop build's side of a comparison: vamo-replay run headless in a fresh copy
// of the game folder (the game saves its settings there, so a folder is never reused).
//
// Environment: VAMO_REPLAY (the native vamo-replay), VAMO_GAME (the game folder the
// site packages).
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

function nativeSetup() {
  const replay = process.env.VAMO_REPLAY;
  const game = process.env.VAMO_GAME;
  for (const [name, value] of [['VAMO_REPLAY', replay], ['VAMO_GAME', game]]) {
    if (!value || !fs.existsSync(value)) {
      console.error(`${name}=${value || ''} does not exist`);
      process.exit(2);
    }
  }
  return { replay, game };
}

// Runs vamo-replay ARGS... GAME_COPY in workDir/name.game; returns its stdout as bytes.
function runReplay(workDir, name, args) {
  const { replay, game } = nativeSetup();
  const folder = path.join(workDir, `${name}.game`);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(game, folder, { recursive: true });
  return execFileSync(replay, [...args, folder], {
    env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
    maxBuffer: 64 << 20,
  });
}

module.exports = { nativeSetup, runReplay };
