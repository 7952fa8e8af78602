// The page as a user sees it, in a real Chromium opened on the file itself:
// every calculator, question and units against the console's own answers,
// bad input, the alerts, the fragment, the drawing, the network, the phone,
// the keyboard, print and axe.
import AxeBuilder from '@axe-core/playwright';
import { expect, test } from '@playwright/test';
import { execFileSync, spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { cases, describe, names, pageAlerts, questions } from './cases.mjs';
import { consoleAnswer } from './native.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const out = process.env.WEB_BUILD_DIR || path.join(top, 'build-web');
const pageUrl = pathToFileURL(path.join(out, 'eccentric-calculators.html')).href;

// Opens the page with every request but the file itself refused, and
// collects what the page logs and what it asks for.
async function open(page, fragment = '') {
  const seen = { errors: [], requests: [] };
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') seen.errors.push(message.text());
  });
  page.on('pageerror', (error) => seen.errors.push(error.message));
  await page.route('**/*', (route) => {
    const url = route.request().url();
    if (url.split('#')[0] === pageUrl) return route.continue();
    seen.requests.push(url);
    return route.abort();
  });
  await page.goto(pageUrl + fragment);
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
  return seen;
}

async function choose(page, c) {
  await page.getByRole('group', { name: 'Calculator' }).getByRole('radio', { name: names.calc[c.calc] }).check();
  await page.getByRole('group', { name: 'Question' }).getByRole('radio', { name: names.question[c.calc][c.question], exact: true }).check();
  await page.getByRole('group', { name: 'Units' }).getByRole('radio', { name: names.units[c.units] }).check();
}

async function fill(page, c) {
  const inputs = page.getByRole('group', { name: /^Lengths/ }).getByRole('textbox');
  await expect(inputs).toHaveCount(c.fields.length);
  for (let i = 0; i < c.fields.length; ++i) await inputs.nth(i).fill(c.fields[i]);
}

async function expectAnswer(page, c) {
  const want = consoleAnswer(c);
  const status = page.getByRole('status');
  const alert = page.getByRole('alert');
  const table = page.getByRole('table');
  if (want.alert) {
    await expect(alert).toHaveText(pageAlerts[want.alert]);
    await expect(status).toHaveText('');
    await expect(table).toBeHidden();
  } else if (want.rows) {
    await expect(alert).toHaveText('');
    // the status says what the table is for, and how many rows it has
    const count = `${want.rows.length - 1} ${want.rows.length === 2 ? 'row' : 'rows'}`;
    await expect(status).toHaveText(new RegExp(`^(Packing under one jaw for|Tube for) .*, offsets .*: ${count}\\.$`));
    await expect(table).toHaveAccessibleName((await status.textContent()).replace(/: \d+ rows?\.$/, ''));
    const rows = await table.getByRole('row').evaluateAll((trs) =>
      trs.map((tr) => [...tr.cells].map((cell) => cell.textContent).filter((text) => text !== '')));
    expect(rows).toEqual(want.rows);
  } else {
    await expect(alert).toHaveText('');
    expect((await status.innerText()).trim()).toBe(want.lines);
  }
}

test.describe('every question answers as the console does', () => {
  for (const c of cases) {
    test(describe(c), async ({ page }) => {
      const seen = await open(page);
      await choose(page, c);
      await fill(page, c);
      await expectAnswer(page, c);
      expect(seen.errors).toEqual([]);
      expect(seen.requests).toEqual([]);
    });
  }
});

test('it opens on the packing for an offset, in inches, at the defaults', async ({ page }) => {
  await open(page);
  await expect(page.getByRole('radio', { name: 'Packing under one jaw' })).toBeChecked();
  await expect(page.getByRole('radio', { name: 'Packing for an offset' })).toBeChecked();
  await expect(page.getByRole('radio', { name: 'Inches' })).toBeChecked();
  await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('0.125');
  await expect(page.getByLabel('Diameter of workpiece')).toHaveValue('1.5625');
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('0.28125');
  await expect(page.getByLabel('Required eccentric offset')).toHaveAttribute('inputmode', 'decimal');
  await expect(page.getByRole('status')).toHaveText('Required Packing Size = 0.4006 in');
});

test('a size below zero and an offset that leaves no eccentric are marked, with the console lines', async ({ page }) => {
  await open(page, '#calc=tube&question=tube&units=in');
  const stock = page.getByLabel('Diameter of parent stock'), offset = page.getByLabel('Required eccentric offset');
  await stock.fill('2');
  await offset.fill('1.5');
  await expect(page.getByRole('status')).toHaveText(
    'Diameter of required tube = 7.0000 in\nNo eccentric of that offset can be turned from this stock.');
  await expect(offset).toHaveAttribute('aria-invalid', 'true');
  await expect(offset).toHaveAccessibleDescription(/No eccentric of that offset/);
  await expect(stock).not.toHaveAttribute('aria-invalid', 'true');
  // the stock and the offset are drawn, the eccentric not, and the drawing says why
  const drawing = page.getByRole('img');
  await expect(drawing.locator('circle.stock')).toHaveCount(1);
  await expect(drawing.locator('circle.eccentric')).toHaveCount(0);
  await expect(page.locator('#drawing-caption')).toHaveText(/No eccentric is drawn/);
  await stock.fill('-2');
  await expect(stock).toHaveAttribute('aria-invalid', 'true');
  await expect(stock).toHaveAccessibleDescription(/Never below zero/);
  await expect(page.getByRole('status')).toContainText('Diameter of parent stock is never below zero.');
});

