'use strict';
// The settings form changes the game's settings, and they survive a reload (the
// browser's storage keeps beallit.dat).
const b = require('./browser');

// The menu's second button ("Beállítások") lies at field pixel (200, 200).
async function openSettings(page) {
  await b.waitForStatus(page, 'the menu', (s) => s.ready && s.screen === 'menu' && s.frame >= 100);
  const box = await (await page.$('#canvas')).boundingBox();
  const scale = box.height / 400;
  await page.mouse.move(box.x + 200 * scale, box.y + 200 * scale);
  await page.mouse.click(box.x + 200 * scale, box.y + 200 * scale);
  await b.waitForStatus(page, 'the settings dialog', (s) => s.settingsShown);
  b.check(await page.$eval('#vamo-settings', (form) => !form.hidden), 'the settings form is shown');
}

const formValues = (page) => page.evaluate(() => ({
  volume: Number(document.querySelector('#vamo-volume').value),
  panelRate: Number(document.querySelector('#vamo-panel-rate').value),
}));

// Sets a range input as the player's drag does: the value, then input and change.
const setRange = (page, selector, value) => page.$eval(selector, (input, v) => {
  input.value = String(v);
  input.dispatchEvent(new Event('input', { bubbles: true }));
  input.dispatchEvent(new Event('change', { bubbles: true }));
}, value);

b.withBrowser(async ({ open }) => {
  const page = await open();
  await openSettings(page);
  const before = await formValues(page);
  console.log(`the form shows at first: ${JSON.stringify(before)}`);
  // New values, different from what the game folder ships with.
  const wanted = { volume: before.volume === 3 ? 8 : 3, panelRate: before.panelRate === 4 ? 17 : 4 };
  await setRange(page, '#vamo-volume', wanted.volume);
  await setRange(page, '#vamo-panel-rate', wanted.panelRate);
  // The dialog's timer copies the controls into the settings while it is shown; the
  // form shows the game's settings again after each event step.
  const started = (await b.waitForStatus(page, 'a frame', () => true)).frame;
  await b.waitForStatus(page, 'three event steps', (s) => s.frame >= started + 9);
  b.check(JSON.stringify(await formValues(page)) === JSON.stringify(wanted), 'the game holds the changed values');
  await page.click('#vamo-settings-ok');
  await b.waitForStatus(page, 'the dialog closed', (s) => !s.settingsShown);
  b.check(await page.$eval('#vamo-settings', (form) => form.hidden), 'OK hides the form');
  // Saving to IndexedDB is asynchronous: give it a moment before the reload.
  await new Promise((resolve) => setTimeout(resolve, 1000));

  await page.reload({ waitUntil: 'load' });
  await openSettings(page);
  const after = await formValues(page);
  console.log(`after the reload the form shows: ${JSON.stringify(after)}`);
  b.check(after.volume === wanted.volume, `the volume is kept over a reload (${after.volume})`);
  b.check(after.panelRate === wanted.panelRate, `the panel rate is kept over a reload (${after.panelRate})`);
});
