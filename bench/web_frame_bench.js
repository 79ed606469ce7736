'use strict';
// A whole frame of the page in headless chromium: the page's own ?bench=1 mode times
// every frame (game tick and presenting it) with performance.now(); this opens it at
// a viewport of WIDTH × HEIGHT, switches to full screen, lets the level run for
// SECONDS and prints the mean frame of that stretch (and the longest since start-up).
//
//   node bench/web_frame_bench.js SITE_DIR [SECONDS [WIDTH HEIGHT [QUERY]]]
//
// Defaults: 20 s at 1920 × 1080 on level 1 (`level=1`). Needs puppeteer-core on
// NODE_PATH (bench/web_page.sh installs it). VAMO_CHROMIUM_ARGS: more switches.
const path = require('path');
const { serve } = require('../tests/web/browser/serve');
const { launchChromium } = require('../tests/web/browser/browser');

async function main() {
  const [site, seconds = '20', width = '1920', height = '1080', query = 'level=1'] = process.argv.slice(2);
  if (!site || !(Number(seconds) > 0) || !(Number(width) > 0) || !(Number(height) > 0)) {
    console.error('usage: web_frame_bench.js SITE_DIR [SECONDS [WIDTH HEIGHT [QUERY]]]');
    process.exit(2);
  }
  const { server, origin } = await serve({ '/': path.resolve(site) });
  const browser = await launchChromium({ width: Number(width), height: Number(height) });
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
    await page.goto(`${origin}/index.html?bench=1&${query}`, { waitUntil: 'load' });
    await page.waitForFunction(() => window.vamoBench && window.vamoBench.frames > 0, { timeout: 120000 });
    // Full screen (a click is the gesture the browser asks for): the canvas then covers
    // the whole viewport, as the desktop's client area covers the screen.
    await page.click('#vamo-fullscreen');
    await page.waitForFunction((w, h) => window.vamoBench.width === w && window.vamoBench.height === h,
      { timeout: 30000 }, Number(width), Number(height)).catch(() => {});
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const bench = () => page.evaluate(() => ({ ...window.vamoBench }));
    // vamoBench sums every frame since the start-up: the mean of the measured stretch
    // alone is the difference of the sums over the difference of the counts.
    const first = await bench();
    await new Promise((resolve) => setTimeout(resolve, 1000 * Number(seconds)));
    const last = await bench();
    const frames = last.frames - first.frames;
    const meanMs = (last.meanMs * last.frames - first.meanMs * first.frames) / frames;
    const status = await page.evaluate(() => window.vamoStatus());
    console.log(JSON.stringify({
      viewport: `${width}x${height}`, measured: `${last.width}x${last.height}`, screen: status.screen,
      level: status.level, frames, meanMs: Number(meanMs.toFixed(3)), maxMsSinceStart: last.maxMs,
      framesPerSecond: Number((frames / Number(seconds)).toFixed(1)),
    }));
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