test('bad input is marked and named, and shows no number', async ({ page }) => {
  await open(page);
  const field = page.getByLabel('Diameter of workpiece');
  for (const [text, message] of [['', /Enter a length/], ['abc', /Not a length/], ['1e999', /Too large/]]) {
    await field.fill(text);
    await expect(field).toHaveAttribute('aria-invalid', 'true');
    await expect(field).toHaveAccessibleDescription(message);
    await expect(page.getByRole('status')).toHaveText('');
    await expect(page.getByRole('main')).not.toContainText(/NaN|Infinity|undefined|0\.4006/);
  }
  // a length that reads but is too large to compute with names its field
  await field.fill('1e155');
  await expect(page.getByRole('alert')).toHaveText(/too large to compute with/);
  await expect(field).toHaveAttribute('aria-invalid', 'true');
  await expect(field).toHaveAccessibleDescription(/Too large to compute with/);
  await expect(page.getByLabel('Width of chuck jaws')).not.toHaveAttribute('aria-invalid', 'true');
  await field.fill('1 9/16');
  await expect(field).not.toHaveAttribute('aria-invalid', 'true');
  await expect(page.getByRole('status')).toHaveText('Required Packing Size = 0.4006 in');
  // a table's range names the field to mend
  await page.getByRole('radio', { name: 'Table' }).check();
  await page.getByLabel('Step').fill('0.0001');
  await expect(page.getByLabel('Step')).toHaveAccessibleDescription(/more than 1000 rows/);
  await page.getByLabel('Step').fill('0.05');
  await page.getByLabel('Last offset').fill('0.01');
  await expect(page.getByLabel('Last offset')).toHaveAccessibleDescription(/below the first/);
  await expect(page.getByLabel('Step')).not.toHaveAttribute('aria-invalid', 'true');
});

test('a comma reads as the decimal point', async ({ page }) => {
  await open(page, '#calc=packing&question=packing&units=mm');
  await page.getByLabel('Width of chuck jaws').fill('3,175');
  await expect(page.getByRole('status')).toHaveText('Required Packing Size = 10.175 mm');
});

test('switching units shows the fields in the new units, and back gives exactly what was typed', async ({ page }) => {
  await open(page);
  await page.getByLabel('Required eccentric offset').fill('1/4');
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  // untyped defaults are the console's defaults of the new units
  await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('3.175');
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('6.35');
  await expect(page.getByRole('status')).toHaveText(consoleAnswer(
    { calc: 'packing', question: 'packing', units: 'mm', fields: ['3.175', '39.6875', '6.35'] }).lines);
  await page.getByRole('radio', { name: 'Inches' }).check();
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('1/4');
  // typed in inches, shown in millimetres, and back as typed
  const typed = { 'Width of chuck jaws': '3', 'Diameter of workpiece': '40', 'Required eccentric offset': '1/3' };
  for (const [label, text] of Object.entries(typed)) await page.getByLabel(label).fill(text);
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('76.2');
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('8.466667');
  await page.getByRole('radio', { name: 'Inches' }).check();
  for (const [label, text] of Object.entries(typed)) await expect(page.getByLabel(label)).toHaveValue(text);
  // a tiny negative length shows no minus sign on its zero in the other units
  await page.getByLabel('Width of chuck jaws').fill('-0.00000001');
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('0');
  // the questions' own defaults in millimetres, where they are not converted inches
  await page.getByRole('radio', { name: 'Offset from a packing' }).check();
  await expect(page.getByLabel('Packing size')).toHaveValue('10.175');
});

test('each calculator keeps its own fields, and the fragment holds what was typed', async ({ page }) => {
  await open(page);
  await page.getByLabel('Required eccentric offset').fill('0.2');
  await expect(page).toHaveURL(/f\.Required\+eccentric\+offset=0\.2(&|$)/);
  await page.getByRole('radio', { name: 'Tube for an eccentric' }).check();
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('0.1');
  await page.getByRole('radio', { name: 'Packing under one jaw' }).check();
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('0.2');
  // a field typed in other units than the page's keeps its units in the link
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await expect(page).toHaveURL(/f\.Required\+eccentric\+offset=0\.2&u\.Required\+eccentric\+offset=in/);
  const url = page.url();
  await page.goto('about:blank');
  await open(page, url.slice(url.indexOf('#')));
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('5.08');
});

