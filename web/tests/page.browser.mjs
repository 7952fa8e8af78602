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
import { cases, describe, names, pageAlerts, questions, typed, typedCase } from './cases.mjs';
import { loadCore } from './core.mjs';
import { consoleAnswer, pageAnswer } from './native.mjs';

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

// What an element shows, as the console would print it: the no-break
// spaces the page keeps a number with its unit by are blanks there.
const shownText = async (locator) => (await locator.innerText()).replace(/\u00a0/g, ' ').trim();

async function expectAnswer(page, c) {
  const want = pageAnswer(c);
  const status = page.getByRole('status');
  const alert = page.getByRole('alert');
  const table = page.getByRole('table');
  if (want.alert) {
    await expect(alert).toHaveText(pageAlerts[want.alert]);
    await expect(status).toHaveText('');
    await expect(table).toBeHidden();
  } else if (want.rows) {
    await expect(alert).toHaveText('');
    // the status says what the table is for, and how many rows it has,
    // the count kept with its noun
    const count = `${want.rows.length - 1}\u00a0${want.rows.length === 2 ? 'row' : 'rows'}`;
    await expect(status).toHaveText(new RegExp(`^(Packing under one jaw for|Tube for) .*, offsets .*: ${count}\\.`));
    // and then what the console prints after the rows
    const [summary, ...said] = (await shownText(status)).split('\n');
    expect(said.join('\n')).toBe(want.lines || '');
    await expect(table).toHaveAccessibleName(summary.replace(/: \d+ rows?\.$/, ''));
    // rows out of view are set once the page is idle; till then the table is busy
    await expect(table).not.toHaveAttribute('aria-busy', 'true');
    const rows = await table.getByRole('row').evaluateAll((trs) =>
      trs.map((tr) => [...tr.cells].map((cell) => cell.textContent).filter((text) => text !== '')));
    expect(rows).toEqual(want.rows);
  } else {
    await expect(alert).toHaveText('');
    expect(await shownText(status)).toBe(want.lines);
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

test('a size below zero and a set-up that cannot be are marked, and the answer says what is wrong', async ({ page }) => {
  const jaws = 'Jaws this wide cannot close on work this small.';
  const none = 'No eccentric of that offset can be turned from this stock.';
  // each: the link, the fields typed, the answer, and each field's message
  // (null for a field not marked)
  const marked = [
    ['#calc=tube&question=tube&units=in', ['2', '1.5'], none, [null, none]],
    ['#calc=tube&question=offset&units=in', ['1', '3'], none, [null, none]],
    ['#calc=tube&question=tube&units=in', ['-2', '1.5'],
     'Diameter of required tube = 3.6056 in\nDiameter of parent stock is never below zero.', ['Never below zero.', null]],
    ['#calc=packing&question=packing&units=in', ['3', '1', '0.1'], jaws, [jaws, null, null]],
    ['#calc=packing&question=table&units=in', ['1.65', '1', '0', '1.2', '0.4'], jaws, [jaws, null, null, null, null]],
    ['#calc=packing&question=packing&units=in', ['3', '1', '-0.1'],
     'Required Packing Size = -0.1500 in\nRequired eccentric offset is never below zero.', [null, null, 'Never below zero.']],
    ['#calc=packing&question=offset&units=mm', ['3.175', '39.6875', '20'],
     'Work will fall through unpacked jaws.\nThe largest packing these jaws hold is 17.276 mm.', [null, null, null]],
  ];
  for (const [link, fields, answer, messages] of marked) {
    await open(page, link);
    const inputs = page.getByRole('group', { name: /^Lengths/ }).getByRole('textbox');
    for (let i = 0; i < fields.length; ++i) await inputs.nth(i).fill(fields[i]);
    await expect(page.getByRole('status')).toHaveText(answer);
    expect(await shownText(page.getByRole('status'))).toBe(answer);
    await expect(page.getByRole('table')).toBeHidden();
    for (let i = 0; i < fields.length; ++i) {
      const what = `${link} ${fields.join(' ')}: field ${i}`;
      if (messages[i] === null) {
        await expect(inputs.nth(i), what).not.toHaveAttribute('aria-invalid', 'true');
      } else {
        await expect(inputs.nth(i), what).toHaveAttribute('aria-invalid', 'true');
        await expect(inputs.nth(i), what).toHaveAccessibleDescription(new RegExp(messages[i].replace('.', '\\.')));
      }
    }
  }
  // no eccentric: the stock and the offset are drawn, the eccentric not, and the drawing says why
  await open(page, '#calc=tube&question=tube&units=in&f.Diameter+of+parent+stock=2&f.Required+eccentric+offset=1.5');
  const drawing = page.getByRole('img');
  await expect(drawing.locator('circle.stock')).toHaveCount(1);
  await expect(drawing.locator('circle.eccentric')).toHaveCount(0);
  await expect(page.locator('#drawing-caption')).toHaveText(/No eccentric is drawn/);
  // a table with rows that fall through names the limit after them
  await open(page, '#calc=packing&question=table&units=in');
  const inputs = page.getByRole('group', { name: /^Lengths/ }).getByRole('textbox');
  for (const [i, text] of ['0.125', '1', '0.05', '0.4', '0.05'].entries()) await inputs.nth(i).fill(text);
  await expect(page.getByRole('status')).toContainText('8 rows.');
  expect((await shownText(page.getByRole('status'))).split('\n').slice(1)).toEqual(
    ['The largest offset these jaws hold is 0.3608 in.']);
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
  // no length but zero shows as zero in the other units
  await page.getByLabel('Width of chuck jaws').fill('-0.00000001');
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('-2.54e-07');
  // the questions' own defaults in millimetres, where they are not converted inches
  await page.getByRole('radio', { name: 'Offset from a packing' }).check();
  await expect(page.getByLabel('Packing size')).toHaveValue('10.175');
});

test('an angle is typed in degrees in either units: never converted, marked where it does not read, kept in the link', async ({ page, browser }) => {
  await open(page);
  await page.getByRole('radio', { name: 'Packings for an offset at an angle' }).check();
  const angle = page.getByLabel('Angle of the offset from jaw 1');
  await expect(angle).toHaveValue('0');
  await expect(page.locator('#unit-3')).toHaveText('deg');
  await expect(page.locator('#unit-2')).toHaveText('in');
  await angle.fill('30\u00b0');
  await page.getByLabel('Required eccentric offset').fill('0.1');
  await expect(page.getByRole('status')).toContainText('Packing under jaw 1 = 0.1732 in');
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await expect(angle).toHaveValue('30\u00b0');
  await expect(page.locator('#unit-3')).toHaveText('deg');
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('2.54');
  const want = consoleAnswer({ calc: 'packing', question: 'angle', units: 'mm', fields: ['3.175', '39.6875', '0.1 in', '30'] });
  await expect.poll(() => shownText(page.getByRole('status'))).toBe(want.lines);
  // kept in the link as typed, and read back from it
  await expect(page).toHaveURL(/30%C2%B0/);
  const url = page.url();
  const again = await browser.newPage();
  await open(again, url.slice(url.indexOf('#')));
  await expect(again.getByLabel('Angle of the offset from jaw 1')).toHaveValue('30\u00b0');
  expect(await shownText(again.getByRole('status'))).toBe(want.lines);
  // marked where it does not read, with words of its own
  for (const bad of ['30 in', '', 'abc']) {
    await angle.fill(bad);
    await expect(angle).toHaveAttribute('aria-invalid', 'true');
    await expect(page.locator('#problem-3')).toHaveText('Write the angle in degrees, such as 30 or 30\u00b0.');
    await expect(page.getByRole('status')).toHaveText('');
  }
});

test('a switch of units computes from what was typed, with its unit, as the console does', async ({ page }) => {
  // typed in inches, answered in millimetres: the console's digits for the
  // same lengths given with their unit, not those of the digits shown
  for (const [typed, shown] of [[['1/8', '1 9/16', '9/32'], ['3.175', '39.6875', '7.14375']],
                                [['0.125', '1.5625', '22/103'], ['3.175', '39.6875', '5.425243']]]) {
    await open(page, '#calc=packing&question=packing&units=in');
    const labels = ['Width of chuck jaws', 'Diameter of workpiece', 'Required eccentric offset'];
    for (const [i, label] of labels.entries()) await page.getByLabel(label).fill(typed[i]);
    await page.getByRole('radio', { name: 'Millimetres' }).check();
    for (const [i, label] of labels.entries()) await expect(page.getByLabel(label)).toHaveValue(shown[i]);
    await expect(page.getByRole('status')).toHaveText(consoleAnswer(
      { calc: 'packing', question: 'packing', units: 'mm', fields: typed.map((t) => t + ' in') }).lines);
  }
  await expect(page.getByRole('status')).toHaveText(/7\.892 mm/);
  // a length the new units cannot hold is shown as typed, with its unit, and marked
  await open(page, '#calc=packing&question=centre&units=in');
  await page.getByLabel('Dial reading at jaw 1').fill('1e307');
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await expect(page.getByLabel('Dial reading at jaw 1')).toHaveValue('1e307 in');
  await expect(page.getByLabel('Dial reading at jaw 1')).toHaveAttribute('aria-invalid', 'true');
  await expect(page.getByLabel('Dial reading at jaw 1')).toHaveAccessibleDescription(/Too large/);
  await expect(page.getByRole('status')).toHaveText('');
  // a step too small to show in inches' decimals is not 0 in
  await open(page, '#calc=packing&question=table&units=mm');
  await page.getByLabel('Step').fill('0.00001');
  await page.getByRole('radio', { name: 'Inches' }).check();
  await expect(page.getByLabel('Step')).toHaveValue('3.93701e-07');
  await expect(page.getByLabel('Step')).toHaveAccessibleDescription(/more than 1000 rows/);
});

test('each calculator keeps its own fields, and the fragment holds what was typed', async ({ page }) => {
  await open(page);
  await page.getByLabel('Required eccentric offset').fill('0.2');
  await expect(page).toHaveURL(/&offset=0\.2(&|$)/);
  await page.getByRole('radio', { name: 'Tube for an eccentric' }).check();
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('0.1');
  await page.getByRole('radio', { name: 'Packing under one jaw' }).check();
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('0.2');
  // a field typed in other units than the page's keeps its units in the link
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await expect(page).toHaveURL(/&offset=0\.2&offset\.units=in/);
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

test('an answer typed as a machinist, a phone or an input method types it reads as on the console, or is marked', async ({ page }) => {
  await open(page);
  const field = page.getByLabel('Width of chuck jaws');
  for (const entry of typed) {
    const [text, units, reads] = entry;
    const c = typedCase(entry);
    await choose(page, c);
    await fill(page, c);
    if (reads) {
      await expect(field, text).not.toHaveAttribute('aria-invalid', 'true');
      await expectAnswer(page, c);
    } else {
      await expect(field, text).toHaveAttribute('aria-invalid', 'true');
      await expect(field, text).toHaveAccessibleDescription(/Not a length/);
      await expect(page.getByRole('status'), text).toHaveText('');
    }
  }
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
  expect(policy).toMatch(/script-src( 'sha256-[A-Za-z0-9+/=]+'){4} 'wasm-unsafe-eval'/);
  expect(policy).toMatch(/style-src 'sha256-[A-Za-z0-9+/=]+';/);
  expect(policy).toContain("base-uri 'none'");
  expect(policy).toContain("form-action 'none'");
});

// The page's packed parts, damaged or cut short in a copy of the page: it
// says so at once and stays unstarted, rather than waiting for ever.
test('a page whose packed core is damaged or cut short says so at once and does not start', async ({ browser }) => {
  const built = fs.readFileSync(path.join(out, 'eccentric-calculators.html'), 'utf8');
  const [whole, text] = /<script type="application\/octet-stream" id="packed">([^<]*)<\/script>/.exec(built);
  const middle = text.length >> 1;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'eccentric-damaged-'));
  const context = await browser.newContext();
  try {
    for (const [what, damaged, fault] of [
      ['a character changed', text.slice(0, middle) + (text[middle] === 'a' ? 'b' : 'a') + text.slice(middle + 1), /does not inflate/],
      ['cut short', text.slice(0, middle), /characters where/],
    ]) {
      const file = path.join(folder, 'page.html');
      fs.writeFileSync(file, built.replace(whole, () => whole.replace(text, () => damaged)));
      const { page, errors } = await pageLoggingErrors(context);
      await page.goto(pathToFileURL(file).href);
      await expect(page.locator('html'), what).toHaveAttribute('data-ready', 'false', { timeout: 5000 });
      await expect.poll(() => errors.join('\n'), what).toMatch(/The page's packed core is damaged: /);
      expect(errors.join('\n'), what).toMatch(fault);
      // the page shows what it holds, unstarted, and no result
      await expect(page.locator('h1'), what).toBeVisible();
      await expect(page.getByRole('status'), what).toHaveText('');
      await page.close();
    }
  } finally {
    await context.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('the fragment keeps the calculation, and a value in it that does not read as typed and marked', async ({ page, browser }) => {
  await open(page);
  await page.getByRole('radio', { name: 'Tube for an eccentric' }).check();
  await page.getByRole('radio', { name: 'Largest offset for a tube' }).check();
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await page.getByLabel('Diameter of tube').fill('70.711');
  const answer = await page.getByRole('status').textContent();
  // the link follows once the keystroke's frame is painted
  await expect(page).toHaveURL(/70\.711/);
  const url = page.url();
  const again = await browser.newPage();
  await open(again, url.slice(url.indexOf('#')));
  await expect(again.getByRole('radio', { name: 'Largest offset for a tube' })).toBeChecked();
  await expect(again.getByRole('radio', { name: 'Millimetres' })).toBeChecked();
  await expect(again.getByLabel('Diameter of tube')).toHaveValue('70.711');
  await expect(again.getByRole('status')).toHaveText(answer);
  // bad names keep the defaults, never an error page
  const bad = await browser.newPage();
  let seen = await open(bad, '#calc=nonsense&question=zz&units=ft&f.Width%20of%20chuck%20jaws=0.125');
  await expect(bad.getByRole('radio', { name: 'Packing under one jaw' })).toBeChecked();
  await expect(bad.getByRole('radio', { name: 'Inches' })).toBeChecked();
  await expect(bad.getByRole('status')).toHaveText('Required Packing Size = 0.4006 in');
  expect(seen.errors).toEqual([]);
  // a value that does not read opens as it was typed, marked and in the link, in either calculator
  // (each field by its question's words, and by the name its link keeps it under now)
  for (const [link, [label, name], value, why, status] of [
    ['#calc=packing&question=packing&units=in&f.Width%20of%20chuck%20jaws=3%20ft', ['Width of chuck jaws', 'jaw_width'], '3 ft',
     /Not a length/, ''],
    ['#calc=packing&question=packing&units=in&work_diameter=1e999', ['Diameter of workpiece', 'work_diameter'], '1e999', /Too large/, ''],
    ['#calc=packing&question=packing&units=mm&tube.f.Diameter%20of%20parent%20stock=abc&f.Width%20of%20chuck%20jaws=-1',
     ['Width of chuck jaws', 'jaw_width'], '-1', /below zero/, 'Width of chuck jaws is never below zero.'],
  ]) {
    const opened = await browser.newPage();
    seen = await open(opened, link);
    const field = opened.getByLabel(label);
    await expect(field).toHaveValue(value);
    await expect(field).toHaveAttribute('aria-invalid', 'true');
    await expect(field).toHaveAccessibleDescription(why);
    await expect(opened.getByRole('status')).toHaveText(status);
    // another field edited, the link still holds it as typed
    await opened.getByLabel('Required eccentric offset').fill('0.2');
    await expect.poll(() => new URLSearchParams(new URL(opened.url()).hash.slice(1)).get(name)).toBe(value);
    if (link.includes('tube.')) {
      await opened.getByRole('radio', { name: 'Tube for an eccentric' }).check();
      await expect(opened.getByLabel('Diameter of parent stock')).toHaveValue('abc');
      await expect(opened.getByLabel('Diameter of parent stock')).toHaveAttribute('aria-invalid', 'true');
    }
    expect(seen.errors).toEqual([]);
    await opened.close();
  }
});

test('the shims at hand are a list: kept in the link, each length in its units across a switch', async ({ page, browser }) => {
  await open(page, '#calc=packing&question=shims&units=in');
  const shims = page.getByRole('textbox', { name: 'Shims at hand' });
  await expect(shims).toHaveValue('1/2 3/8 5/16 1/4 3/16 1/8 0.025 0.02 0.015 0.01 0.008 0.006 0.005 0.004 0.003 0.002');
  await shims.fill('0.375; 0.025');
  const stack = 'Stack of shims = 0.3750 + 0.0250 = 0.4000 in';
  await expect(page.getByRole('status')).toContainText(stack);
  await expect(page).toHaveURL(/0\.375%3B\+0\.025/);
  const url = page.url();
  const again = await browser.newPage();
  await open(again, url.slice(url.indexOf('#')));
  await expect(again.getByRole('textbox', { name: 'Shims at hand' })).toHaveValue('0.375; 0.025');
  await expect(again.getByRole('status')).toContainText(stack);
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await expect(shims).toHaveValue('0.375 in; 0.025 in');
  await expect(page.getByRole('status')).toContainText('Stack of shims = 9.525 + 0.635 = 10.160 mm');
  await page.getByRole('radio', { name: 'Inches' }).check();
  await expect(shims).toHaveValue('0.375; 0.025');
  // no list, and the field says so
  await shims.fill('key steel');
  await expect(shims).toHaveAttribute('aria-invalid', 'true');
  await expect(page.getByText('Not a list of lengths')).toBeVisible();
});

test('a link keeps only the keys the page knows, and a field too long to read stays out of it', async ({ page }) => {
  const width = 'f.Width%20of%20chuck%20jaws';
  // a field's own units only as the page names them: 0.5 in the page's millimetres, not 12.7
  let seen = await open(page, `#calc=packing&question=packing&units=mm&${width}=0.5&u.Width%20of%20chuck%20jaws=xx`);
  await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('0.5');
  await expect(page.getByRole('status')).toHaveText(consoleAnswer(
    { calc: 'packing', question: 'packing', units: 'mm', fields: ['0.5', '39.6875', '7.14375'] }).lines);
  await expect(page).toHaveURL(/#calc=packing&question=packing&units=mm&lang=en&jaw_width=0\.5$/);
  // units the page does not name are inches, checked and linked as such
  await page.goto('about:blank');
  await open(page, '#calc=packing&question=packing&units=xx');
  await expect(page.getByRole('radio', { name: 'Inches' })).toBeChecked();
  await page.getByLabel('Required eccentric offset').fill('0.2');
  await expect.poll(() => new URL(page.url()).hash).toMatch(/^#calc=packing&question=packing&units=in&/);
  // keys of no calculator or question are dropped, never echoed back
  await page.goto('about:blank');
  seen = await open(page, `#calc=packing&question=packing&units=in&zz=1&f.Colour=red&${width}=0.25&tube.${width}=3` +
                          `&tube.f.Diameter%20of%20parent%20stock=2&lathe.f.Step=2&${width}=0.75`);
  await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('0.25');
  await page.getByLabel('Required eccentric offset').fill('0.2');
  const kept = '#calc=packing&question=packing&units=in&lang=en&jaw_width=0.25&offset=0.2&tube.stock_diameter=2';
  await expect.poll(() => new URL(page.url()).hash).toBe(kept);
  // too long to be a length: marked, kept in its box through other edits and a unit switch, not in the link
  const long = '1'.repeat(5000);
  const field = page.getByLabel('Diameter of workpiece');
  await field.fill(long);
  await expect(field).toHaveAccessibleDescription(/Too long to be a length/);
  await page.getByLabel('Required eccentric offset').fill('0.3');
  await page.getByRole('radio', { name: 'Millimetres' }).check();
  await expect(field).toHaveValue(long);
  await expect(field).toHaveAccessibleDescription(/Too long to be a length/);
  expect(page.url()).not.toContain('work_diameter');
  await page.goBack();
  await expect(page.getByRole('radio', { name: 'Inches' })).toBeChecked();
  expect(page.url()).not.toContain('work_diameter');
  // edited into a length, it is in the link again
  await field.fill('2');
  await expect(page).toHaveURL(/&work_diameter=2(&|$)/);
  expect(seen.errors).toEqual([]);
});

test('Back, or a fragment typed with the same calculator, question and units, shows that link\'s fields', async ({ page }) => {
  await open(page);
  await page.getByLabel('Required eccentric offset').fill('0.2');
  // the address follows a keystroke once its answer is shown; a link typed before that leaves the page's entry without it
  await expect(page).toHaveURL(/&offset=0\.2(&|$)/);
  await page.evaluate(() => { location.hash = '#calc=packing&question=packing&units=in&f.Width%20of%20chuck%20jaws=0.5'; });
  await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('0.5');
  // the offset typed before is not in this link: its default, not the text left in the box
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('0.28125');
  await expect(page.getByRole('status')).toHaveText(consoleAnswer(
    { calc: 'packing', question: 'packing', units: 'in', fields: ['0.5', '1.5625', '0.28125'] }).lines);
  await page.goBack();
  await expect(page.getByLabel('Width of chuck jaws')).toHaveValue('0.125');
  await expect(page.getByLabel('Required eccentric offset')).toHaveValue('0.2');
  await expect(page.getByRole('status')).toHaveText(consoleAnswer(
    { calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '0.2'] }).lines);
});

// The drawing's shapes as the browser holds them: its view, and each
// circle, centre mark and packing's label by what it is.
async function drawnGeometry(page) {
  return page.getByRole('img').evaluate((svg) => {
    const number = (element, name) => Number(element.getAttribute(name));
    const body = svg.querySelector('#drawing-body');
    // in the lengths' own units
    const k = Number(svg.dataset.scale);
    const circles = {};
    for (const c of body.querySelectorAll('circle')) {
      circles[c.getAttribute('class')] = { cx: number(c, 'cx') / k, cy: number(c, 'cy') / k, r: number(c, 'r') / k };
    }
    // a centre's mark: its across stroke, then its up-and-down one
    const centres = {};
    for (const p of body.querySelectorAll('path.axis')) {
      const [x1, y, x2] = p.getAttribute('d').match(/-?\d+(\.\d+)?(e[-+]?\d+)?/g).map(Number).map((v) => v / k);
      centres[p.dataset.part] = { x: (x1 + x2) / 2, y };
    }
    const labels = [...body.querySelectorAll('text.packing')].map((t) => t.textContent);
    const jaws = [...body.querySelectorAll('polygon.jaw')].map((p) => p.getAttribute('points'));
    return { viewBox: svg.getAttribute('viewBox').split(' ').map((v) => Number(v) / k), circles, centres, labels, jaws,
             packings: body.querySelectorAll('polygon.packing').length };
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
  expect(g.viewBox[0]).toBeLessThan(-0.78125);
  expect(g.viewBox[0] + g.viewBox[2]).toBeGreaterThan(0.78125);
  expect(g.packings).toBe(1);
  await page.getByLabel('Required eccentric offset').fill('0.7');
  await expect(page.getByRole('status')).toHaveText(
    'Work will fall through unpacked jaws.\nThe largest offset these jaws hold is 0.5232 in.');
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
  // each calculator in its own words: the tube's dial goes on the parent stock
  await open(page, '#calc=tube&question=offset&units=in');
  await page.getByText('How to measure').click();
  await expect(page.getByRole('group', { name: /^Lengths/ })).toContainText(/plunger on the parent stock's surface.*shows no swing\./);
});

test('the lengths are grouped by what they measure, each group once', async ({ page }) => {
  for (const [fragment, groups] of [
    ['calc=packing&question=correct', [['The chuck', 'Width of chuck jaws'], ['The work', 'Diameter of workpiece', 'Required eccentric offset'],
                                       ['The trial', 'Packing used', 'Dial indicator reading']]],
    ['calc=packing&question=table', [['The chuck', 'Width of chuck jaws'], ['The work', 'Diameter of workpiece'],
                                     ['The range', 'First offset', 'Last offset', 'Step']]],
    ['calc=tube&question=table', [['The stock', 'Diameter of parent stock'], ['The range', 'First offset', 'Last offset', 'Step']]],
  ]) {
    await open(page, `#${fragment}&units=in`);
    const shown = await page.locator('#fields fieldset').evaluateAll((sets) => sets.map((set) =>
      [set.querySelector('legend').textContent, ...[...set.querySelectorAll('input')].map((input) => input.dataset.question)]));
    expect(shown, fragment).toEqual(groups);
  }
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
// free port of the loopback, until stop() is called: as it is, or with
// the response headers the README asks of a server.
const HEADERS_SERVER = `
import http.server, pathlib, sys
policy = pathlib.Path('content-security-policy.txt').read_text().strip()
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.js': 'text/javascript', '.webmanifest': 'application/manifest+json'}
    def end_headers(self):
        self.send_header('X-Content-Type-Options', 'nosniff')
        if self.path.split('?')[0] in ('/', '/index.html', '/eccentric-calculators.html'):
            self.send_header('Content-Security-Policy', policy)
        super().end_headers()
http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[1])), Handler).serve_forever()
`;
async function serveFolder({ headers = false, folder = out } = {}) {
  const port = await new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port: free } = probe.address();
      probe.close(() => resolve(free));
    });
  });
  const args = headers ? ['-c', HEADERS_SERVER, String(port)] : ['-m', 'http.server', '--bind', '127.0.0.1', String(port)];
  const server = spawn('python3', args, { cwd: folder, stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    const up = await new Promise((resolve) => http.get(base, (r) => { r.resume(); resolve(true); }).on('error', () => resolve(false)));
    if (up) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { base, stop: () => server.kill() };
}

// A new page of context, and the errors it logs.
async function pageLoggingErrors(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  return { page, errors };
}

test('served with the README\'s headers, the page, its worker and its offline reload work, and no page frames it', async ({ browser }) => {
  const served = await serveFolder({ headers: true });
  const context = await browser.newContext();
  try {
    const { page, errors } = await pageLoggingErrors(context);
    const response = await page.goto(served.base);
    const sent = response.headers();
    expect(sent['x-content-type-options']).toBe('nosniff');
    expect(sent['content-security-policy']).toContain("frame-ancestors 'none'");
    expect(sent['content-security-policy']).toContain("script-src 'sha256-");
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    for (const [file, type] of [['sw.js', 'text/javascript'], ['manifest.webmanifest', 'application/manifest+json']]) {
      const got = await page.request.get(served.base + file);
      expect(got.headers()['content-type'], file).toContain(type);
      expect(got.headers()['x-content-type-options'], file).toBe('nosniff');
    }
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    expect(await page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
    await context.setOffline(true);
    await page.reload();
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    await page.getByLabel('Required eccentric offset').fill('0.1');
    await expect(page.getByRole('status')).toHaveText(/Required Packing Size = 0\.14\d\d in/);
    expect(errors).toEqual([]);
    await context.setOffline(false);
    // a page that frames it is refused
    const framing = await context.newPage();
    await framing.route('http://framing.test/', (route) => route.fulfill({ contentType: 'text/html', body: `<iframe src="${served.base}"></iframe>` }));
    await framing.goto('http://framing.test/', { waitUntil: 'load' });
    const framed = framing.frames().find((frame) => frame !== framing.mainFrame());
    expect(framed.url()).not.toBe(served.base);
    await expect(framing.frameLocator('iframe').getByRole('status')).toHaveCount(0);
  } finally {
    await context.close();
    served.stop();
  }
});

test('served, the page installs as an app and answers offline', async ({ browser }) => {
  const served = await serveFolder();
  const context = await browser.newContext();
  try {
    const { page, errors } = await pageLoggingErrors(context);
    await page.goto(served.base);
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    expect(manifest.url).toBe(served.base + 'manifest.webmanifest');
    expect(manifest.errors).toEqual([]);
    const data = JSON.parse(manifest.data);
    expect(data).toMatchObject({ start_url: './#lang=en', scope: './', display: 'standalone', short_name: 'Eccentrics' });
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
    // its cache and its worker are named by the page's content hash
    const hash = buildHash(fs.readFileSync(path.join(out, 'index.html'), 'utf8'));
    await expect(page.locator('html')).toHaveAttribute('data-build', hash);
    expect(await page.evaluate(() => caches.keys())).toEqual([`eccentric-calculators-${hash}`]);
    // and it keeps the manifest of every language
    const kept = await page.evaluate(async (key) => (await (await caches.open(key)).keys()).map((r) => r.url), `eccentric-calculators-${hash}`);
    for (const language of ['', '-de', '-es', '-fr', '-ja', '-zh_CN']) expect(kept).toContain(`${served.base}manifest${language}.webmanifest`);
    expect(await page.evaluate(() => navigator.serviceWorker.controller.scriptURL)).toBe(`${served.base}sw.js?build=${hash}`);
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

// A catalog's translation of a message, read from its PO file as msgfmt
// would: the English itself for English.
function translated(language, id) {
  if (language === 'en') return id;
  const text = (pieces) => pieces.match(/"(?:[^"\\]|\\.)*"/g).map((piece) => JSON.parse(piece)).join('');
  for (const entry of fs.readFileSync(path.join(top, 'po', `${language}.po`), 'utf8').split(/\n\s*\n/)) {
    const m = /^msgid ((?:".*"\n)+)msgstr ((?:".*"\n?)+)/m.exec(entry);
    if (m && !/^#, .*fuzzy/m.test(entry) && text(m[1]) === id) return text(m[2]);
  }
  throw new Error(`no ${language} translation of ${id}`);
}

// An app installed from the page bears the name and the description of
// the language the page was in, and opens in it: the page links that
// language's manifest, from the start and after a change by the list.
for (const [locale, language, then] of [['en-US', 'en', 'de'], ['de-DE', 'de', 'ja'], ['fr-FR', 'fr', 'en'],
                                        ['es-ES', 'es', 'zh_CN'], ['zh-CN', 'zh_CN', 'es'], ['ja-JP', 'ja', 'fr']]) {
  test(`served in ${locale}, the page links a manifest in ${language}, then in ${then}, which names the app and opens it in that language`, async ({ browser }) => {
    const served = await serveFolder();
    try {
      const context = await browser.newContext({ locale });
      const { page, errors } = await pageLoggingErrors(context);
      await page.goto(served.base);
      await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
      const cdp = await context.newCDPSession(page);
      for (const shown of [language, then]) {
        if (shown !== language) await page.locator('#language').selectOption(shown);
        await expect(page.locator('#language')).toHaveValue(shown);
        const file = shown === 'en' ? 'manifest.webmanifest' : `manifest-${shown}.webmanifest`;
        // the browser's own reading of the manifest the page links
        await expect.poll(async () => (await cdp.send('Page.getAppManifest')).url, `${locale}: ${shown}`).toBe(served.base + file);
        const manifest = await cdp.send('Page.getAppManifest');
        expect(manifest.errors, file).toEqual([]);
        const data = JSON.parse(manifest.data);
        expect(data, file).toMatchObject({
          id: './', name: await page.locator('h1').textContent(), lang: await page.locator('html').getAttribute('lang'),
          short_name: translated(shown, 'Eccentrics'),
          description: translated(shown, 'Packing under one jaw of a three-jaw chuck, and the tube for an eccentric'),
          start_url: `./#lang=${shown}`, scope: './', display: 'standalone',
        });
        // opened as the installed app opens, the page is in that language
        const app = await context.newPage();
        await app.goto(new URL(data.start_url, served.base + file).href);
        await expect(app.locator('#language'), file).toHaveValue(shown);
        await expect(app.locator('h1')).toHaveText(data.name);
        await app.close();
      }
      expect(errors).toEqual([]);
      await context.close();
    } finally {
      served.stop();
    }
  });
}
// The hash a page is named by: that of its text before its name is put in.
const buildHash = (page) => crypto.createHash('sha256').update(page.replace(/data-build="[0-9a-f]*"/, 'data-build="@BUILD@"'), 'utf8')
  .digest('hex').slice(0, 16);

// A copy of build-web/ as another build: its page marked and named anew,
// its worker's cache named by that page, every file dated when.
function copyBuild(folder, { mark, when }) {
  fs.mkdirSync(folder, { recursive: true });
  for (const file of fs.readdirSync(out)) fs.copyFileSync(path.join(out, file), path.join(folder, file));
  const built = fs.readFileSync(path.join(out, 'index.html'), 'utf8');
  const marked = built.replace('<head>', `<head><meta name="build" content="${mark}">`);
  const hash = buildHash(marked);
  const page = marked.replace(/data-build="[0-9a-f]*"/, `data-build="${hash}"`);
  for (const file of ['index.html', 'eccentric-calculators.html']) fs.writeFileSync(path.join(folder, file), page);
  const worker = fs.readFileSync(path.join(out, 'sw.js'), 'utf8');
  fs.writeFileSync(path.join(folder, 'sw.js'), worker.split(buildHash(built)).join(hash));
  for (const file of fs.readdirSync(folder)) fs.utimesSync(path.join(folder, file), when, when);
  return hash;
}

test('a new build served, even with files dated before the old ones, shows on the first visit and stays offline', async ({ browser }) => {
  // python3's http.server sends Last-Modified and no Cache-Control, which
  // lets a browser keep a file a year old as fresh for weeks
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'eccentric-build-'));
  copyBuild(folder, { mark: 'first', when: new Date('2020-06-01T00:00:00Z') });
  const served = await serveFolder({ folder });
  const context = await browser.newContext();
  try {
    const first = await pageLoggingErrors(context);
    await first.page.goto(served.base);
    await expect(first.page.locator('html')).toHaveAttribute('data-ready', 'true');
    await first.page.evaluate(() => navigator.serviceWorker.ready);
    await first.page.reload();
    expect(await first.page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
    await expect(first.page.locator('meta[name="build"]')).toHaveAttribute('content', 'first');
    await first.page.close();
    expect(first.errors).toEqual([]);
    // the next build, dated a year before the first, and the next visit
    const second = copyBuild(folder, { mark: 'second', when: new Date('2019-06-01T00:00:00Z') });
    const { page, errors } = await pageLoggingErrors(context);
    const build = page.locator('meta[name="build"]');
    await page.goto(served.base + '#calc=tube&question=tube&units=mm');
    await expect(build).toHaveAttribute('content', 'second');
    await expect(page.getByRole('status')).toHaveText('Diameter of required tube = 33.312 mm');
    // its worker keeps the second build's files, and none of the first
    await expect.poll(() => page.evaluate(() => caches.keys())).toEqual([`eccentric-calculators-${second}`]);
    await expect.poll(() => page.evaluate(async () => {
      const cache = await caches.open((await caches.keys())[0]);
      return Promise.all(['./', 'index.html', 'eccentric-calculators.html'].map(async (file) =>
        /<meta name="build" content="([a-z]+)">/.exec(await (await cache.match(file)).text())[1]));
    })).toEqual(['second', 'second', 'second']);
    await context.setOffline(true);
    await page.reload();
    await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
    await expect(build).toHaveAttribute('content', 'second');
    expect(errors).toEqual([]);
  } finally {
    await context.close();
    served.stop();
    fs.rmSync(folder, { recursive: true, force: true });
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

  test('the answer and the first field are on the first screen, for every question', async ({ page }) => {
    await open(page);
    for (const [calc, keys] of Object.entries(names.question)) {
      await page.getByRole('radio', { name: names.calc[calc] }).check();
      for (const question of Object.values(keys)) {
        await page.getByRole('radio', { name: question, exact: true }).check();
        await page.evaluate(() => document.getElementById('work').scrollTo(0, 0));
        const viewport = page.viewportSize();
        expect(within(await page.getByRole('status').boundingBox(), viewport), question).toBe(true);
        expect(within(await page.getByRole('textbox').first().boundingBox(), viewport), question).toBe(true);
      }
    }
    // in German too, the packings at an angle, whose answer is of four lines
    await page.goto(pageUrl + '#calc=packing&question=angle&lang=de');
    await expect(page.getByRole('status')).toHaveText(/^Beilage unter Backe 1 = /);
    // each of its lines on one line of the screen
    const lines = await page.locator('#result .line').evaluateAll((spans) => spans.map((span) =>
      Math.round(span.getBoundingClientRect().height / parseFloat(getComputedStyle(span).lineHeight))));
    expect(lines).toEqual([1, 1, 1, 1]);
    expect(within(await page.getByRole('textbox').first().boundingBox(), page.viewportSize())).toBe(true);
  });

  test('the true-up\'s answer is compact: each line on one line, each value with its unit', async ({ page }) => {
    for (const units of ['in', 'mm']) {
      await open(page, `#calc=packing&question=centre&units=${units}&f.Dial%20reading%20at%20jaw%202=0.003`);
      const lines = await page.getByRole('status').evaluate((status) => [...status.children].map((line) => ({
        height: line.getBoundingClientRect().height, lineHeight: parseFloat(getComputedStyle(line).lineHeight),
        text: line.textContent })));
      expect(lines.map((line) => line.text)).toEqual(consoleAnswer(
        { calc: 'packing', question: 'centre', units, fields: ['0', '0.003', '0'] }).lines.split('\n'));
      for (const line of lines) expect(line.height, line.text).toBeLessThan(1.5 * line.lineHeight);
    }
  });

  test('at 360 x 400, each field with focus shows with its keys below it and the answer\'s first line', async ({ page }) => {
    await page.setViewportSize({ width: 360, height: 400 });
    const viewport = page.viewportSize();
    for (const [calc, keys] of Object.entries(names.question)) {
      for (const question of Object.keys(keys)) {
        await open(page, `#calc=${calc}&question=${question}&units=in`);
        const fields = await page.getByRole('group', { name: /^Lengths/ }).getByRole('textbox').all();
        for (const field of fields) {
          // tapped where it shows at the foot of the screen, which focuses it where it is
          await field.evaluate((input) => {
            input.scrollIntoView({ block: 'end' });
            input.focus({ preventScroll: true });
          });
          const what = `${calc} ${question} ${await field.getAttribute('data-question')}`;
          const shownKeys = page.getByRole('group', { name: 'More keys' }).filter({ visible: true });
          await expect(shownKeys, what).toHaveCount(1);
          const box = await field.boundingBox(), keyBox = await shownKeys.boundingBox();
          const first = await page.getByRole('status').evaluate((status) => {
            const r = status.firstElementChild.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height };
          });
          expect(within(box, viewport), what).toBe(true);
          expect(within(keyBox, viewport), what).toBe(true);
          expect(keyBox.y, what).toBeGreaterThanOrEqual(box.y + box.height);
          expect(within(first, viewport), what).toBe(true);
        }
      }
    }
  });

  test('at 360 x 400, in every language and question, what stays above the fields takes 120 px at most, and the answer shows whole or scrolls', async ({ page }) => {
    await page.setViewportSize({ width: 360, height: 400 });
    const over = [];
    for (const lang of ['en', 'de', 'fr', 'es', 'zh_CN', 'ja']) {
      for (const [calc, keys] of Object.entries(names.question)) {
        for (const question of Object.keys(keys)) {
          for (const units of ['in', 'mm']) {
            await open(page, `#calc=${calc}&question=${question}&units=${units}&lang=${lang}`);
            // the fields scroll beneath what is pinned above them
            const pinned = await page.evaluate(() => {
              const answer = document.getElementById('answer');
              return { top: document.getElementById('work').getBoundingClientRect().top,
                       hidden: answer.scrollHeight - answer.clientHeight, scrolls: getComputedStyle(answer).overflowY };
            });
            // the stack of shims answers in five lines, more than 120 px
            // hold: the rest of it scrolls within what is pinned
            const whole = !(calc === 'packing' && question === 'shims');
            if (pinned.top > 120 || (whole ? pinned.hidden > 1 : pinned.scrolls !== 'auto')) {
              over.push(`${lang} ${calc} ${question} ${units}: ${JSON.stringify(pinned)}`);
            }
          }
        }
      }
    }
    expect(over).toEqual([]);
  });

  test('at 360 px, in every language, every table heading is whole and on the screen', async ({ page }) => {
    const cut = [];
    for (const height of [400, 740]) {
      await page.setViewportSize({ width: 360, height });
      for (const lang of ['en', 'de', 'fr', 'es', 'zh_CN', 'ja']) {
        for (const calc of Object.keys(names.question)) {
          for (const units of ['in', 'mm']) {
            await open(page, `#calc=${calc}&question=table&units=${units}&lang=${lang}`);
            await page.locator('#table-box').scrollIntoViewIfNeeded();
            const headings = await page.locator('#table thead th').evaluateAll((ths) => ths.map((th) => {
              const r = th.getBoundingClientRect();
              return { text: th.textContent, left: r.left, right: r.right, whole: th.scrollWidth <= th.clientWidth };
            }));
            expect(headings.length).toBe(3);
            for (const h of headings) {
              if (!h.whole || h.left < 0 || h.right > 360) cut.push(`${height} ${lang} ${calc} ${units}: ${JSON.stringify(h)}`);
            }
          }
        }
      }
    }
    expect(cut).toEqual([]);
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

test('in every language, at 1280 x 800, every question but the table fits one screen', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await open(page);
  const languages = await page.locator('#language option').evaluateAll((options) => options.map((o) => o.value));
  expect(languages.length).toBeGreaterThan(1);
  for (const lang of languages) {
    for (const [calc, keys] of Object.entries(names.question)) {
      for (const key of Object.keys(keys).filter((k) => k !== 'table')) {
        await page.goto(`${pageUrl}#calc=${calc}&question=${key}&units=in&lang=${lang}`);
        await page.waitForSelector('html[data-ready=true]');
        expect(await page.evaluate(() => document.documentElement.scrollHeight - innerHeight), `${lang} ${calc} ${key}`)
          .toBeLessThanOrEqual(1);
      }
    }
  }
});

test('the answer is the largest text after the title', async ({ page }) => {
  await open(page);
  const sizes = await page.evaluate(() => {
    const size = (el) => parseFloat(getComputedStyle(el).fontSize);
    const result = document.querySelector('[role="status"]');
    const others = [...document.querySelectorAll('body *')].filter((el) => !result.contains(el) && !el.closest('h1') &&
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
  await expect(page.getByRole('status')).toHaveText(/: 1000\u00a0rows\.$/);
  const region = page.getByRole('region', { name: /Packing under one jaw for/ });
  await region.evaluate((box) => box.scrollTo(0, 5000));
  const header = await table.getByRole('columnheader').first().boundingBox();
  const frame = await region.boundingBox();
  expect(header.y).toBeGreaterThanOrEqual(frame.y - 0.5);
  expect(header.y).toBeLessThan(frame.y + 40);
  await expect(page.getByRole('img')).toHaveAccessibleName(/The row at offset 0\.1000 in, the last the jaws hold/);
});

test('a table\'s row is chosen by a click or by Enter on the focused row, and the drawing shows that row', async ({ page }) => {
  const seen = await open(page, '#calc=packing&question=table&units=in&f.First%20offset=0.1&f.Last%20offset=0.7&f.Step=0.1');
  const table = page.getByRole('table');
  const drawing = page.getByRole('img');
  const rows = table.locator('tbody tr');
  const chosen = table.locator('tbody tr[aria-current="true"]');
  await expect(table).toHaveAccessibleDescription('Click a row, or press Enter on it, to draw it.');
  // none chosen: the last the jaws hold, and the Tab key's stop is the first row
  await expect(drawing).toHaveAccessibleName(/^The row at offset 0\.5000 in, the last the jaws hold\./);
  expect((await drawnGeometry(page)).circles.work.cy).toBeCloseTo(0.5, 9);
  await expect(chosen).toHaveCount(0);
  expect(await rows.evaluateAll((trs) => trs.map((tr) => tr.tabIndex))).toEqual([0, -1, -1, -1, -1, -1, -1]);
  const said = page.locator('#table-chosen');
  // [how it is chosen, its offset, the work's centre drawn, the drawing's name]
  for (const [how, offset, falls, name] of [
    ['click', '0.2000', false, /packing under jaw 1/],
    ['Enter', '0.4000', false, /packing under jaw 1/],
    ['Enter', '0.7000', true, /The work falls through/],
    ['click', '0.1000', false, /packing under jaw 1/],
  ]) {
    const index = Math.round(Number(offset) * 10) - 1;
    const row = rows.nth(index);
    if (how === 'click') {
      await row.click();
    } else {
      // from the table's own stop, Tab, then the arrows to the row
      await page.getByRole('region', { name: /Packing under one jaw for/ }).focus();
      await page.keyboard.press('Tab');
      const from = await page.evaluate(() => document.activeElement.rowIndex - 1);
      for (let i = from; i < index; ++i) await page.keyboard.press('ArrowDown');
      for (let i = from; i > index; --i) await page.keyboard.press('ArrowUp');
      await expect(row).toBeFocused();
      await page.keyboard.press('Enter');
    }
    await expect(chosen, `${how} ${offset}`).toHaveCount(1);
    await expect(chosen).toHaveText(new RegExp(`^${offset.replace('.', '\\.')}`));
    await expect(drawing).toHaveAccessibleName(new RegExp(`^The row at offset ${offset.replace('.', '\\.')} in, chosen\\. .*`));
    await expect(drawing).toHaveAccessibleName(name);
    await expect(said).toHaveText(`The row at offset ${offset} in, chosen.`);
    const g = await drawnGeometry(page);
    expect(g.circles[falls ? 'work falls' : 'work'].cy, `${how} ${offset}`).toBeCloseTo(Number(offset), 9);
    if (!falls) expect((await row.locator('td').nth(1).textContent()).trim()).toBe((await drawing.locator('text.packing').first().textContent()).replace(/ in$/, ''));
    expect(await rows.evaluateAll((trs) => trs.filter((tr) => tr.tabIndex === 0).length)).toBe(1);
  }
  // a keystroke keeps the row chosen, with the new sizes
  await page.getByLabel('Width of chuck jaws').fill('0.25');
  await expect(drawing).toHaveAccessibleName(/^The row at offset 0\.1000 in, chosen\./);
  await expect(chosen).toHaveText(/^0\.1000/);
  // another question and back: no row chosen
  await page.getByRole('radio', { name: 'Packing for an offset' }).check();
  await page.getByRole('radio', { name: 'Table' }).check();
  await expect(drawing).toHaveAccessibleName(/the last the jaws hold/);
  await expect(chosen).toHaveCount(0);
  // in a tube table, a row that leaves no eccentric draws the stock and the offset
  await page.getByRole('radio', { name: 'Tube for an eccentric' }).check();
  await page.getByLabel('Diameter of parent stock').fill('1');
  for (const [label, text] of [['First offset', '0.1'], ['Last offset', '0.6'], ['Step', '0.1']]) await page.getByLabel(label).fill(text);
  await expect(drawing).toHaveAccessibleName(/^The row at offset 0\.4000 in, the last that leaves an eccentric\./);
  await rows.nth(5).click();
  await expect(drawing).toHaveAccessibleName(/^The row at offset 0\.6000 in, chosen\./);
  expect((await drawnGeometry(page)).circles.stock).toEqual({ cx: 0, cy: 0, r: 0.5 });
  expect(seen.errors).toEqual([]);
});

test('a keystroke changes the table\'s text and the drawing in place, in blocks of rows', async ({ page }) => {
  // offsets whose every packing changes with the jaws' width
  await open(page, '#calc=packing&question=table&units=in&f.First%20offset=0.3&f.Last%20offset=0.3999&f.Step=0.0001');
  const before = await page.evaluate(() => {
    window.kept = { cell: document.querySelector('#table tbody:last-of-type tr:last-child td:nth-child(2)'),
                    shape: document.querySelector('#drawing-body circle'), text: document.querySelector('#drawing-body text') };
    return { bodies: document.querySelectorAll('#table tbody').length, cell: window.kept.cell.textContent,
             r: window.kept.shape.getAttribute('r') };
  });
  expect(before.bodies).toBeGreaterThan(1);
  // the keystroke sets the rows in view at once, and the table is busy
  // until the rest, out of view, are set too, once the page is idle (here
  // kept from idling)
  const typed = await page.getByLabel('Width of chuck jaws').evaluate((input) => {
    window.busyLoop = setInterval(() => {
      for (const end = performance.now() + 20; performance.now() < end;);
    }, 0);
    input.value = '0.25';
    input.dispatchEvent(new Event('input', { bubbles: true }));
    const table = document.querySelector('#table');
    return { busy: table.getAttribute('aria-busy'), first: table.tBodies[0].rows[0].cells[1].textContent,
             last: window.kept.cell.textContent };
  });
  const wanted = consoleAnswer({ calc: 'packing', question: 'table', units: 'in', fields: ['0.25', '1.5625', '0.3', '0.3999', '0.0001'] }).rows;
  expect(typed).toEqual({ busy: 'true', first: wanted[1][1], last: before.cell });
  // a block scrolled into view is set as it comes into view
  await page.getByRole('region', { name: /Packing under one jaw for/ }).evaluate((box) => box.scrollTo(0, box.scrollHeight));
  await expect.poll(() => page.evaluate(() => window.kept.cell.textContent)).toBe(wanted.at(-1)[1]);
  await page.evaluate(() => clearInterval(window.busyLoop));
  await expect(page.getByRole('table')).not.toHaveAttribute('aria-busy', 'true');
  await expect(page.getByRole('status')).toHaveText(/0\.25\u00a0in jaws/);
  const after = await page.evaluate(() => ({
    connected: Object.values(window.kept).every((node) => node.isConnected),
    cell: window.kept.cell.textContent, r: window.kept.shape.getAttribute('r'),
    rows: document.querySelectorAll('#table tbody tr').length,
  }));
  // the same nodes, with the new text and sizes: the last row is the console's
  expect(after.connected).toBe(true);
  expect(after.rows).toBe(1000);
  expect(after.cell).not.toBe(before.cell);
  expect(after.r).not.toBe(before.r);
  expect(after.cell).toBe(wanted.at(-1)[1]);
  // fewer rows take the blocks they no longer fill away
  await page.getByLabel('Step').fill('0.05');
  expect(await page.evaluate(() => [document.querySelectorAll('#table tbody').length, document.querySelectorAll('#table tbody tr').length]))
    .toEqual([1, 2]);
});

test('a keystroke on a table of 1000 rows restyles what it changed, not every row in view', async ({ page }) => {
  await open(page, '#calc=packing&question=table&units=in&f.First%20offset=0.0001&f.Last%20offset=0.1&f.Step=0.0001');
  const cdp = await page.context().newCDPSession(page);
  const events = [];
  cdp.on('Tracing.dataCollected', (data) => events.push(...data.value));
  const width = page.getByLabel('Width of chuck jaws');
  // each keystroke changes the jaws' width, and so every row's packing
  const restyled = [];
  for (const value of ['0.126', '0.127']) {
    events.length = 0;
    const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
    await cdp.send('Tracing.start', { categories: 'devtools.timeline', transferMode: 'ReportEvents' });
    await width.evaluate((input, text) => new Promise((resolve) => requestAnimationFrame(() => {
      input.value = text;
      input.dispatchEvent(new Event('input', { bubbles: true }));
      void document.documentElement.getBoundingClientRect().height;
      resolve();
    })), value);
    await cdp.send('Tracing.end');
    await complete;
    restyled.push(events.filter((e) => e.name === 'UpdateLayoutTree').reduce((sum, e) => sum + (e.args.elementCount || 0), 0));
  }
  expect(await page.evaluate(() => document.querySelectorAll('#table tbody tr').length)).toBe(1000);
  await expect(page.getByRole('table')).toHaveAccessibleName(/for 0\.127\sin jaws/);
  // the answer's lines, the caption and the drawing's shapes: not the 240
  // elements of the rows in view, as a style set on the root restyles them
  for (const count of restyled) expect(count).toBeLessThan(100);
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
    await expect(page.locator(`#drawing-body .arrow[data-part="${which}"]`)).toHaveCount(2);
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
  expect(words).toContain('detail x 100');
  // the detail is a drawing of its own, not a copy
  await expect(page.locator('#drawing-detail polygon.packing')).toHaveCount(1);
  await expect(page.getByRole('img').locator('use')).toHaveCount(0);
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

// The page printed to PDF, the text in it, and each sheet's.
async function printed(page, format) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'card-')), 'card.pdf');
  await page.pdf({ path: file, format });
  const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
  const text = execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' });
  const sheets = text.split('\f').slice(0, pages).map((sheet) => sheet.replace(/\s+/g, ' '));
  return { pages, words: text.replace(/\s+/g, ' '), sheets };
}

// The print styles' sizes, in points and centimetres: the answer's text,
// the drawing's width and its smallest label as printed.
async function printSizes(page) {
  await page.emulateMedia({ media: 'print' });
  const sizes = await page.evaluate(() => {
    const drawing = document.querySelector('#drawing');
    const labels = [...drawing.querySelectorAll('text')].map((t) => parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a);
    return { answer: parseFloat(getComputedStyle(document.querySelector('#result')).fontSize),
             drawing: drawing.getBoundingClientRect().width, label: Math.min(...labels), labels: labels.length };
  });
  await page.emulateMedia({ media: null });
  // CSS has 96 px to the inch, 72 points
  return { answer: sizes.answer * 0.75, drawing: (sizes.drawing / 96) * 2.54, label: sizes.label * 0.75, labels: sizes.labels };
}

test('printed, a single answer\'s card uses the sheet: a large answer, a wide drawing, the fields and how to measure', async ({ page }) => {
  for (const [fragment, values, measure] of [
    ['#calc=packing&question=packing&units=in', ['0.125', '1.5625', '0.28125'], null],
    ['#calc=packing&question=correct&units=mm&f.Dial%20indicator%20reading=15', ['3.175', '39.6875', '7.14375', '10.175', '15'],
     /turn the chuck slowly by hand .* twice the offset/],
    ['#calc=packing&question=centre&units=in&f.Dial%20reading%20at%20jaw%202=0.003', ['0', '0.003'], /in line with jaw 1.* double the error/],
    ['#calc=tube&question=offset&units=mm', ['25.4', '33.312'], /total swing/],
  ]) {
    await open(page, fragment);
    const sizes = await printSizes(page);
    expect(sizes.answer, fragment).toBeGreaterThanOrEqual(20);
    expect(sizes.drawing, fragment).toBeGreaterThanOrEqual(12);
    expect(sizes.labels, fragment).toBeGreaterThan(2);
    expect(sizes.label, fragment).toBeGreaterThanOrEqual(8);
    const answer = (await page.getByRole('status').innerText()).replace(/\s+/g, ' ').trim();
    for (const format of ['A4', 'Letter']) {
      const card = await printed(page, format);
      expect(card.pages, `${fragment} ${format}`).toBe(1);
      expect(card.words).toContain(answer);
      for (const value of values) expect(card.words, `${fragment} ${format}`).toContain(` ${value} `);
      if (measure) expect(card.words, `${fragment} ${format}`).toMatch(measure);
      else expect(card.words).not.toContain('dial indicator');
    }
  }
});

test('printed, a table runs in blocks of its columns side by side, its header, its name and its sheet on every sheet: 1000 rows on at most 6', async ({ page }) => {
  for (const [fragment, units, first, last, typed] of [
    ['#calc=packing&question=table&units=in&f.First%20offset=0.0001&f.Last%20offset=0.1&f.Step=0.0001', 'in', '0.0001', '0.1000',
     { calc: 'packing', fields: ['0.25', '1.5625', '0.0001', '0.1', '0.0001'] }],
    ['#calc=tube&question=table&units=mm&f.First%20offset=0.01&f.Last%20offset=10&f.Step=0.01', 'mm', '0.010', '10.000',
     { calc: 'tube', fields: ['51', '0.01', '10', '0.01'] }],
  ]) {
    await open(page, fragment);
    await expect(page.getByRole('status')).toHaveText(/: 1000\u00a0rows\.$/);
    // printed just after a keystroke, while the rows out of view are still
    // to be set (the page kept from idling, so that they stay so), the
    // table prints as it now stands
    const busy = await page.evaluate((value) => {
      window.printing = 0;
      window.addEventListener('beforeprint', () => ++window.printing);
      window.busyLoop = setInterval(() => {
        for (const end = performance.now() + 20; performance.now() < end;);
      }, 0);
      const input = document.getElementById('field-0');
      input.value = value;
      input.dispatchEvent(new Event('input', { bubbles: true }));
      return document.querySelector('#table').getAttribute('aria-busy');
    }, typed.fields[0]);
    expect(busy).toBe('true');
    const rows = consoleAnswer({ ...typed, question: 'table', units }).rows;
    const caption = await page.getByRole('img').evaluate((svg) => svg.closest('figure').querySelector('figcaption').textContent);
    for (const format of ['A4', 'Letter']) {
      const sheets = await printed(page, format);
      const what = `${fragment} ${format}`;
      expect(sheets.pages, what).toBeLessThanOrEqual(6);
      // every sheet has the header above rows, several blocks of them across the sheet
      for (const sheet of sheets.sheets) {
        expect(sheet, what).toContain(`Indicator (${units})`);
        expect(sheet.split(`Indicator (${units})`).length - 1, what).toBeGreaterThanOrEqual(3);
      }
      // every sheet after the first starts with the table's name and says which sheet it is; the first needs neither
      const title = (await page.getByRole('table').locator('caption').textContent()).replace(/\s+/g, ' ');
      sheets.sheets.forEach((sheet, i) => {
        // (pdftotext may run the number, the stroke and the count together)
        const named = sheet.trim().startsWith(title) && new RegExp(`(^| )${i + 1} ?/ ?${sheets.pages}( |$)`).test(sheet);
        expect(named, `${what} sheet ${i + 1}: ${sheet.slice(0, 120)}`).toBe(i > 0);
      });
      // the first sheet holds the fields, the drawing and the first rows, the last the last row
      expect(sheets.sheets[0], what).toContain(caption.replace(/\s+/g, ' ').slice(0, 40));
      expect(sheets.sheets[0], what).toContain('First offset');
      expect(sheets.sheets[0], what).toContain(` ${first} `);
      expect(sheets.sheets.at(-1), what).toContain(` ${last} `);
      // every cell of every row as the console gives it, in whatever order
      // the sheets' text runs
      const printedCells = new Map();
      for (const word of sheets.words.split(' ')) printedCells.set(word, (printedCells.get(word) || 0) + 1);
      const missing = rows.slice(1).flat().filter((cell) => {
        const left = printedCells.get(cell) || 0;
        printedCells.set(cell, left - 1);
        return left === 0;
      });
      expect(missing, what).toEqual([]);
      expect(await page.evaluate(() => window.printing), what).toBeGreaterThan(0);
      // every row printed
      const offsets = [...sheets.words.matchAll(/(?<= )\d+\.\d{3,4}(?= )/g)].length;
      expect(offsets, what).toBeGreaterThanOrEqual(3000);
    }
    await page.evaluate(() => clearInterval(window.busyLoop));
    // printed, the rows are told apart by a grey of at most 10% and a rule under every fifth row, the same in every block
    await page.emulateMedia({ media: 'print' });
    const stripes = await page.locator('#table tbody tr').evaluateAll((trs) => {
      // each row's background as printed on white paper, its darkest channel
      const pixel = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
      return trs.slice(0, 60).map((tr) => {
        pixel.fillStyle = '#fff';
        pixel.fillRect(0, 0, 1, 1);
        pixel.fillStyle = getComputedStyle(tr).backgroundColor;
        pixel.fillRect(0, 0, 1, 1);
        const [r, g, b] = pixel.getImageData(0, 0, 1, 1).data;
        return { grey: 1 - Math.min(r, g, b) / 255, rule: getComputedStyle(tr.cells[0]).borderBottomStyle === 'solid' };
      });
    });
    await page.emulateMedia({ media: null });
    expect(Math.max(...stripes.map((r) => r.grey)), fragment).toBeLessThanOrEqual(0.1);
    stripes.forEach((row, i) => {
      expect(row.grey > 0, `${fragment} row ${i + 1}`).toBe(i % 2 === 1);
      expect(row.rule, `${fragment} row ${i + 1}`).toBe(i % 5 === 4);
    });
  }
});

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

// Every card on one sheet, in each language: every question with its
// defaults in both units, and with each field in turn below zero, not a
// length and too large to compute with.
test.describe('printed, every card is one sheet of A4 and of Letter', () => {
  for (const lang of ['en', 'de', 'fr', 'es', 'zh_CN', 'ja']) {
    test(`in ${lang}, with its defaults and with any field marked`, async ({ page }) => {
      test.setTimeout(300_000);  // Chinese and Japanese sheets print slowly
      const overflowing = [];
      const sheets = async (what) => {
        for (const format of ['A4', 'Letter']) {
          const { pages } = await printed(page, format);
          if (pages !== 1) overflowing.push(`${what} ${format}: ${pages} sheets`);
        }
      };
      for (const [calc, list] of Object.entries(names.question)) {
        for (const question of Object.keys(list)) {
          for (const units of ['in', 'mm']) {
            await open(page, `#calc=${calc}&question=${question}&units=${units}&lang=${lang}`);
            await sheets(`${calc} ${question} ${units}`);
            if (units === 'mm') continue;
            const inputs = page.locator('#fields input');
            for (let i = 0; i < await inputs.count(); ++i) {
              const kept = await inputs.nth(i).inputValue();
              for (const typed of ['-1', 'x', '1e308']) {
                await inputs.nth(i).fill(typed);
                // (a dial reading may be below zero, and a size too large is
                // marked only where the answer overflows)
                if (typed === 'x') await expect(inputs.nth(i), `${calc} ${question} field ${i} ${typed}`).toHaveAttribute('aria-invalid', 'true');
                await sheets(`${calc} ${question} ${units} field ${i} = ${typed}`);
              }
              await inputs.nth(i).fill(kept);
            }
          }
        }
      }
      expect(overflowing).toEqual([]);
    });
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
  // the keys a phone's keypad lacks are for a touch screen: not with a keyboard or a mouse
  const shownKeys = page.getByRole('group', { name: 'More keys' }).filter({ visible: true });
  await expect(shownKeys).toHaveCount(0);
  await page.getByLabel('Diameter of parent stock').click();
  await expect(page.getByLabel('Diameter of parent stock')).toBeFocused();
  await expect(shownKeys).toHaveCount(0);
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
  for (const calc of Object.keys(questions)) {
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
    ['page-phone-true-up.png', { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true },
     '#calc=packing&question=centre&units=in&f.Dial%20reading%20at%20jaw%202=0.003&f.Dial%20reading%20at%20jaw%203=0.0015'],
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
  // and the first sheet of a printed table of 1000 rows
  await open(page, '#calc=packing&question=table&units=in&f.First%20offset=0.0001&f.Last%20offset=0.1&f.Step=0.0001');
  await page.pdf({ path: pdf, format: 'A4' });
  execFileSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', pdf, path.join(docs, 'page-table-print')]);
  await context.close();
  for (const file of ['page-card.png', 'page-table-print.png']) expect(fs.statSync(path.join(docs, file)).size).toBeGreaterThan(1000);
});

// --- the page in the languages of the catalogs ---

// Whether the locales the console is compared in are generated (test.sh
// generates them as root).
const generated = execFileSync('locale', ['-a'], { encoding: 'utf8' }).split('\n');
const haveLocale = (locale) => generated.includes(locale.replace('UTF-8', 'utf8'));

// Each browser language the tests open the page in: the page's language,
// its tag, its title, the console's locale of it and its decimal sign.
const spoken = [
  ['en-GB', 'en', 'en', 'Eccentric-turning calculators', 'C', '.'],
  ['de-DE', 'de', 'de', 'Rechner für das Exzenterdrehen', 'de_DE.UTF-8', ','],
  ['zh-CN', 'zh_CN', 'zh-CN', '偏心车削计算器', 'zh_CN.UTF-8', '.'],
  ['fr-CA', 'fr', 'fr', 'Calculateurs pour le tournage d\'excentriques', 'fr_FR.UTF-8', ','],
  ['ja', 'ja', 'ja', '偏心加工計算', 'ja_JP.UTF-8', '.'],
];
for (const [locale, language, tag, title, consoleLocale, point] of spoken) {
  test.describe(`a browser in ${locale}`, () => {
    test.use({ locale });
    test(`opens the page in ${language}: its words, its numbers, its lines as the console's in ${consoleLocale}`, async ({ page }) => {
      test.skip(consoleLocale !== 'C' && !haveLocale(consoleLocale), `the locale ${consoleLocale} is not generated`);
      const seen = await open(page);
      await expect(page.locator('html')).toHaveAttribute('lang', tag);
      await expect(page.locator('h1')).toHaveText(title);
      await expect(page).toHaveTitle(title);
      // in the shop's units: inches in English, millimetres in the others
      const units = language === 'en' ? 'in' : 'mm';
      await expect(page).toHaveURL(new RegExp(`&units=${units}&lang=${language}$`));
      await expect(page.locator(`input[name="units"][value="${units}"]`)).toBeChecked();
      const inputs = page.locator('#fields input');
      // the defaults in the language's decimal sign, the answer the console's
      await expect(inputs.first()).toHaveValue(units === 'in' ? `0${point}125` : `3${point}175`);
      const c = { calc: 'packing', question: 'correct', units: 'mm', fields: ['3.175', '39.6875', '7.14375', '10.175', '15'] };
      await page.goto(pageUrl + `#calc=packing&question=correct&units=mm&lang=${language}&f.Dial%20indicator%20reading=15`);
      await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
      await expect(page.getByRole('status')).toHaveText(consoleAnswer(c, consoleLocale).lines);
      // a length reads the same with a point or a comma, in every language
      for (const typed of ['3.175', '3,175']) {
        await inputs.first().fill(typed);
        await expect(page.getByRole('status')).toHaveText(consoleAnswer(c, consoleLocale).lines);
      }
      // the drawing's name, "How to measure" and a field's message in it too
      const english = language === 'en';
      const named = await page.locator('#drawing-title').textContent();
      expect(named.startsWith('The chuck from the front'), named).toBe(english);
      expect(await page.locator('.measure summary').textContent() === 'How to measure').toBe(english);
      await inputs.first().fill('abc');
      await expect(page.locator('#problem-0')).not.toHaveText('');
      expect((await page.locator('#problem-0').textContent()).startsWith('Not a length')).toBe(english);
      expect(seen.errors).toEqual([]);
    });
  });
}

test.describe('a choice of language', () => {
  test.use({ locale: 'de-DE' });
  test('changes the page at once, is kept in the link and is a step Back undoes', async ({ page }) => {
    const seen = await open(page, '#calc=tube&question=tube&units=mm');
    await expect(page.locator('html')).toHaveAttribute('lang', 'de');
    const choice = page.getByRole('combobox', { name: 'Sprache' });
    await expect(choice).toHaveValue('de');
    const field = page.getByLabel('Durchmesser des Ausgangsmaterials');
    await field.fill('30,5');
    const german = await page.getByRole('status').textContent();
    expect(german).toMatch(/\d,\d{3} mm/);
    await choice.selectOption('zh_CN');
    await expect(page.locator('html')).toHaveAttribute('lang', 'zh-CN');
    await expect(page.locator('h1')).toHaveText('偏心车削计算器');
    await expect(page).toHaveURL(/&lang=zh_CN/);
    // what was typed stays, and reads the same; the answer in Chinese signs
    await expect(page.getByLabel('坯料直径')).toHaveValue('30,5');
    const chinese = await page.getByRole('status').textContent();
    expect(chinese).toBe(consoleAnswer({ calc: 'tube', question: 'tube', units: 'mm', fields: ['30.5', '2.54'] },
                                       haveLocale('zh_CN.UTF-8') ? 'zh_CN.UTF-8' : 'C').lines);
    await expect(page.getByRole('radio', { name: '管材', exact: true })).toHaveCount(0);
    await expect(page.getByRole('group', { name: '计算器' }).getByRole('radio', { name: '偏心件所需管材' })).toBeChecked();
    await page.goBack();
    await expect(page.locator('html')).toHaveAttribute('lang', 'de');
    await expect(choice).toHaveValue('de');
    await expect(page.getByRole('status')).toHaveText(german);
    await page.goForward();
    await expect(page.locator('html')).toHaveAttribute('lang', 'zh-CN');
    // a link in English opens in English whatever the browser's language
    await page.goto('about:blank');
    await open(page, '#calc=packing&question=packing&units=in&lang=en');
    await expect(page.locator('h1')).toHaveText('Eccentric-turning calculators');
    await expect(page.getByRole('status')).toHaveText('Required Packing Size = 0.4006 in');
    expect(seen.errors).toEqual([]);
  });
});

// A machinist measures in the shop's units: a page that no link gives
// units to starts in millimetres in every language but English. The units
// are then a choice of their own, as on the lathe's dials and the drawing:
// a link's units stand whatever its language, and a change of language by
// the list changes the words alone, never the units or a field typed.
test.describe('the units a page starts in', () => {
  for (const [locale, fragment, units] of [
    ['en-US', '', 'in'], ['en-GB', '', 'in'], ['de-DE', '', 'mm'], ['fr-FR', '', 'mm'], ['es-ES', '', 'mm'],
    ['zh-CN', '', 'mm'], ['ja-JP', '', 'mm'],
    // a link's units, whatever the language
    ['de-DE', '#calc=packing&question=packing&units=in', 'in'],
    ['ja-JP', '#calc=tube&question=tube&units=in&lang=ja', 'in'],
    ['en-US', '#calc=tube&question=tube&units=mm', 'mm'],
    // a link's language with no units: that language's
    ['en-US', '#calc=tube&question=tube&lang=es', 'mm'],
    ['de-DE', '#calc=packing&question=centre&lang=en', 'in'],
  ]) {
    test(`in ${locale}, ${fragment || 'no link'}: ${units}`, async ({ browser }) => {
      const context = await browser.newContext({ locale });
      const page = await context.newPage();
      const seen = await open(page, fragment);
      await expect(page.locator(`input[name="units"][value="${units}"]`)).toBeChecked();
      await expect(page).toHaveURL(new RegExp(`&units=${units}&`));
      // every field's default, and every length of the answer, in them
      const unit = page.locator('#fields .unit');
      expect(await unit.count()).toBeGreaterThan(0);
      for (const shown of await unit.allTextContents()) expect(shown).toBe(units);
      expect(await page.locator('#result').textContent()).toMatch(new RegExp(`\\d[\\s\\u00a0]${units}\\b`));
      expect(seen.errors).toEqual([]);
      await context.close();
    });
  }

  test('a change of language by the list keeps the units and what was typed', async ({ browser }) => {
    for (const [locale, from, to, units, typed] of [['en-US', 'en', 'de', 'in', '0.3'], ['de-DE', 'de', 'en', 'mm', '7,5'],
                                                     ['ja-JP', 'ja', 'fr', 'mm', '7.5']]) {
      const context = await browser.newContext({ locale });
      const page = await context.newPage();
      const seen = await open(page);
      await expect(page.locator('#language')).toHaveValue(from);
      await page.locator('#field-2').fill(typed);
      const answer = (await page.locator('#result .value').textContent()).replace(/,/g, '.');
      await page.locator('#language').selectOption(to);
      await expect(page.locator('html')).toHaveAttribute('lang', to);
      await expect(page.locator(`input[name="units"][value="${units}"]`)).toBeChecked();
      await expect(page.locator('#field-2')).toHaveValue(typed);
      expect((await page.locator('#result .value').textContent()).replace(/,/g, '.')).toBe(answer);
      await expect(page).toHaveURL(new RegExp(`&units=${units}&lang=${to}&`));
      expect(seen.errors).toEqual([]);
      await context.close();
    }
  });
});

// The units chosen on the page are the device's: the next page that no
// link gives units to starts in them, in any language, the installed app's
// too; a link's units still stand, and are not remembered.
test('the device remembers the units chosen, for the next page that no link gives units to', async ({ browser }) => {
  for (const [locale, chosen, fragment, units] of [
    ['de-DE', 'in', '', 'in'], ['ja-JP', 'in', '#lang=fr', 'in'], ['en-US', 'mm', '', 'mm'],
    ['en-GB', 'mm', '#calc=tube&question=tube&lang=en', 'mm'],
    // a link's units before the remembered ones
    ['de-DE', 'in', '#calc=packing&question=packing&units=mm', 'mm'], ['en-US', 'mm', '#units=in', 'in'],
    // a link's units leave the choice as it was: none, so the language's
    ['zh-CN', null, '#calc=packing&question=packing&units=in', 'mm'], ['en-US', null, '#units=mm', 'in'],
  ]) {
    const context = await browser.newContext({ locale });
    const first = await context.newPage();
    const seen = await open(first, chosen === null ? fragment : '');
    if (chosen !== null) await first.locator(`input[name="units"][value="${chosen}"]`).check();
    await first.close();
    const page = await context.newPage();
    const again = await open(page, chosen === null ? '' : fragment);
    const what = `${locale}, ${chosen || 'no choice'}, then ${fragment || 'no link'}`;
    await expect(page.locator(`input[name="units"][value="${units}"]`), what).toBeChecked();
    for (const shown of await page.locator('#fields .unit').allTextContents()) expect(shown, what).toBe(units);
    expect([...seen.errors, ...again.errors]).toEqual([]);
    await context.close();
  }
});

// The shims at hand are the device's: the list last typed fills the field
// of the next page whose link gives none, with the units it was typed in;
// a link's list still stands.
test('the device remembers the shims at hand last typed, for the next page whose link gives none', async ({ browser }) => {
  const context = await browser.newContext({ locale: 'en-US' });
  const first = await context.newPage();
  const seen = await open(first, '#calc=packing&question=shims&units=mm');
  const field = (page) => page.getByRole('textbox', { name: 'Shims at hand' });
  await field(first).fill('10 5 0.2');
  await expect(first.getByRole('status')).toContainText('Stack of shims = 10.000 + 0.200 = 10.200 mm');
  await first.close();
  const cases = [
    // in the units it was typed in, shown in the page's own
    ['#calc=packing&question=shims&units=mm', '10 5 0.2', 'Stack of shims = 10.000 + 0.200 = 10.200 mm'],
    ['#calc=packing&question=shims&units=in', '10 mm 5 mm 0.2 mm', 'Stack of shims = 0.3937 + 0.0079 = 0.4016 in'],
    // a link's list before the kept one
    ['#calc=packing&question=shims&units=mm&shims=8', '8', 'Stack of shims = 8.000 mm'],
  ];
  for (const [fragment, shown, answer] of cases) {
    const page = await context.newPage();
    const again = await open(page, fragment);
    await expect(field(page), fragment).toHaveValue(shown);
    await expect(page.getByRole('status'), fragment).toContainText(answer);
    expect(again.errors).toEqual([]);
    await page.close();
  }
  expect(seen.errors).toEqual([]);
  await context.close();
});

// Where "How to measure" joins the console's lines, Chinese and Japanese,
// written without blanks, get none: a blank beside a wide character is
// one the catalog has within a line.
test('"How to measure" is one paragraph of the console\'s lines, with no blank where a line of Chinese or Japanese broke', async ({ page }) => {
  const core = await loadCore();
  const wideBlank = /[\u2e80-\u9fff\uff00-\uffef][ \u00a0]|[ \u00a0][\u2e80-\u9fff\uff00-\uffef]/;
  for (const [language, whole] of [['en', 'chuck slowly'], ['de', null], ['fr', null], ['es', null],
                                   ['zh_CN', '百分表读数'], ['ja', 'チャックを手で']]) {
    core.setLanguage(language);
    const wide = language === 'zh_CN' || language === 'ja';
    let told = 0;
    for (const calculator of core.list.calculators) {
      for (const question of calculator.questions) {
        const dial = core.dial(core.names.calculators[calculator.program], question.form);
        if (!dial) continue;
        ++told;
        await page.goto('about:blank');
        await open(page, `#calc=${calculator.key}&question=${question.key}&units=mm&lang=${language}`);
        // (the no-break spaces aside, which keep a number with its unit)
        const blanks = (text) => text.replace(/[\u00a0\u202f]/g, ' ');
        const shown = blanks(await page.locator('.measure p').textContent());
        const lines = dial.replace(/\n$/, '').split('\n');
        expect(shown, `${language} ${question.key}`).toBe(blanks(lines.join(wide ? '' : ' ')));
        if (wide) {
          // each blank the paragraph has beside a wide character is in a line of its own
          const inLines = lines.filter((line) => wideBlank.test(line)).length;
          if (inLines === 0) expect(shown, `${language} ${question.key}`).not.toMatch(wideBlank);
        }
        // the swing's paragraph: every packing question's but the two that
        // bring work to centre, from the jaws' readings or the high point
        if (whole !== null && calculator.key === 'packing' && !['centre', 'angle'].includes(question.key)) {
          expect(shown).toContain(whole);
        }
      }
    }
    expect(told, language).toBeGreaterThan(0);
  }
});

// Each number with its unit, each diameter with its sign and each mixed
// fraction on one line, wherever the page's words wrap on a phone, and on
// the card it prints on a sheet of A4.
for (const [media, viewport] of [['screen', { width: 360, height: 740 }], ['print', { width: 794, height: 1123 }]]) {
for (const language of ['en', 'de', 'fr', 'es', 'zh_CN', 'ja']) {
test(`${media === 'print' ? 'printed' : 'on a phone'}, in ${language}, a number never breaks from its unit, nor a fraction, nor a diameter from its sign`, async ({ browser }) => {
  const phone = media === 'screen';
  const context = await browser.newContext({ viewport, hasTouch: phone, isMobile: phone });
  const page = await context.newPage();
  const together = /\d[\d.,\u202f]*[ \u00a0](?:in|mm)\b|\u00d8[ \u00a0]\d|\d[ \u00a0]\d+\/\d+/g;
  // the words of every match of together in the page's texts shown, with
  // how many lines each takes
  const spread = () => page.evaluate((source) => {
    const found = [];
    const pattern = new RegExp(source, 'g');
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.parentElement.closest('svg, script, style, [hidden]') || !node.parentElement.getClientRects().length) continue;
      for (const match of node.data.matchAll(pattern)) {
        const range = document.createRange();
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        const tops = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
        found.push({ words: match[0], lines: tops.size });
      }
    }
    return found;
  }, together.source);
  const fragments = [
    '#calc=packing&question=correct&units=in&f.Dial%20indicator%20reading=0.540',
    '#calc=packing&question=table&units=in&f.Width%20of%20chuck%20jaws=1%209%2F16',
    '#calc=tube&question=tube&units=in&f.Diameter%20of%20parent%20stock=2&f.Required%20eccentric%20offset=1.5',
    '#calc=packing&question=packing&units=mm&f.Diameter%20of%20workpiece=39,6875',
    '#calc=packing&question=centre&units=in&f.Dial%20reading%20at%20jaw%202=0.003',
  ];
  let checked = 0;
  for (const fragment of fragments) {
    await page.goto('about:blank');
    const seen = await open(page, `${fragment}&lang=${language}`);
    if (await page.locator('.measure').count()) await page.locator('.measure summary').click();
    await page.emulateMedia({ media });
    for (const { words, lines } of await spread()) {
      ++checked;
      expect(lines, `${language} ${fragment}: '${words}'`).toBe(1);
    }
    await page.emulateMedia({ media: null });
    expect(seen.errors).toEqual([]);
  }
  expect(checked).toBeGreaterThan(25);
  await context.close();
});
}
}

test('screenshots: the page in German and in Chinese', async ({ browser }) => {
  const docs = path.join(top, 'docs');
  for (const [file, locale, fragment] of [
    ['page-german.png', 'de-DE', '#calc=packing&question=correct&units=mm'],
    ['page-chinese.png', 'zh-CN', '#calc=packing&question=correct&units=mm'],
    ['page-chinese-tube.png', 'zh-CN', '#calc=tube&question=tube&units=mm&f.Required%20eccentric%20offset=16'],
    ['page-german-phone.png', 'de-DE', '#calc=packing&question=packing&units=mm'],
  ]) {
    const phone = file.includes('phone');
    const context = await browser.newContext({ locale, viewport: phone ? { width: 360, height: 740 } : { width: 1280, height: 800 },
                                               hasTouch: phone, isMobile: phone });
    const page = await context.newPage();
    await open(page, fragment);
    await page.screenshot({ path: path.join(docs, file) });
    await context.close();
    expect(fs.statSync(path.join(docs, file)).size).toBeGreaterThan(1000);
  }
});

// --- the drawing as the eye sees it: the core's layout, rendered ---
test.describe('the drawing, laid out by the core, as the eye sees it', () => {
  const fragment = (calc, question, units, fields) => {
    const params = new URLSearchParams({ calc, question, units });
    for (const [name, value] of Object.entries(fields)) params.set('f.' + name, value);
    return '#' + params.toString();
  };
  const chuck = (w, d, e) => ({ 'Width of chuck jaws': w, 'Diameter of workpiece': d, 'Required eccentric offset': e });
  const detail = fragment('packing', 'packing', 'mm', chuck('10', '100', '0.3333'));
  const correction = fragment('packing', 'correct', 'in', { 'Dial indicator reading': '0.6' });
  const fallsThrough = fragment('packing', 'packing', 'in', chuck('0.125', '1.5625', '0.7'));
  const noEccentric = fragment('tube', 'tube', 'in', { 'Diameter of parent stock': '2', 'Required eccentric offset': '1.5' });
  const angle = (w, d, e, a) => ({ ...chuck(w, d, e), 'Angle of the offset from jaw 1': a });
  // near 60 degrees the jaws cannot close on the defaults: a smaller offset
  const angled = [['0', '0.28125'], ['30', '0.28125'], ['60', '0.2'], ['200', '0.28125']]
    .map(([a, e]) => fragment('packing', 'angle', 'in', angle('0.125', '1.5625', e, a)));
  // every kind of drawing, from shop sizes to the extremes
  const sweep = [
    '', detail, correction, fallsThrough,
    fragment('packing', 'packing', 'mm', chuck('10', '200', String(0.05 / 1.5))),
    fragment('packing', 'packing', 'in', chuck('0.125', '1.5625', '0')),
    fragment('packing', 'packing', 'in', chuck('0.125', '1.5625', '0.005')),
    fragment('packing', 'packing', 'in', chuck('3', '0.5', '1.87')),
    fragment('packing', 'packing', 'in', chuck('0.125', '1.5625', '1e-38')),
    fragment('packing', 'packing', 'mm', chuck('10', '100', '1e-45')),
    fragment('packing', 'packing', 'in', chuck('1e35', '1e35', '1e34')),
    fragment('packing', 'packing', 'in', chuck('1e-20', '1e-20', '1e-21')),
    fragment('packing', 'packing', 'in', chuck('0.0625', '8', '2.34')),
    fragment('packing', 'offset', 'mm', { 'Width of chuck jaws': '3', 'Diameter of workpiece': '40', 'Packing size': '0.1' }),
    fragment('packing', 'correct', 'in', { 'Dial indicator reading': '0.540' }),
    fragment('packing', 'correct', 'in', { 'Width of chuck jaws': '0.5', 'Diameter of workpiece': '1', 'Required eccentric offset': '0.05',
                                           'Packing used': '0.1', 'Dial indicator reading': '0.3' }),
    fragment('packing', 'correct', 'in', { 'Width of chuck jaws': '1', 'Diameter of workpiece': '0.1827', 'Required eccentric offset': '0.25',
                                           'Packing used': '0.1', 'Dial indicator reading': '0.5625' }),
    fragment('packing', 'correct', 'mm', { 'Packing used': '0', 'Dial indicator reading': '14.2875' }),
    fragment('packing', 'centre', 'in', { 'Dial reading at jaw 1': '0', 'Dial reading at jaw 2': '0.003', 'Dial reading at jaw 3': '0.0015' }),
    fragment('packing', 'centre', 'mm', { 'Dial reading at jaw 1': '0.5', 'Dial reading at jaw 2': '0', 'Dial reading at jaw 3': '0' }),
    fragment('packing', 'table', 'in', {}),
    fragment('packing', 'table', 'mm', { 'Width of chuck jaws': '10', 'Diameter of workpiece': '200', 'First offset': '0.01',
                                         'Last offset': '200', 'Step': '0.5' }),
    fragment('tube', 'tube', 'in', {}),
    fragment('tube', 'tube', 'mm', { 'Diameter of parent stock': '25', 'Required eccentric offset': '0.002' }),
    fragment('tube', 'tube', 'mm', { 'Diameter of parent stock': '25', 'Required eccentric offset': '12.49' }),
    fragment('tube', 'offset', 'in', { 'Diameter of parent stock': '2', 'Diameter of tube': '2.7839' }),
    fragment('tube', 'table', 'mm', {}),
    // no eccentric: at the stock's radius, past it, and far past it
    fragment('tube', 'tube', 'mm', { 'Diameter of parent stock': '25.4', 'Required eccentric offset': '12.7' }),
    noEccentric,
    fragment('tube', 'tube', 'in', { 'Diameter of parent stock': '1', 'Required eccentric offset': '1000' }),
    fragment('tube', 'offset', 'in', { 'Diameter of parent stock': '1', 'Diameter of tube': '3' }),
    fragment('tube', 'table', 'in', { 'Diameter of parent stock': '1', 'First offset': '0', 'Last offset': '0.75', 'Step': '0.05' }),
    // at an angle: the four of the screenshots, half a turn on, past a
    // turn, in millimetres, a thin packing, falling through and past a
    // face's edge
    ...angled,
    fragment('packing', 'angle', 'mm', angle('3.175', '39.6875', '2.54', '300')),
    fragment('packing', 'angle', 'in', angle('0.125', '1.5625', '0.001', '100')),
    fragment('packing', 'angle', 'in', angle('0.125', '1.5625', '0.1', '390')),
    fragment('packing', 'angle', 'in', angle('0.125', '1.5625', '0.7', '30')),
    fragment('packing', 'angle', 'in', angle('0.125', '1.5625', '0.45', '60')),
    fragment('packing', 'angle', 'in', angle('1', '0.5', '0.5', '160')),
    // a size below zero, refused and not drawn
    fragment('tube', 'tube', 'in', { 'Diameter of parent stock': '-1', 'Required eccentric offset': '0.1' }),
    fragment('packing', 'packing', 'in', chuck('0.125', '-1.5625', '0.28125')),
  ];

  // Each text's rendered box, and those of the centre marks, arrowheads
  // and the detail's frame, in the page's pixels.
  const rendered = (page) => page.locator('#drawing').evaluate((svg) => {
    const rect = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
    const texts = [...svg.querySelectorAll('#drawing-body text')]
      .map((t) => ({ words: t.textContent, box: rect(t), classes: [...t.classList],
                     lines: [...t.querySelectorAll('tspan')].map((line) => line.textContent) }));
    const marks = [...svg.querySelectorAll('#drawing-body polygon.arrow, #drawing-body path.axis, #drawing-body polygon.detail-frame')]
      .map((m) => ({ what: `${m.getAttribute('class')} ${m.dataset.part}`, box: rect(m) }));
    // the smallest text's size as rendered, in pixels, the detail's too
    const least = Math.min(...[...svg.querySelectorAll('text')]
      .map((t) => parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a));
    return { texts, marks, view: rect(svg), least };
  });
  const apart = (a, b) => a[2] <= b[0] + 0.01 || b[2] <= a[0] + 0.01 || a[3] <= b[1] + 0.01 || b[3] <= a[1] + 0.01;

  // in English, light and dark, and in German and Chinese, whose labels
  // are longer or of wide characters; at the desktop's size in every
  // language, where the labels are 9 px high at least
  const sweeps = [];
  for (const [width, height] of [[1280, 800], [360, 740]]) {
    for (const colorScheme of ['light', 'dark']) sweeps.push([width, height, colorScheme, 'en-US']);
    for (const locale of ['de-DE', 'zh-CN']) sweeps.push([width, height, 'light', locale]);
  }
  for (const locale of ['fr-FR', 'es-ES', 'ja-JP']) sweeps.push([1280, 800, 'light', locale]);
  for (const [width, height, colorScheme, locale] of sweeps) {
    {
      test(`no label overlaps another, a centre mark, an arrowhead or the frame, at ${width} x ${height}, ${colorScheme}, ${locale}`, async ({ browser }) => {
        // some forty drawings, each opened afresh
        test.setTimeout(90_000);
        const context = await browser.newContext({ viewport: { width, height }, colorScheme, locale });
        const page = await context.newPage();
        const seen = await open(page);
        let texts = 0;
        for (const f of sweep) {
          await page.goto('about:blank');
          await page.goto(pageUrl + f);
          await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
          await expect(page.locator('#drawing-caption')).not.toHaveText('');
          const r = await rendered(page);
          texts += r.texts.length;
          if (width === 1280 && r.texts.length) expect(r.least, `${f}: the labels' size in pixels`).toBeGreaterThanOrEqual(9);
          for (const [i, a] of r.texts.entries()) {
            expect(a.words, f).not.toBe('');
            // a label set in lines breaks between words, never after a
            // number, before one, or after a diameter's sign or a ≥
            for (const [k, line] of a.lines.entries()) {
              expect(line, `${f}: '${a.lines.join('⏎')}'`).not.toMatch(/^\s|\s$/);
              if (k > 0) expect(`${a.lines[k - 1]}⏎${line}`, f).not.toMatch(/[\dØ≥]⏎|⏎\d/);
            }
            // each text in the class of what it labels
            expect(a.classes[0], `${f}: '${a.words}'`).toBe('label');
            expect(['body', 'jaw', 'work', 'packing', 'trial', 'axis', 'dimension', 'stock', 'eccentric', 'detail-frame'],
                   `${f}: '${a.words}' labels ${a.classes[1]}`).toContain(a.classes[1]);
            for (const b of r.texts.slice(i + 1)) expect(apart(a.box, b.box), `${f}: '${a.words}' over '${b.words}'`).toBe(true);
            for (const m of r.marks) expect(apart(a.box, m.box), `${f}: '${a.words}' over ${m.what}`).toBe(true);
            // inside the view
            expect(a.box[0] >= r.view[0] - 0.5 && a.box[2] <= r.view[2] + 0.5 && a.box[1] >= r.view[1] - 0.5 &&
                   a.box[3] <= r.view[3] + 0.5, `${f}: '${a.words}' inside the view`).toBe(true);
          }
        }
        expect(texts).toBeGreaterThan(150);
        expect(seen.errors).toEqual([]);
        await context.close();
      });
    }
  }

  // The colours of a part of the page as drawn, sampled from a screenshot
  // in a page of its own.
  async function pixels(browser, png) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const result = await page.evaluate(async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = document.createElement('canvas');
      [canvas.width, canvas.height] = [image.width, image.height];
      const context2d = canvas.getContext('2d');
      context2d.drawImage(image, 0, 0);
      const { data: rgba } = context2d.getImageData(0, 0, image.width, image.height);
      const at = (x, y) => { const i = 4 * (Math.floor(y) * image.width + Math.floor(x)); return [rgba[i], rgba[i + 1], rgba[i + 2]]; };
      let dark = 0;
      const colours = new Set();
      for (let i = 0; i < rgba.length; i += 4) {
        if (rgba[i] + rgba[i + 1] + rgba[i + 2] < 60) ++dark;
        colours.add(((rgba[i] >> 4) << 8) | ((rgba[i + 1] >> 4) << 4) | (rgba[i + 2] >> 4));
      }
      return { centre: at(image.width / 2, image.height / 2), dark: dark / (rgba.length / 4), colours: colours.size };
    }, png.toString('base64'));
    await context.close();
    return result;
  }

  for (const [colorScheme, media] of [['light', 'screen'], ['dark', 'screen'], ['light', 'print']]) {
    test(`the detail view has the drawing's colours, ${colorScheme} on ${media}`, async ({ browser }) => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, colorScheme });
      const page = await context.newPage();
      await page.emulateMedia({ media, colorScheme });
      await open(page, detail);
      await expect(page.locator('#drawing-detail polygon.packing')).toHaveCount(1);
      const frame = await page.locator('#drawing-body polygon.detail-frame').boundingBox();
      // inside the frame's stroke
      const clip = { x: frame.x + 2, y: frame.y + 2, width: frame.width - 4, height: frame.height - 4 };
      const seen = await pixels(browser, await page.screenshot({ clip }));
      // the detail centres on the packing, drawn in the packing's own colour
      const fill = await page.locator('#drawing-detail polygon.packing').evaluate((el) => getComputedStyle(el).fill);
      const want = fill.match(/\d+/g).map(Number);
      for (let k = 0; k < 3; ++k) expect(Math.abs(seen.centre[k] - want[k]), `${fill} at the centre, seen ${seen.centre}`).toBeLessThanOrEqual(12);
      // the jaw, the packing and the work, not a square of one colour
      expect(seen.colours).toBeGreaterThanOrEqual(3);
      expect(seen.dark).toBeLessThan(0.2);
      await context.close();
    });
  }

  test('screenshots: a detail view, the correction, the fall-through, no eccentric, and packings at four angles', async ({ browser }) => {
    const docs = path.join(top, 'docs');
    fs.mkdirSync(docs, { recursive: true });
    const atAngles = ['0', '30', '60', '200'].map((a, i) => [`drawing-angle-${a}.png`, angled[i]]);
    for (const [file, f] of [['drawing-detail.png', detail], ['drawing-correction.png', correction],
                             ['drawing-falls-through.png', fallsThrough], ['drawing-no-eccentric.png', noEccentric], ...atAngles]) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
      const page = await context.newPage();
      await open(page, f);
      await page.locator('#figure').screenshot({ path: path.join(docs, file) });
      await context.close();
      expect(fs.statSync(path.join(docs, file)).size).toBeGreaterThan(1000);
    }
  });
});
