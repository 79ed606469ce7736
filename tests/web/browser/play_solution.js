'use strict';
// A shipped level solution, played in the page with ?play= from the menu as a player
// would start it (first menu button, the level's code, Enter), ends in a state report
// byte for byte the same as vamo-replay's for the same file on the desktop build.
//
//   node play_solution.js CODE SOLUTION_FILE [SPEED]
//
// SPEED is the page's ?speed= (1 to 16, or max); without it the recording plays at its
// own pace, 64 frames a second.
const fs = require('fs');
const path = require('path');
const b = require('./browser');
const { runReplay } = require('./native');

const [code, solution, speed] = process.argv.slice(2);
if (!code || !/^[A-Z0-9]+$/.test(code) || !solution || !fs.existsSync(solution) ||
    (speed !== undefined && !/^([1-9]|1[0-6]|max)$/.test(speed))) {
  console.error('usage: play_solution.js CODE SOLUTION_FILE [SPEED 1..16|max]');
  process.exit(2);
}

// Events are handled once per pass of three frames. The code box opens in the pass of
// frame 3, the code is typed in the next and Enter starts the level in the event step
// after frame 8, so the level's first frame is frame 9, where --code would have it at
// frame 0: the solution's frames are shifted by 9, a whole number of passes.
const levelStart = 9;
function playFile(frames) {
  const lines = [
    `# ${path.basename(solution)} for ${code}, started from the menu`,
    'seed 1',
    'start-tick 1000',
    'screen 600 600',
    '2 move 200 160',
    '3 click',
    ...Array(8).fill('4 key Backspace'), // the code box holds the last code
    `6 type ${code}`,
    '7 key Enter',
  ];
  for (const line of fs.readFileSync(solution, 'utf8').split('\n')) {
    const event = line.replace(/#.*/, '').trim();
    if (!event) continue;
    const [frame, ...rest] = event.split(/\s+/);
    if (!/^\d+$/.test(frame)) b.fail(`${solution}: not an event line: ${line}`);
    lines.push(`${Number(frame) + levelStart} ${rest.join(' ')}`);
  }
  if (frames) lines.push(`frames ${frames}`);
  return `${lines.join('\n')}\n`;
}

b.withBrowser(async ({ open, testDir }) => {
  // How long the session runs: until the level is won, then a second more, so the
  // report holds the won level and the water settling after it.
  const probe = path.join(testDir, 'probe.txt');
  fs.writeFileSync(probe, playFile(0));
  const won = JSON.parse(runReplay(testDir, 'probe', ['--script', probe, '--until', 'won']).toString());
  b.check(won.code === code && won.levelIndex > 0, `the play file starts ${code} from the menu`);
  if (won.frames >= 6400) b.fail(`${code} is not won by frame 6400 when started from the menu`);
  const frames = won.frames + 64;
  const file = path.join(testDir, 'play.txt');
  fs.writeFileSync(file, playFile(frames));
  const native = runReplay(testDir, 'native', ['--script', file]);
  fs.writeFileSync(path.join(testDir, 'native.json'), native);
  console.log(`${code}: won at frame ${won.frames}; the session runs ${frames} frames`);

  const page = await open(`?play=${encodeURIComponent('/test/play.txt')}${speed ? `&speed=${speed}` : ''}`);
  // At its own pace the recording plays 64 frames a second.
  await b.waitForStatus(page, 'the end of the playback', (s) => s.ended, b.timeoutMs + (1000 * frames) / 64);
  if (!(await page.evaluate(() => typeof window.vamoReport === 'string' && window.vamoReport.length > 0))) {
    b.fail('the playback ended without a report');
  }
  const report = Buffer.from(await page.evaluate(() => window.vamoReport), 'utf8');
  const shown = Buffer.from(await page.$eval('#vamo-report', (pre) => pre.textContent), 'utf8');
  fs.writeFileSync(path.join(testDir, 'page.json'), report);
  b.check(report.equals(shown), 'the page shows the report it holds');
  if (!report.equals(native)) {
    let i = 0;
    while (i < report.length && report[i] === native[i]) i++;
    console.error(`page:    ...${report.subarray(Math.max(0, i - 80), i + 80)}`);
    console.error(`desktop: ...${native.subarray(Math.max(0, i - 80), i + 80)}`);
    console.error(`both reports are in ${testDir}`);
  }
  b.check(report.equals(native), `${code}: the page's report is byte for byte the desktop's (${native.length} bytes)`);
});