test('each change of calculator, question or units is a step Back undoes; typing is not', async ({ page }) => {
  await open(page);
  await page.getByRole('radio', { name: 'Table' }).check();
  await page.getByLabel('Step').fill('0.05');
  await page.getByLabel('Step').fill('0.0625');
  // the same kind of question in the other calculator
  await page.getByRole('radio', { name: 'Tube for an eccentric' }).check();
  await expect(page.getByRole('radio', { name: 'Table' })).toBeChecked();
  await page.getByLabel('Diameter of parent stock').fill('2');
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  // the link holds every field typed in either calculator
  const url = page.url();
  await page.goBack();
  await expect(page.getByRole('radio', { name: 'Inches' })).toBeChecked();
  await expect(page.getByLabel('Diameter of parent stock')).toHaveValue('2');
  await page.goBack();
  await expect(page.getByRole('radio', { name: 'Packing under one jaw' })).toBeChecked();
  await expect(page.getByRole('radio', { name: 'Table' })).toBeChecked();
  await expect(page.getByLabel('Step')).toHaveValue('0.0625');
  await page.goBack();
  await expect(page.getByRole('radio', { name: 'Packing for an offset' })).toBeChecked();
  await page.goForward();
  await expect(page.getByLabel('Step')).toHaveValue('0.0625');
  const again = await page.context().newPage();
  await open(again, url.slice(url.indexOf('#')));
  await expect(again.getByLabel('Diameter of parent stock')).toHaveValue('50.8');
  await again.getByRole('radio', { name: 'Packing under one jaw' }).check();
  await expect(again.getByLabel('Step')).toHaveValue('1.5875');
});

test('a fragment changed on an open page is followed', async ({ page }) => {
  const seen = await open(page);
  await page.evaluate(() => { location.hash = '#calc=tube&question=offset&units=mm'; });
  await expect(page.getByRole('radio', { name: 'Largest offset for a tube' })).toBeChecked();
  await expect(page.getByLabel('Diameter of tube')).toHaveValue('33.312');
  await expect(page.getByRole('status')).toHaveText(/Largest eccentric offset = 2.540 mm/);
  expect(seen.errors).toEqual([]);
});

test('a length reads as on the console: a comma, a unit, and never a control character', async ({ page }) => {
  await open(page);
  const field = page.getByLabel('Width of chuck jaws');
  for (const text of ['3,175 mm', '1/8"', '0.125 in']) {
    await field.fill(text);
    await expect(field).not.toHaveAttribute('aria-invalid', 'true');
    await expect(page.getByRole('status')).toHaveText('Required Packing Size = 0.4006 in');
  }
  for (const text of ['1,234.5', '0.5\v', '0.5\u0000abc', '0.125 in thick']) {
    await field.fill(text);
    await expect(field).toHaveAttribute('aria-invalid', 'true');
    await expect(field).toHaveAccessibleDescription(/Not a length/);
    await expect(page.getByRole('status')).toHaveText('');
  }
  // longer than the core holds: marked, never cut, and the page goes on
  for (const text of ['1'.repeat(4100), '0.5' + ' '.repeat(1_600_000)]) {
    await field.fill(text);
    await expect(field).toHaveAccessibleDescription(/Too long to be a length/);
  }
  await field.fill('0.125');
  await expect(page.getByRole('status')).toHaveText('Required Packing Size = 0.4006 in');
});

test('nothing in a link stops the page', async ({ page }) => {
  for (const fragment of ['#calc=constructor', '#calc=__proto__&question=__proto__', '#calc=toString&units=valueOf',
                          '#calc=packing&question=constructor', '#f.__proto__=1&f.constructor=2',
                          '#f.Width%20of%20chuck%20jaws=0.5%00abc', '#f.Width%20of%20chuck%20jaws=0.5%0A',
                          '#f.Width%20of%20chuck%20jaws=' + '1'.repeat(1_600_000)]) {
    const seen = await open(page, fragment);
    await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('0.125');
    await expect(page.getByRole('status')).toHaveText('Required Packing Size = 0.4006 in');
    expect(seen.errors, fragment.slice(0, 60)).toEqual([]);
    await page.goto('about:blank');
  }
});

test('the policy names the page\'s own script and style, and allows nothing inline else', async ({ page }) => {
  await open(page);
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  expect(policy).not.toContain('unsafe-inline');
  expect(policy).toMatch(/script-src( 'sha256-[A-Za-z0-9+/=]+'){3} 'wasm-unsafe-eval'/);
  expect(policy).toMatch(/style-src 'sha256-[A-Za-z0-9+/=]+';/);
  expect(policy).toContain("base-uri 'none'");
  expect(policy).toContain("form-action 'none'");
});

test('the fragment keeps the calculation, and a bad value in it keeps the default', async ({ page, browser }) => {
  await open(page);
  await page.getByRole('radio', { name: 'Tube for an eccentric' }).check();
  await page.getByRole('radio', { name: 'Largest offset for a tube' }).check();
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await page.getByLabel('Diameter of tube').fill('70.711');
  const answer = await page.getByRole('status').textContent();
  const url = page.url();
  const again = await browser.newPage();
  await open(again, url.slice(url.indexOf('#')));
  await expect(again.getByRole('radio', { name: 'Largest offset for a tube' })).toBeChecked();
  await expect(again.getByRole('radio', { name: 'Millimetres' })).toBeChecked();
  await expect(again.getByLabel('Diameter of tube')).toHaveValue('70.711');
  await expect(again.getByRole('status')).toHaveText(answer);
  // bad values and names keep the defaults, never an error page
  const bad = await browser.newPage();
  const seen = await open(bad, '#calc=nonsense&question=zz&units=ft&f.Width%20of%20chuck%20jaws=abc&f.Diameter%20of%20workpiece=1e999');
  await expect(bad.getByLabel('Width of chuck jaws')).toHaveValue('0.125');
  await expect(bad.getByLabel('Diameter of workpiece')).toHaveValue('1.5625');
  await expect(bad.getByRole('status')).toHaveText('Required Packing Size = 0.4006 in');
  expect(seen.errors).toEqual([]);
});

