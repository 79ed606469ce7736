// Under node there is no Web Audio: give SDL's Emscripten audio driver the few parts of
// an AudioContext it touches when it opens the device, so SDL_mixer can open audio and
// load sounds in a headless run. In a page the browser's own AudioContext is used.
if (typeof process === 'object' && typeof AudioContext === 'undefined') {
  globalThis.AudioContext = class {
    constructor() { this.sampleRate = 44100; this.state = 'running'; this.destination = {}; }
    createScriptProcessor() { return { connect() {}, disconnect() {} }; }
    close() {}
  };
  // Emscripten listens on the document for the first key or click to resume audio.
  // It also asks the navigator whether a microphone could be opened.
  if (typeof navigator === 'undefined') globalThis.navigator = {};
  globalThis.document = { getElementById() { return null; }, addEventListener() {}, removeEventListener() {} };
}
