'use strict';
// The page starts into the menu, drawn as the desktop draws it; the first menu button
// and Enter start level 1, drawn as the desktop draws it.
const fs = require('fs');
const path = require('path');
const b = require('./browser');
const { runReplay } = require('./native');

// Saturated blue: the title and the menu buttons' lettering.
const isBlue = (r, g, bl) => bl > 150 && bl > r + 60;

// The native game screen and panel after `args`, as pixels decoded in `page`.
async function nativeViews(page, workDir, name, args) {
  const screen = path.join(workDir, `${name}-screen.png`);
  const panel = path.join(workDir, `${name}-panel.png`);
  runReplay(workDir, name, [...args, '--screen', screen, '--panel', panel]);
  return { screen: await b.decodePng(page, fs.readFileSync(screen)), panel: await b.decodePng(page, fs.readFileSync(panel)) };
}

// How well the page's canvas matches the native pictures: the share of grid cells of
// the game screen (30 × 30) and of the panel (5 × 30) of about the same mean colour.
function compare(canvas, native) {
  const v = b.views(canvas);
  return {
    screen: b.matchingCells(b.gridMeans(canvas, 30, 30, v.screen), b.gridMeans(native.screen, 30, 30)),
    panel: b.matchingCells(b.gridMeans(canvas, 5, 30, v.panel), b.gridMeans(native.panel, 5, 30)),
  };
}

b.withBrowser(async ({ open, testDir }) => {
  const page = await open();
  // The menu's start-up animation is over well before frame 200.
  const menu = await b.waitForStatus(page, 'the menu', (s) => s.ready && s.screen === 'menu' && s.frame >= 200);
  const canvas = await b.canvasPixels(page);
  const v = b.views(canvas);
  b.check(v.panel.width > 0 && Math.abs(canvas.width / canvas.height - 1.25) < 0.02,
    `the canvas is laid out at 5 : 4 (${canvas.width} x ${canvas.height})`);
  const nativeMenu = await nativeViews(page, testDir, 'menu', ['--frames', String(menu.frame)]);
  const menuMatch = compare(canvas, nativeMenu);
  const blue = b.share(canvas, isBlue, v.screen);
  const nativeBlue = b.share(nativeMenu.screen, isBlue);
  console.log(`menu: cells matching the desktop's ${JSON.stringify(menuMatch)}; blue ${blue.toFixed(3)} (desktop ${nativeBlue.toFixed(3)})`);
  b.check(blue > nativeBlue / 2 && blue < nativeBlue * 2, "the menu's blue title and buttons are drawn");
  b.check(menuMatch.screen >= 0.9, 'the menu screen looks as on the desktop');
  b.check(menuMatch.panel >= 0.9, 'the data panel looks as on the desktop');

  // The first menu button ("Játék indítása") lies at field pixel (200, 160); the
  // 400 × 400 field covers the game screen.
  const box = await (await page.$('#canvas')).boundingBox();
  const scale = box.height / 400;
  await page.mouse.move(box.x + 200 * scale, box.y + 160 * scale);
  await page.mouse.click(box.x + 200 * scale, box.y + 160 * scale);
  await b.waitForStatus(page, 'the code box', (s) => s.screen === 'code');
  await page.keyboard.press('Enter');
  const level = await b.waitForStatus(page, 'level 1', (s) => s.screen === 'level');
  b.check(level.level === 'START', `level 1 runs (code ${level.level})`);
  const levelStart = level.frame;
  // The level card and the panel's texts are up from the level's first frames on.
  const running = await b.waitForStatus(page, 'level 1 running', (s) => s.frame >= levelStart + 60);
  const canvas1 = await b.canvasPixels(page);
  b.check(b.changedShare(canvas, canvas1) > 0.2, 'the level looks different from the menu');
  const nativeLevel = await nativeViews(page, testDir, 'level1',
    ['--code', 'START', '--frames', String(running.frame - levelStart + 3)]);
  const levelMatch = compare(canvas1, nativeLevel);
  console.log(`level 1: cells matching the desktop's ${JSON.stringify(levelMatch)}`);
  b.check(levelMatch.screen >= 0.85, 'the level screen (terrain, the card with START) looks as on the desktop');
  b.check(levelMatch.panel >= 0.85, "the panel (level 1's texts) looks as on the desktop");
});