// The drawing's shapes as the browser holds them: its view, and each
// circle, centre mark and jaw's label by what it is.
async function drawnGeometry(page) {
  return page.getByRole('img').evaluate((svg) => {
    const number = (element, name) => Number(element.getAttribute(name));
    const circles = {};
    for (const c of svg.querySelectorAll('circle')) {
      circles[c.getAttribute('class')] = { cx: number(c, 'cx'), cy: number(c, 'cy'), r: number(c, 'r') };
    }
    const centres = {};
    for (const p of svg.querySelectorAll('path[data-centre]')) {
      const [, from, y, to] = p.getAttribute('d').match(/^M([-\d.e]+),([-\d.e]+)H([-\d.e]+)/);
      centres[p.dataset.centre] = { x: (Number(from) + Number(to)) / 2, y: Number(y) };
    }
    const labels = [...svg.querySelectorAll('text[data-jaw]')].map((t) => t.textContent);
    const jaws = [...svg.querySelectorAll('polygon.jaw')].map((p) => p.getAttribute('points'));
    return { viewBox: svg.getAttribute('viewBox').split(' ').map(Number), circles, centres, labels, jaws,
             packings: svg.querySelectorAll('polygon.packing').length };
  });
}

test('the drawing shows the set-up the answer describes, to scale', async ({ page }) => {
  const seen = await open(page);
  const drawing = page.getByRole('img');
  await expect(drawing).toHaveAccessibleName(/packing under jaw 1/);
  let g = await drawnGeometry(page);
  // the work below the axis, away from jaw 1 at the top: SVG's y runs down
  expect(g.circles.work.r).toBeCloseTo(0.78125, 9);
  expect(g.circles.work.cy).toBeCloseTo(0.28125, 9);
  expect(g.centres.work.y).toBeCloseTo(0.28125, 9);
  expect(g.centres.axis.y).toBe(0);
  expect(g.viewBox[0]).toBeCloseTo(-g.viewBox[2] / 2, 9);
  expect(g.viewBox[2]).toBeGreaterThan(2 * (0.78125 + 0.28125));
  expect(g.packings).toBe(1);
  await page.getByLabel('Required eccentric offset').fill('0.7');
  await expect(page.getByRole('status')).toHaveText('Work will fall through unpacked jaws.');
  await expect(drawing).toHaveAccessibleName(/falls through: at this offset its centre is past the edges/);
  g = await drawnGeometry(page);
  expect(g.circles['work falls'].cy).toBeCloseTo(0.7, 9);
  // the other two jaws: jaw 1 bare, the work at the offset wanted
  await page.getByRole('radio', { name: 'Correct a trial packing' }).check();
  for (const [label, text] of [['Width of chuck jaws', '0.5'], ['Diameter of workpiece', '1'],
                               ['Required eccentric offset', '0.05'], ['Packing used', '0.1'],
                               ['Dial indicator reading', '0.3']]) await page.getByLabel(label).fill(text);
  await expect(page.getByRole('status')).toHaveText(
    'Take the trial packing out from under jaw 1.\nPacking under each of the other two jaws = 0.0500 in', { useInnerText: true });
  await expect(drawing).toHaveAccessibleName(/jaw 1 bare, the packing under jaws 2 and 3/);
  g = await drawnGeometry(page);
  expect(g.circles.work.cy).toBeCloseTo(0.05, 9);
  expect(g.packings).toBe(2);
  // the true-up: each jaw's label is its packing, a zero drawn at none
  await page.getByRole('radio', { name: 'Bring work to centre' }).check();
  await page.getByLabel('Dial reading at jaw 2').fill('0.003');
  await page.getByLabel('Dial reading at jaw 3').fill('-0');
  await expect(drawing).toHaveAccessibleName(/jaws 1, 2 and 3/);
  g = await drawnGeometry(page);
  expect(g.labels).toEqual(['0.0000 in', '0.0030 in', '0.0000 in']);
  expect(g.packings).toBe(1);
  // the tube: the stock and the largest eccentric inside it, no tube
  await page.getByRole('radio', { name: 'Tube for an eccentric' }).check();
  await expect(drawing).toHaveAccessibleName(/parent stock and, inside it, the largest eccentric of the offset/);
  g = await drawnGeometry(page);
  expect(g.circles.stock).toEqual({ cx: 0, cy: 0, r: 0.5 });
  expect(g.circles.eccentric.cx).toBeCloseTo(0.1, 12);
  expect(g.circles.eccentric.r).toBeCloseTo(0.4, 12);
  expect(Object.keys(g.circles).sort()).toEqual(['eccentric', 'stock']);
  expect(g.centres.eccentric.x).toBeCloseTo(0.1, 9);
  expect(g.centres.stock).toEqual({ x: 0, y: 0 });
  // lengths past what an SVG holds draw nothing, log nothing, and say so
  await page.getByLabel('Diameter of parent stock').fill('1e39');
  await expect(drawing).toHaveAccessibleName(/too large to draw/);
  expect(await drawing.locator('circle').count()).toBe(0);
  expect(seen.errors).toEqual([]);
});

