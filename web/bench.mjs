// The page's figures: its size and gzip size, the median time from
// navigation to the first result over fresh loads in headless Chromium,
// the calls a keystroke makes from the script into the core, a
// keystroke's work and frame on a single answer and on a table of 1000
// rows, at full speed and with the CPU slowed 4 times as a mid-range
// phone's is, and the time a long link takes to open.
// Prints figures beside their targets; it asserts nothing.
//   node web/bench.mjs [LOADS]      (default 20)
import { chromium } from '@playwright/test';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath, pathToFileURL } from 'node:url';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const file = path.join(process.env.WEB_BUILD_DIR || path.join(top, 'build-web'), 'eccentric-calculators.html');
const url = pathToFileURL(file).href;
const loads = Number(process.argv[2] || 20);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const bytes = fs.readFileSync(file);
console.log(`page size:   ${(bytes.length / 1024).toFixed(1)} KiB (target under 100 KB: ${bytes.length < 100_000 ? 'met' : 'missed'})`);
console.log(`gzip size:   ${(zlib.gzipSync(bytes, { level: 9 }).length / 1024).toFixed(1)} KiB`);

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const firsts = [];
for (let i = 0; i < loads; ++i) {
  const context = await browser.newContext();  // a fresh load each time
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready=true]');
  firsts.push(await page.evaluate(() => performance.getEntriesByName('first-result')[0].startTime));
  await context.close();
}
const first = median(firsts);
console.log(`first result: ${first.toFixed(1)} ms median of ${loads} fresh loads (target under 150 ms: ${first < 150 ? 'met' : 'missed'})`);

// A keystroke's work: from the input event to the end of the style and
// the layout it causes (read back at once), and the time from the frame it
// is typed in to the next one, which shows it when the script's work, the
// layout and the paint all fit in the frame it was typed in. Each keystroke
// changes the jaw width, so that on the table every row changes: 1000
// rows, offsets 0.0001 to 0.1 in steps of 0.0001.
const setUps = [
  ['a single answer', '#calc=packing&question=packing&units=in'],
  ['a table of 1000 rows', '#calc=packing&question=table&units=in&f.First%20offset=0.0001&f.Last%20offset=0.1&f.Step=0.0001'],
];
// Every function the core exports, wrapped before the page binds it so
// that each call from the script is counted (window.coreCalls), by name.
function countCalls() {
  let factory;
  Object.defineProperty(window, 'EccentricCore', {
    configurable: true,
    get: () => factory && ((options) => factory(options).then((module) => {
      // (the glue replaces an export with the function itself at its
      // first call, which is counted too)
      for (const name of Object.keys(module).filter((key) => key.startsWith('_ec_'))) {
        let call = module[name];
        const counted = (...args) => {
          window.coreCalls[name] = (window.coreCalls[name] || 0) + 1;
          return call(...args);
        };
        Object.defineProperty(module, name, { get: () => counted, set: (made) => { call = made; } });
      }
      return module;
    })),
    set: (made) => { factory = made; },
  });
  window.coreCalls = {};
}
// The calls into the core a keystroke in the first field makes before it
// returns: what the page asks of the core to show it.
async function callsOf(fragment) {
  const page = await browser.newPage();
  await page.addInitScript(countCalls);
  await page.goto(url + fragment);
  await page.waitForSelector('html[data-ready=true]');
  const calls = await page.evaluate(() => {
    const input = document.getElementById('field-0');
    window.coreCalls = {};
    input.value = '0.126';
    input.dispatchEvent(new Event('input', { bubbles: true }));
    return window.coreCalls;
  });
  await page.close();
  return calls;
}
const counted = [...setUps, ['a tube', '#calc=tube&question=tube&units=in']];
for (const [name, fragment] of counted) {
  const calls = await callsOf(fragment);
  const total = Object.values(calls).reduce((sum, n) => sum + n, 0);
  const each = Object.entries(calls).map(([key, n]) => `${key.slice(1)} ${n}`).join(', ');
  console.log(`calls into the core per keystroke on ${name}: ${total} (target at most 2: ${total <= 2 ? 'met' : 'missed'}; ${each})`);
}

