'use strict';
// What every browser test shares: the site served on 127.0.0.1, Debian's chromium
// headless through puppeteer-core, waiting on the page's vamoStatus(), and reading
// screenshots back as pixels.
//
// Environment: VAMO_WEB_SITE (the built site folder, required), VAMO_CHROMIUM
// (default /usr/bin/chromium), VAMO_CHROMIUM_ARGS (more switches), VAMO_WEB_TIMEOUT
// (seconds a wait may take, default 120).
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const timeoutMs = 1000 * Number(process.env.VAMO_WEB_TIMEOUT || 120);

function fail(message) {
  console.error(`FAIL: ${message}`);
  process.exitCode = 1;
  throw new Error(message);
}

function check(condition, message) {
  if (!condition) fail(message);
  console.log(`ok: ${message}`);
}

// Debian's chromium, headless, through puppeteer-core; viewport {width, height}.
function launchChromium(viewport, options = {}) {
  return puppeteer.launch({
    executablePath: process.env.VAMO_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox', // the tests run as root in CI
      '--disable-dev-shm-usage',
      `--window-size=${viewport.width},${viewport.height}`,
      // The player's first click starts the sound; the test's scripted input is no
      // user gesture, so let the audio start as it does after that click.
      '--autoplay-policy=no-user-gesture-required',
      '--enable-unsafe-swiftshader',
      // More switches, e.g. --disable-webgl (the game then draws with SDL's software renderer).
      ...(process.env.VAMO_CHROMIUM_ARGS || '').split(' ').filter(Boolean),
    ],
    defaultViewport: viewport,
    protocolTimeout: timeoutMs * 2,
    ...options,
  });
}

// Runs body({page, origin, testDir, browser, open}) with a server and a browser of its
// own (a fresh profile, so no settings are left over from another test), and closes
// both however it ends. testDir is served under /test/.
async function withBrowser(body) {
  const site = process.env.VAMO_WEB_SITE;
  if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
    console.error(`no built site: VAMO_WEB_SITE=${site || ''} has no index.html`);
    process.exit(2);
  }
  const testDir = fs.mkdtempSync(path.join(os.tmpdir(), 'vamo-web-test-'));
  const profile = path.join(testDir, 'profile');
  const { server, origin } = await serve({ '/': site, '/test/': testDir });
  const browser = await launchChromium({ width: 1000, height: 800 }, { userDataDir: profile });
  const pages = [];
  const open = async (query = '') => {
    const page = await browser.newPage();
    pages.push(page);
    page.on('console', (message) => console.log(`page: ${message.text()}`));
    page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
    page.on('requestfailed', (request) => console.log(`request failed: ${request.url()}`));
    await page.goto(`${origin}/index.html${query}`, { waitUntil: 'load', timeout: timeoutMs });
    return page;
  };
  try {
    await body({ browser, origin, testDir, open });
  } catch (error) {
    if (!process.exitCode) {
      console.error(`FAIL: ${error.stack || error}`);
      process.exitCode = 1;
    }
    for (const [index, page] of pages.entries()) {
      if (page.isClosed()) continue;
      const status = await page.evaluate(() => window.vamoStatus && window.vamoStatus()).catch(() => null);
      console.error(`status at the failure: ${JSON.stringify(status)}`);
      const shot = path.join(testDir, `failure-${index + 1}.png`);
      await page.screenshot({ path: shot }).catch(() => {});
      console.error(`screenshot at the failure: ${shot}`);
    }
  } finally {
    await browser.close().catch(() => {});
    server.close();
    // A failed test leaves its files (reports, pictures, play files) to look at.
    fs.rmSync(process.exitCode ? profile : testDir, { recursive: true, force: true });
  }
}