test('the dial questions say how to measure', async ({ page }) => {
  await open(page);
  for (const [question, words] of [['Correct a trial packing', /total swing.*twice the offset/],
                                   ['Offset from a packing', /total swing/],
                                   ['Bring work to centre', /in line with jaw 1.*jaws that read high.*double the error/]]) {
    await page.getByRole('radio', { name: question }).check();
    const group = page.getByRole('group', { name: /^Lengths/ });
    await group.getByText('How to measure').click();
    await expect(group).toContainText(words);
  }
  await page.getByRole('radio', { name: 'Packing for an offset' }).check();
  await expect(page.getByText('How to measure')).toHaveCount(0);
  // ecctube's dial goes on the parent stock, in the words of its --help
  await page.getByRole('radio', { name: 'Tube for an eccentric' }).check();
  await page.getByRole('radio', { name: 'Largest offset for a tube' }).check();
  const group = page.getByRole('group', { name: /^Lengths/ });
  await group.getByText('How to measure').click();
  await expect(group).toContainText(/plunger on the parent stock's surface and aimed through the axis: twice the offset/);
});

test('the page makes no request and logs nothing, opened from the file', async ({ page }) => {
  const seen = await open(page);
  for (const c of [cases[0], cases.find((k) => k.question === 'table')]) {
    await choose(page, c);
    await fill(page, c);
  }
  expect(seen.requests).toEqual([]);
  expect(seen.errors).toEqual([]);
});

test('served over http, the page answers the same', async ({ page }) => {
  const html = fs.readFileSync(path.join(out, 'eccentric-calculators.html'));
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
    response.end(html);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const address = `http://127.0.0.1:${server.address().port}/eccentric-calculators.html`;
    await page.goto(address + '#calc=tube&question=tube&units=in');
    await expect(page.getByRole('status')).toHaveText('Diameter of required tube = 1.3115 in');
    expect(requests).toEqual([address + '#calc=tube&question=tube&units=in'].map((u) => u.split('#')[0]));
  } finally {
    server.close();
  }
});

// Serves build-web/ as the README says, with python3's http.server on a
// free port of the loopback, until stop() is called.
async function serveFolder() {
  const port = await new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port: free } = probe.address();
      probe.close(() => resolve(free));
    });
  });
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', String(port)], { cwd: out, stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    const up = await new Promise((resolve) => http.get(base, (r) => { r.resume(); resolve(true); }).on('error', () => resolve(false)));
    if (up) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { base, stop: () => server.kill() };
}

test('served, the page installs as an app and answers offline', async ({ browser }) => {
  const served = await serveFolder();
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(served.base);
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    expect(manifest.url).toBe(served.base + 'manifest.webmanifest');
    expect(manifest.errors).toEqual([]);
    const data = JSON.parse(manifest.data);
    expect(data).toMatchObject({ start_url: './', scope: './', display: 'standalone', short_name: 'Eccentrics' });
    expect(data.icons.map((i) => i.sizes)).toEqual(['any', '192x192', '512x512']);
    // the icons are PNGs of their sizes, drawn by the build
    for (const [file, size] of [['icon-192.png', 192], ['icon-512.png', 512], ['apple-touch-icon.png', 180]]) {
      const png = fs.readFileSync(path.join(out, file));
      expect([png.readUInt32BE(16), png.readUInt32BE(20)], file).toEqual([size, size]);
    }
    await expect(page.locator('link[rel="apple-touch-icon"]')).toHaveAttribute('href', 'apple-touch-icon.png');
    // after a reload the worker controls the page, which Chromium then finds installable
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    expect(await page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
    // (a test's browser context is incognito, which no page can change)
    const installable = await cdp.send('Page.getInstallabilityErrors');
    expect(installable.installabilityErrors.filter((e) => e.errorId !== 'in-incognito')).toEqual([]);
    // its cache is named by the page's content hash
    const hash = crypto.createHash('sha256').update(fs.readFileSync(path.join(out, 'index.html'))).digest('hex').slice(0, 16);
    expect(await page.evaluate(() => caches.keys())).toEqual([`eccentric-calculators-${hash}`]);
    // with the network cut, a reload still answers
    await context.setOffline(true);
    await page.reload();
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    await page.getByLabel('Required eccentric offset').fill('0.1');
    await expect(page.getByRole('status')).toHaveText(/Required Packing Size = 0\.14\d\d in/);
    await page.goto(served.base + '#calc=tube&question=tube&units=mm');
    await expect(page.getByRole('status')).toHaveText('Diameter of required tube = 33.312 mm');
    expect(errors).toEqual([]);
  } finally {
    await context.close();
    served.stop();
  }
});

test('opened from the file, the page asks for no manifest and starts no worker', async ({ page }) => {
  const seen = await open(page);
  await expect(page.locator('link[rel="manifest"]')).toHaveCount(0);
  expect(await page.evaluate(() => navigator.serviceWorker === undefined || navigator.serviceWorker.controller === null)).toBe(true);
  expect(seen.requests).toEqual([]);
  expect(seen.errors).toEqual([]);
});

// --- the page at the lathe: the answer in view, on a phone and a desktop ---

const within = (box, viewport) => box.y >= 0 && box.y + box.height <= viewport.height + 0.5 && box.x >= 0 &&
  box.x + box.width <= viewport.width + 0.5;