async function keystrokes(page) {
  return page.evaluate(async () => {
    const input = document.getElementById('field-0');
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    const worked = [], painted = [];
    for (let i = 0; i < 40; ++i) {
      const typed = await frame();
      const start = performance.now();
      input.value = i % 2 ? '0.125' : '0.126';
      input.dispatchEvent(new Event('input', { bubbles: true }));
      void document.documentElement.getBoundingClientRect().height;  // the style and layout it caused
      worked.push(performance.now() - start);
      painted.push((await frame()) - typed);
    }
    return { worked: worked.slice(10), painted: painted.slice(10) };
  });
}
const figures = {};
for (const rate of [1, 4]) {
  for (const [name, fragment] of setUps) {
    const page = await browser.newPage();
    await page.goto(url + fragment);
    await page.waitForSelector('html[data-ready=true]');
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    const t = await keystrokes(page);
    figures[`${rate} ${name}`] = {
      worked: median(t.worked), painted: median(t.painted), late: t.painted.filter((p) => p > 17.5).length,
      slowest: Math.max(...t.painted),
    };
    await page.close();
  }
}
// (the frames of a 60 Hz display are 16.67 ms apart; a frame later than
// 17.5 ms after the one typed in is one missed)
for (const rate of [1, 4]) {
  const slowed = rate === 1 ? 'at full speed' : `with the CPU slowed ${rate} times`;
  for (const [name] of setUps) {
    const f = figures[`${rate} ${name}`];
    console.log(`keystroke on ${name}, ${slowed}: ${f.worked.toFixed(2)} ms of work to the end of its layout, ` +
                `next frame ${f.painted.toFixed(2)} ms after the one it was typed in (medians of 30; ${f.late} of 30 frames late, ` +
                `the slowest ${f.slowest.toFixed(1)} ms${rate === 4 ? `; target every one within 20 ms: ${f.slowest <= 20 ? 'met' : 'missed'}` : ''})`);
  }
  const ratio = figures[`${rate} ${setUps[1][0]}`].worked / figures[`${rate} ${setUps[0][0]}`].worked;
  console.log(`  the table's keystroke against the single answer's, ${slowed}: ${ratio.toFixed(2)} times ` +
              `(target at most 1.5${rate === 1 ? `: ${ratio <= 1.5 ? 'met' : 'missed'}` : ''})`);
}
const frames = Object.values(figures).filter((f) => f.painted > 17.5).length;
const late = Object.values(figures).reduce((sum, f) => sum + f.late, 0);
console.log(`every keystroke shows in its next frame, at full speed and slowed 4 times: ${frames === 0 ? 'met' : 'missed'} ` +
            `by the medians; ${late} of ${30 * Object.keys(figures).length} frames late in all`);

// A long link: 240 KB of keys the page does not know around two it does,
// opened in a fresh page (from navigation to the first result, which
// includes the browser's own reading of the address), and followed on an
// open page (from setting the fragment to the end of its render).
const noise = (from) => Array.from({ length: 13_000 }, (_, i) => `&k${String(from + i).padStart(5, '0')}=1`).join('');
const link = '#calc=packing&question=packing&units=in' + noise(0) + '&f.Width%20of%20chuck%20jaws=0.5' + noise(13_000) +
  '&f.Required%20eccentric%20offset=0.2';
const opened = [], read = [], followed = [];
for (let i = 0; i < 5; ++i) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url + link);
  await page.waitForSelector('html[data-ready=true]');
  const marks = await page.evaluate(() => ['core-ready', 'first-result'].map((name) => performance.getEntriesByName(name)[0].startTime));
  opened.push(marks[1]);
  read.push(marks[1] - marks[0]);
  await page.goto(url);
  await page.waitForSelector('html[data-ready=true]');
  followed.push(await page.evaluate((hash) => new Promise((resolve) => {
    // after the page's own listener, which renders the link
    window.addEventListener('hashchange', () => resolve(performance.now() - start), { once: true });
    const start = performance.now();
    location.hash = hash;
  }), link));
  await context.close();
}
const open = median(opened), own = median(read), follow = median(followed);
console.log(`a link of ${(link.length / 1000).toFixed(0)} KB: in a fresh page the first result ${open.toFixed(1)} ms after ` +
            `navigation, ${own.toFixed(1)} ms of it the page's own from its core's start; followed on an open page ` +
            `in ${follow.toFixed(1)} ms (medians of 5; target the page's own under 100 ms: ${own < 100 && follow < 100 ? 'met' : 'missed'})`);
await browser.close();
