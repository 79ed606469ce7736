// The page around the game: the canvas's size, full screen, the error box, the settings
// form, the recording's download and the played recording's report. The game reaches
// it as Module.vamoPage (src/platform/web/page_bridge.cpp); tests and people read
// window.vamoStatus() (docs/web.md, "Page contract").
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const playing = params.has("play");
  const canvas = document.getElementById("canvas");
  const stage = document.getElementById("vamo-stage");
  const errorBox = document.getElementById("vamo-error");
  const report = document.getElementById("vamo-report");
  const loading = document.getElementById("vamo-loading");
  const downloadButton = document.getElementById("vamo-download");
  const fullScreenButton = document.getElementById("vamo-fullscreen");
  const form = document.getElementById("vamo-settings");
  const errors = [];
  let runtimeReady = false;
  let recordingPath = "";

  // The canvas is the window. In the page it takes the window's own size rule for the
  // largest window the page holds (the game computes it: vamo_page_fit); in full screen
  // it covers the screen. A recording plays back at the design size, as vamo-replay
  // plays it, whatever the page's size.
  function layout() {
    let width, height;
    if (document.fullscreenElement) {
      width = window.innerWidth;
      height = window.innerHeight;
    } else {
      const fit = Module._vamo_page_fit(playing ? 1 << 20 : stage.clientWidth, playing ? 600 : stage.clientHeight);
      width = Math.floor(fit / 65536);
      height = fit % 65536;
    }
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
  }
  function relayout() {
    if (!runtimeReady) return;
    layout();
    // SDL takes the canvas's new size from the browser's resize event.
    window.dispatchEvent(new Event("resize"));
  }
  // Before SDL's own handler, registered later: the canvas has its new size when SDL
  // reads it. A playback keeps its size: SDL never hears of the page's.
  window.addEventListener("resize", event => {
    if (!runtimeReady) return;
    layout();
    if (playing) event.stopImmediatePropagation();
  }, true);

  // Full screen is granted only inside a click or a key's handler. The game asks for
  // it (the remembered choice) whenever it likes: the request waits for the next one.
  let fullScreenWanted = false;
  function inGesture() {
    return !navigator.userActivation || navigator.userActivation.isActive;
  }
  function enterFullScreen() {
    fullScreenWanted = false;
    if (!document.fullscreenElement) stage.requestFullscreen().catch(() => {});
  }
  function toggleFullScreen() {
    if (playing) return;  // a recording plays back at its own sizes
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else enterFullScreen();
  }
  for (const type of ["mousedown", "keydown", "touchend"]) {
    window.addEventListener(type, () => { if (fullScreenWanted && inGesture()) enterFullScreen(); }, true);
  }
  document.addEventListener("fullscreenchange", relayout);
  fullScreenButton.addEventListener("click", () => { toggleFullScreen(); canvas.focus(); });
  window.addEventListener("keydown", event => {
    const toggle = event.key === "F11" || (event.altKey && event.key === "Enter");
    if (!toggle) return;
    // The browser's own F11 would leave the game's layout behind.
    event.preventDefault();
    if (!event.repeat) toggleFullScreen();
  }, true);

  downloadButton.addEventListener("click", () => {
    if (!runtimeReady || !recordingPath) return;
    const text = Module.UTF8ToString(Module._vamo_recording_so_far());
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], {type: "text/plain"}));
    link.download = "vamo-recording.txt";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });

  // The settings form, built by the game from the dialog's controls
  // (src/settings/web/settings_form_view.cpp). What the player does waits here for
  // the game's next event step.
  const settings = {
    actions: [],
    checks: [],
    tracks: [],
    client: null,
    add(kind, id, caption, place, number, min, max) {
      const px = value => value + "px";
      if (kind === "dialog") {
        form.innerHTML = "";
        const bar = document.createElement("div");
        bar.className = "vamo-caption";
        const title = document.createElement("span");
        title.textContent = caption;
        const close = document.createElement("button");
        close.type = "button";
        close.id = "vamo-settings-close";
        close.textContent = "\u00d7";
        close.title = "Close";
        close.addEventListener("click", () => settings.actions.push("close"));
        bar.append(title, close);
        this.client = document.createElement("div");
        this.client.className = "vamo-client";
        this.client.style.width = px(place.width);
        this.client.style.height = px(place.height);
        form.append(bar, this.client);
        return;
      }
      let element;
      if (kind === "group") {
        element = document.createElement("fieldset");
        const legend = document.createElement("legend");
        legend.textContent = caption;
        element.append(legend);
      } else if (kind === "preset" || kind === "ok") {
        element = document.createElement("button");
        element.type = "button";
        element.textContent = caption;
        element.addEventListener("click", () => settings.actions.push(kind === "ok" ? "ok" : "preset " + number));
      } else if (kind === "check") {
        element = document.createElement("label");
        const box = document.createElement("input");
        box.type = "checkbox";
        box.id = id;
        box.addEventListener("change", () => settings.actions.push("check " + number + (box.checked ? " on" : " off")));
        element.append(box, document.createTextNode(caption));
        this.checks[number - 1] = box;
        id = "";
      } else if (kind === "track") {
        element = document.createElement("input");
        element.type = "range";
        element.min = min;
        element.max = max;
        element.step = 1;
        element.addEventListener("input", () => settings.actions.push("track " + number + " " + element.value));
        this.tracks[number - 1] = element;
      } else {
        element = document.createElement("span");
        element.textContent = caption;
      }
      if (id) element.id = id;
      Object.assign(element.style, {left: px(place.left), top: px(place.top), width: px(place.width),
                                    height: px(place.height)});
      this.client.append(element);
    },
    show(shown) {
      form.hidden = !shown;
      if (!shown) canvas.focus();
    },
    setChecks(values) {
      values.forEach((value, i) => { if (this.checks[i]) this.checks[i].checked = !!value; });
    },
    setTrack(index, min, max, position) {
      const track = this.tracks[index];
      if (!track) return;
      track.min = min;
      track.max = max;
      track.value = position;
    },
    takeActions() {
      const text = this.actions.join("\n");
      this.actions = [];
      return text;
    },
  };
  // Keys typed in the form are the form's, not the game's.
  for (const type of ["keydown", "keyup", "keypress"]) form.addEventListener(type, event => event.stopPropagation());
  form.addEventListener("submit", event => event.preventDefault());

  function webglRasterisesOnCpu() {
    const gl = document.createElement("canvas").getContext("webgl");
    if (!gl) return false;
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    gl.getExtension("WEBGL_lose_context")?.loseContext();
    return /SwiftShader|llvmpipe|softpipe|Software/i.test(name);
  }

  window.Module = {
    canvas: canvas,
    vamoPage: {
      showError(text) {
        errors.push(text);
        const line = document.createElement("p");
        line.textContent = text;
        errorBox.append(line);
        errorBox.hidden = false;
      },
      showReport(json) {
        window.vamoReport = json;
        report.textContent = json;
        console.log(json);
      },
      showEnded() {
        loading.textContent = playing ? "The recording has ended." : "Vamo has ended: reload the page to play again.";
      },
      offerRecording(path) {
        recordingPath = path;
        downloadButton.hidden = false;
      },
      requestFullScreen(on) {
        if (!on) {
          if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
          return;
        }
        fullScreenWanted = true;
        if (inGesture()) enterFullScreen();
      },
      settings: settings,
    },
    // ?renderer=NAME picks SDL's renderer (SDL_RENDER_DRIVER: opengles2, software), as
    // the environment variable does on the desktop. Otherwise WebGL, unless it only
    // rasterises on the CPU (no graphics card): then SDL's own software renderer costs
    // far less, as the desktop window decides for Mesa's llvmpipe.
    preRun: [() => {
      const chosen = params.get("renderer") || (webglRasterisesOnCpu() ? "software" : "");
      if (chosen) ENV.SDL_RENDER_DRIVER = chosen;
      // SDL's software picture in the browser is as large as the canvas in CSS pixels:
      // on a high-density display the canvas keeps those, and the browser scales them.
      if (chosen === "software") ENV.SDL_VIDEO_HIGHDPI_DISABLED = "1";
    }],
    print: text => console.log(text),
    printErr: text => console.warn(text),
    setStatus: text => { loading.textContent = text; },
    onRuntimeInitialized() {
      runtimeReady = true;
      loading.textContent = "";
      layout();
      canvas.focus();
    },
    onAbort(what) {
      Module.vamoPage.showError("The game stopped: " + what);
    },
  };

  // The settings and the full-screen choice are written to the browser's storage as
  // they change; a page being hidden (or closed) writes whatever is still pending.
  document.addEventListener("visibilitychange", () => {
    if (document.hidden && runtimeReady && Module.FS) Module.FS.syncfs(false, () => {});
  });

  window.vamoStatus = function () {
    let status = {ready: false, screen: "loading", level: "", frame: 0, settingsShown: false,
                  recording: false, playing: playing, ended: false};
    if (runtimeReady) status = JSON.parse(Module.UTF8ToString(Module._vamo_status_json()));
    status.errors = errors.slice();
    // The start-up did not complete: its error is what the player sees.
    if (status.screen === "loading" && errors.length) status.screen = "error";
    return status;
  };
})();