test.describe('on a phone', () => {
  test.use({ viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });

  test('the answer and the first field are on the first screen', async ({ page }) => {
    await open(page);
    for (const question of ['Packing for an offset', 'Correct a trial packing', 'Table']) {
      await page.getByRole('radio', { name: question }).check();
      await page.evaluate(() => document.getElementById('work').scrollTo(0, 0));
      const viewport = page.viewportSize();
      expect(within(await page.getByRole('status').boundingBox(), viewport), question).toBe(true);
      expect(within(await page.getByRole('textbox').first().boundingBox(), viewport), question).toBe(true);
    }
  });

  test('with the keyboard up, the field with focus and the answer are both in view', async ({ page }) => {
    await page.setViewportSize({ width: 360, height: 400 });
    await open(page, '#calc=packing&question=correct&units=in');
    const viewport = page.viewportSize();
    for (const label of ['Width of chuck jaws', 'Diameter of workpiece', 'Required eccentric offset', 'Packing used',
                         'Dial indicator reading']) {
      const field = page.getByLabel(label);
      await field.focus();
      const status = await page.getByRole('status').boundingBox();
      const box = await field.boundingBox();
      expect(within(status, viewport), label).toBe(true);
      expect(within(box, viewport), label).toBe(true);
      expect(box.y, `${label} below the answer`).toBeGreaterThanOrEqual(status.y + status.height);
    }
  });

  test('the focused field offers the keys a decimal keypad lacks, and they type', async ({ page }) => {
    await open(page);
    const field = page.getByLabel('Diameter of workpiece');
    await field.tap();
    const keys = page.getByRole('group', { name: 'More keys' }).filter({ visible: true });
    await expect(keys).toHaveCount(1);
    for (const name of ['/', 'Space', 'mm', 'in']) await expect(keys.getByRole('button', { name, exact: true })).toBeVisible();
    await field.fill('1');
    await keys.getByRole('button', { name: 'Space' }).tap();
    await field.press('9');
    await keys.getByRole('button', { name: '/', exact: true }).tap();
    await field.press('1');
    await field.press('6');
    await keys.getByRole('button', { name: 'in', exact: true }).tap();
    await expect(field).toHaveValue('1 9/16 in');
    await expect(field).toBeFocused();
    await expect(page.getByRole('status')).toHaveText('Required Packing Size = 0.4006 in');
    await expect(field).toHaveAttribute('inputmode', 'decimal');
  });

  test('every control is a touch target of 44 px at least, with text of 16 px', async ({ page }) => {
    await open(page, '#calc=packing&question=correct&units=in');
    await page.getByLabel('Packing used').tap();
    const targets = [...await page.getByRole('radio').all(), ...await page.getByRole('textbox').all(),
                     ...await page.getByRole('button').filter({ visible: true }).all()];
    for (const target of targets) {
      // a radio's target is its label, which holds it
      const box = await target.evaluate((el) => {
        const shown = el.type === 'radio' ? el.closest('label') : el;
        const r = shown.getBoundingClientRect();
        return { width: r.width, height: r.height, font: parseFloat(getComputedStyle(shown).fontSize) };
      });
      expect(box.width, await target.getAttribute('name') || await target.getAttribute('aria-label') || '').toBeGreaterThanOrEqual(44);
      expect(box.height).toBeGreaterThanOrEqual(44);
      expect(box.font).toBeGreaterThanOrEqual(16);
    }
  });
});

test('from 700 px wide, the fields, the answer and the drawing of every question but the table fit one screen', async ({ browser }) => {
  // a desktop and a tablet, the tablet with a mouse and with touch, whose targets are larger
  for (const [viewport, touch] of [[{ width: 1280, height: 800 }, false], [{ width: 768, height: 1024 }, false],
                                   [{ width: 768, height: 1024 }, true]]) {
    const context = await browser.newContext({ viewport, hasTouch: touch, isMobile: touch });
    const page = await context.newPage();
    await open(page);
    for (const [calc, keys] of Object.entries(names.question)) {
      await page.getByRole('radio', { name: names.calc[calc] }).check();
      for (const [key, question] of Object.entries(keys)) {
        if (key === 'table') continue;
        await page.getByRole('radio', { name: question, exact: true }).check();
        const what = `${viewport.width} x ${viewport.height}${touch ? ' touch' : ''} ${question}`;
        for (const shown of [page.getByRole('status'), page.getByRole('textbox').last(), page.getByRole('img')]) {
          expect(within(await shown.boundingBox(), viewport), what).toBe(true);
        }
        expect(await page.evaluate(() => document.documentElement.scrollHeight <= innerHeight + 1), what).toBe(true);
      }
    }
    await context.close();
  }
});

test('the answer is the largest text after the title', async ({ page }) => {
  await open(page);
  const sizes = await page.evaluate(() => {
    const size = (el) => parseFloat(getComputedStyle(el).fontSize);
    const result = document.querySelector('[role="status"]');
    const others = [...document.querySelectorAll('body *')].filter((el) => el !== result && !el.closest('h1') &&
      !el.closest('svg') && el.childNodes.length && [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()));
    return { result: size(result), title: size(document.querySelector('h1')), field: size(document.querySelector('input[type="text"]')),
             largestOther: Math.max(...others.map(size)) };
  });
  expect(sizes.result).toBeGreaterThanOrEqual(1.25 * sizes.field);
  expect(sizes.result).toBeGreaterThan(sizes.largestOther);
  expect(sizes.title).toBeGreaterThan(sizes.result);
});