// Waits until predicate(vamoStatus()) holds in the page; returns that status.
async function waitForStatus(page, what, predicate, timeout = timeoutMs) {
  const started = Date.now();
  let status = null;
  while (Date.now() - started < timeout) {
    status = await page.evaluate(() => (window.vamoStatus ? window.vamoStatus() : null));
    if (status && status.screen === 'error') {
      fail(`waiting for ${what}, the page shows an error: ${JSON.stringify(status.errors)}`);
    }
    if (status && predicate(status)) return status;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  fail(`timed out after ${timeout / 1000} s waiting for ${what}; last status ${JSON.stringify(status)}`);
  return status;
}

// A PNG decoded to RGBA by the page's own browser: {width, height, data}.
function decodePng(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const scratch = document.createElement('canvas');
    scratch.width = image.width;
    scratch.height = image.height;
    const context = scratch.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    return { width: image.width, height: image.height, data: Array.from(data) };
  }, Buffer.from(png).toString('base64'));
}

// The canvas as the player sees it: a screenshot of its box, as pixels.
async function canvasPixels(page) {
  const canvas = await page.$('#canvas');
  if (!canvas) fail('the page has no #canvas');
  return decodePng(page, await canvas.screenshot({ type: 'png' }));
}

// The canvas's two views as the window lays them out: the game screen is the square
// as tall as the canvas at its left, the data panel the rest (window_layout.h).
function views(pixels) {
  const side = Math.min(pixels.width, pixels.height);
  return {
    screen: { left: 0, top: 0, width: side, height: side },
    panel: { left: side, top: 0, width: pixels.width - side, height: pixels.height },
  };
}

// Mean colours of a columns × rows grid over rect (default: the whole picture).
function gridMeans(pixels, columns, rows, rect = { left: 0, top: 0, width: pixels.width, height: pixels.height }) {
  const cells = [];
  for (let row = 0; row < rows; row++) {
    for (let column = 0; column < columns; column++) {
      const x0 = rect.left + Math.floor((column * rect.width) / columns);
      const x1 = rect.left + Math.floor(((column + 1) * rect.width) / columns);
      const y0 = rect.top + Math.floor((row * rect.height) / rows);
      const y1 = rect.top + Math.floor(((row + 1) * rect.height) / rows);
      const sum = [0, 0, 0];
      for (let y = y0; y < y1; y++) {
        for (let x = x0; x < x1; x++) {
          const i = 4 * (y * pixels.width + x);
          for (let c = 0; c < 3; c++) sum[c] += pixels.data[i + c];
        }
      }
      const n = Math.max(1, (x1 - x0) * (y1 - y0));
      cells.push(sum.map((v) => v / n));
    }
  }
  return cells;
}

// The share of grid cells whose mean colours are within tolerance (per channel).
function matchingCells(a, b, tolerance = 24) {
  let same = 0;
  for (let i = 0; i < a.length; i++) {
    if (a[i].every((v, c) => Math.abs(v - b[i][c]) <= tolerance)) same++;
  }
  return same / a.length;
}

// The share of the pixels of rect (default: all) for which test(r, g, b) holds.
function share(pixels, test, rect = { left: 0, top: 0, width: pixels.width, height: pixels.height }) {
  let count = 0;
  for (let y = rect.top; y < rect.top + rect.height; y++) {
    for (let x = rect.left; x < rect.left + rect.width; x++) {
      const i = 4 * (y * pixels.width + x);
      if (test(pixels.data[i], pixels.data[i + 1], pixels.data[i + 2])) count++;
    }
  }
  return count / Math.max(1, rect.width * rect.height);
}

// The share of pixels that differ by more than a small amount between two pictures of
// the same size.
function changedShare(a, b) {
  if (a.width !== b.width || a.height !== b.height) return 1;
  let count = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const d = Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) +
      Math.abs(a.data[i + 2] - b.data[i + 2]);
    if (d > 24) count++;
  }
  return count / (a.data.length / 4);
}

module.exports = {
  withBrowser, launchChromium, waitForStatus, decodePng, canvasPixels, views, gridMeans, matchingCells,
  share, changedShare,
  check, fail, timeoutMs,
};
