// The page's figures: its size and gzip size, the median time from
// navigation to the first result over fresh loads in headless Chromium,
// and the time from a keystroke to its result on a table of 1000 rows.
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

// 1000 rows: offsets 0.0001 to 0.1 in steps of 0.0001; each keystroke
// changes the jaw width, so that every row changes.
const page = await browser.newPage();
await page.goto(`${url}#calc=packing&question=table&units=in&f.First%20offset=0.0001&f.Last%20offset=0.1&f.Step=0.0001`);
await page.waitForSelector('html[data-ready=true]');
const rows = await page.evaluate(() => document.querySelectorAll('tbody tr').length);
// Each keystroke is typed at the start of a frame; the frame that shows
// its result starts one frame later when the script's work, the layout
// and the paint all fit in the frame it was typed in.
const timings = await page.evaluate(async () => {
  const input = document.getElementById('field-0');
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const handled = [], painted = [];
  for (let i = 0; i < 30; ++i) {
    const typed = await frame();
    const start = performance.now();
    input.value = i % 2 ? '0.125' : '0.126';
    input.dispatchEvent(new Event('input', { bubbles: true }));
    handled.push(performance.now() - start);
    painted.push((await frame()) - typed);
  }
  return { handled, painted };
});
const handled = median(timings.handled), painted = median(timings.painted);
console.log(`keystroke on a table of ${rows} rows: ${handled.toFixed(1)} ms to the result in the page, ` +
            `${painted.toFixed(2)} ms to its next frame (medians of 30; target: the next frame within 16.7 ms, ` +
            `${painted <= 16.7 ? 'met' : 'missed'})`);
// (the frames of a 60 Hz display are 16.67 ms apart)
await browser.close();