test('a table says what it is for, and its header stays in view while its rows scroll', async ({ page }) => {
  await open(page, '#calc=packing&question=table&units=in&f.First%20offset=0.0001&f.Last%20offset=0.1&f.Step=0.0001');
  const table = page.getByRole('table');
  await expect(table).toHaveAccessibleName('Packing under one jaw for 0.125 in jaws and 1.5625 in work, offsets 0.0001 to 0.1 in');
  await expect(page.getByRole('status')).toHaveText(/: 1000 rows\.$/);
  const region = page.getByRole('region', { name: /Packing under one jaw for/ });
  await region.evaluate((box) => box.scrollTo(0, 5000));
  const header = await table.getByRole('columnheader').first().boundingBox();
  const frame = await region.boundingBox();
  expect(header.y).toBeGreaterThanOrEqual(frame.y - 0.5);
  expect(header.y).toBeLessThan(frame.y + 40);
  await expect(page.getByRole('img')).toHaveAccessibleName(/The row at offset 0\.1000 in, the last the jaws hold/);
});

test('the drawing carries its dimensions, its centres\' names, and a detail of what is too thin to see', async ({ page }) => {
  await open(page);
  const texts = () => page.getByRole('img').locator('text').allTextContents();
  let words = await texts();
  for (const want of ['0.4006 in', '0.2812 in', 'Ø 1.5625 in', '0.1250 in', 'chuck axis', 'work centre']) {
    expect(words, want).toContain(want);
  }
  // the dimensions have their lines and arrowheads
  for (const which of ['packing', 'offset', 'diameter', 'jaw_width']) {
    await expect(page.locator(`[data-dimension="${which}"] .arrow`)).toHaveCount(2);
  }
  // the chuck's body is drawn first, behind the jaws
  expect(await page.getByRole('img').locator('#drawing-body > *').first().getAttribute('class')).toBe('body');
  await expect(page.getByRole('img')).toHaveAccessibleName(/Packing 0\.4006 in, offset 0\.2812 in, work Ø 1\.5625 in, jaws 0\.1250 in wide/);
  // a 0.5 mm packing on 100 mm work: too thin to see, so enlarged
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await page.getByLabel('Width of chuck jaws').fill('10');
  await page.getByLabel('Diameter of workpiece').fill('100');
  await page.getByLabel('Required eccentric offset').fill(String(0.5 / 1.5));
  await expect(page.getByRole('status')).toHaveText('Required Packing Size = 0.500 mm');
  words = await texts();
  expect(words).toContain('0.500 mm');
  expect(words.find((w) => w.startsWith('detail x '))).toMatch(/^detail x (10|20|50|100)$/);
  await expect(page.getByRole('img').locator('use')).toHaveCount(1);
  // the trial correction names the trial, the tube its stock and eccentric
  await open(page, '#calc=packing&question=correct&units=in');
  await page.getByLabel('Dial indicator reading').fill('0.540');
  words = await texts();
  expect(words).toContain('trial 0.4006 in');
  expect(words).toContain('0.4152 in');
  await page.getByRole('radio', { name: 'Tube for an eccentric' }).check();
  words = await texts();
  for (const want of ['Ø 1.0000 in', 'eccentric Ø 0.8000 in', '0.1000 in', 'stock centre', 'eccentric centre']) {
    expect(words, want).toContain(want);
  }
});

// The page printed to PDF, and the text in it.
async function printed(page, format) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'card-')), 'card.pdf');
  await page.pdf({ path: file, format });
  const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
  const words = execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  return { pages, words };
}

test('printed, the card is one sheet, black on white, with the inputs, the answer and the drawing', async ({ page }) => {
  await page.emulateMedia({ colorScheme: 'dark' });
  for (const [fragment, wanted] of [
    ['', ['Packing under one jaw: Packing for an offset', 'Width of chuck jaws', '0.125', '1.5625', '0.28125',
          'Required Packing Size = 0.4006 in', 'chuck axis']],
    ['#calc=packing&question=correct&units=mm', ['Correct a trial packing', 'Packing used', '10.175', '14.2875',
                                                 'Corrected Packing Size = 10.175 mm']],
    ['#calc=packing&question=table&units=in&f.First%20offset=0.01&f.Last%20offset=0.45&f.Step=0.01',
     ['Packing under one jaw for 0.125 in jaws and 1.5625 in work, offsets 0.01 to 0.45 in: 45 rows', '0.4500', 'Step']],
    ['#calc=tube&question=tube&units=in', ['Diameter of parent stock', 'Diameter of required tube = 1.3115 in']],
  ]) {
    await open(page, fragment);
    for (const format of ['A4', 'Letter']) {
      const card = await printed(page, format);
      expect(card.pages, `${fragment} ${format}`).toBe(1);
      for (const want of wanted) expect(card.words, `${fragment} ${format}`).toContain(want);
    }
    await page.emulateMedia({ media: 'print', colorScheme: 'dark' });
    const colours = await page.evaluate(() => ({ ink: getComputedStyle(document.body).color,
                                                 paper: getComputedStyle(document.body).backgroundColor }));
    expect(colours).toEqual({ ink: 'rgb(0, 0, 0)', paper: 'rgb(255, 255, 255)' });
    await expect(page.getByRole('group', { name: 'Calculator' })).toBeHidden();
    await page.emulateMedia({ media: null, colorScheme: 'dark' });
  }
});

// The contrast of two CSS colours, as WCAG works it.
function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, bl] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

test('field borders and the radio buttons\' rings stand out from their background, light and dark', async ({ page }) => {
  for (const colorScheme of ['light', 'dark']) {
    await page.emulateMedia({ colorScheme });
    await open(page);
    const edges = await page.evaluate(() => [...document.querySelectorAll('input')].map((el) => ({
      what: el.type + ' ' + (el.value || el.id),
      edge: getComputedStyle(el).borderTopColor,
      behind: getComputedStyle(document.body).backgroundColor,
    })));
    for (const { what, edge, behind } of edges) {
      expect(contrast(edge, behind), `${colorScheme} ${what}`).toBeGreaterThanOrEqual(3);
    }
  }
});

test('every control works from the keyboard', async ({ page }) => {
  await open(page);
  await page.keyboard.press('Tab');
  await expect(page.getByRole('radio', { name: 'Packing under one jaw' })).toBeFocused();
  await page.keyboard.press('ArrowDown');
  await expect(page.getByRole('radio', { name: 'Tube for an eccentric' })).toBeChecked();
  await page.keyboard.press('Tab');
  await expect(page.getByRole('radio', { name: 'Tube for an offset' })).toBeFocused();
  await page.keyboard.press('ArrowDown');
  await expect(page.getByRole('radio', { name: 'Largest offset for a tube' })).toBeChecked();
  await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowDown');
  await expect(page.getByRole('radio', { name: 'Millimetres' })).toBeChecked();
  await page.keyboard.press('Tab');
  await expect(page.getByLabel('Diameter of parent stock')).toBeFocused();
  await page.keyboard.press('Tab');
  await page.keyboard.press('ControlOrMeta+a');
  await page.keyboard.type('33.312');
  await expect(page.getByRole('status')).toHaveText(/Largest eccentric offset = 2.540 mm/);
});

test('at phone size nothing is cut off and nothing scrolls sideways', async ({ page }) => {
  await page.setViewportSize({ width: 360, height: 740 });
  await open(page, '#calc=packing&question=table&units=mm');
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  expect(width).toBeLessThanOrEqual(360);
  for (const control of [page.getByRole('radio', { name: 'Correct a trial packing' }), page.getByLabel('Step')]) {
    const box = await control.boundingBox();
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(360);
  }
});

test('printed, the table and the drawing come out without the controls', async ({ page }) => {
  await open(page, '#calc=tube&question=table&units=in');
  await page.emulateMedia({ media: 'print' });
  await expect(page.getByRole('group', { name: 'Calculator' })).toBeHidden();
  await expect(page.getByRole('table')).toBeVisible();
  await expect(page.getByRole('img')).toBeVisible();
});

test('axe finds no violation in any calculator, question and units', async ({ page }) => {
  await open(page);
  for (const calc of ['packing', 'tube']) {
    for (const question of Object.keys(questions[calc]).filter((key) => key !== 'program')) {
      for (const units of ['in', 'mm']) {
        await choose(page, { calc, question, units });
        const results = await new AxeBuilder({ page }).analyze();
        expect(results.violations.map((v) => `${calc} ${question} ${units}: ${v.id}`)).toEqual([]);
      }
    }
  }
  // and with a field marked bad
  await page.getByLabel('First offset').fill('abc');
  expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
});

test('screenshots: the desktop, the phone with the answer in view and its keyboard up, dark, and the card', async ({ browser }) => {
  const docs = path.join(top, 'docs');
  fs.mkdirSync(docs, { recursive: true });
  const shots = [
    ['page-desktop.png', { viewport: { width: 1280, height: 800 } }, '#calc=packing&question=correct&units=in'],
    ['page-tablet.png', { viewport: { width: 768, height: 1024 }, hasTouch: true }, ''],
    ['page-phone.png', { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true }, ''],
    ['page-phone-keyboard.png', { viewport: { width: 360, height: 400 }, hasTouch: true, isMobile: true },
     '#calc=packing&question=correct&units=in', 'Dial indicator reading'],
    ['page-dark.png', { viewport: { width: 1280, height: 800 }, colorScheme: 'dark' }, '#calc=tube&question=tube&units=mm'],
  ];
  for (const [file, options, fragment, focus] of shots) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await open(page, fragment);
    if (focus) await page.getByLabel(focus).focus();
    await page.screenshot({ path: path.join(docs, file) });
    await context.close();
  }
  // the card, printed from a dark screen, as its first page shows
  const context = await browser.newContext({ colorScheme: 'dark' });
  const page = await context.newPage();
  await open(page, '#calc=packing&question=packing&units=in');
  const pdf = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'card-')), 'card.pdf');
  await page.pdf({ path: pdf, format: 'A4' });
  execFileSync('pdftoppm', ['-png', '-r', '60', '-singlefile', pdf, path.join(docs, 'page-card')]);
  await context.close();
  expect(fs.statSync(path.join(docs, 'page-card.png')).size).toBeGreaterThan(1000);
});
