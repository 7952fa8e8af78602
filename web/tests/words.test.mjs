// The page's words, under Node: the language a browser's wishes choose,
// a catalog's text filled in, and the blanks that keep a number with its
// unit or its noun and join the console's lines.
import assert from 'node:assert/strict';
import test from 'node:test';
import { browserLanguage, counted, format, paragraph, unbroken } from '../words.mjs';

const LANGUAGES = [['en', 'English', 'en'], ['de', 'Deutsch', 'de'], ['fr', 'Français', 'fr'], ['zh_CN', '简体中文', 'zh-CN'],
                   ['ja', '日本語', 'ja']];

test('a browser\'s first wish the page speaks chooses its language, with any region, else English', () => {
  const cases = [
    [['de'], 'de'], [['de-AT'], 'de'], [['DE-ch'], 'de'], [['it', 'fr-CA', 'de'], 'fr'],
    // Chinese in its simplified script, named in any of its ways
    [['zh'], 'zh_CN'], [['zh-CN'], 'zh_CN'], [['zh-Hans-HK'], 'zh_CN'], [['zh-SG'], 'zh_CN'],
    [['zh-TW'], 'en'], [['zh-Hant'], 'en'], [['ja-JP'], 'ja'],
    // a tag that only starts as one of ours is not it
    [['dex'], 'en'], [['it'], 'en'], [[], 'en'],
  ];
  for (const [wanted, language] of cases) assert.equal(browserLanguage(wanted, LANGUAGES), language, wanted.join(','));
});

test('a catalog\'s text takes its values in order, or by number', () => {
  assert.equal(format('%s of %s', 'Table', 'Packing'), 'Table of Packing');
  assert.equal(format('%2$s: %1$s', 'Table', 'Packing'), 'Packing: Table');
  assert.equal(format('no values'), 'no values');
});

test('a number keeps to its unit, a fraction whole, a diameter to its sign, and a count to its noun', () => {
  const cases = [
    ['0.4006 in', '0.4006\u00a0in'], ['1 9/16 in', '1\u00a09/16\u00a0in'], ['Ø 39,6875 mm', 'Ø\u00a039,6875\u00a0mm'],
    ['3 thou, 2 cm', '3\u00a0thou, 2\u00a0cm'],
    // a blank before a word that only starts as a unit, or after a word, stays
    ['2 inches', '2 inches'], ['jaw 2 is', 'jaw 2 is'], ['in 3 mm', 'in 3\u00a0mm'],
  ];
  for (const [text, want] of cases) assert.equal(unbroken(text), want, text);
  // the count of a table's rows, in each language's own words
  const counts = [
    ['…, offsets 0.01 to 10 mm: 1000 rows.', 1000, '…, offsets 0.01 to 10 mm: 1000\u00a0rows.'],
    ['…, Exzentrizität 1 bis 1 mm: 1 Zeile.', 1, '…, Exzentrizität 1 bis 1 mm: 1\u00a0Zeile.'],
    ['…, offsets 0.1 to 0.7 in: 7 rows.', 7, '…, offsets 0.1 to 0.7 in: 7\u00a0rows.'],
    ['…, excentrations de 0,01 à 10 mm : 10 lignes.', 10, '…, excentrations de 0,01 à 10 mm : 10\u00a0lignes.'],
    ['偏心距 0.01 至 10 mm：1000 行。', 1000, '偏心距 0.01 至 10 mm：1000\u00a0行。'],
    // no count in the text: as it was
    ['No rows.', 3, 'No rows.'],
  ];
  for (const [text, count, want] of counts) assert.equal(counted(text, count), want, text);
});

test('the console\'s lines are one paragraph, with no blank where a line of Chinese or Japanese broke', () => {
  const cases = [
    ['Set the dial\non the jaw.\n', 'Set the dial on the jaw.'],
    ['ダイヤルゲージをチャ\nックに当てる。', 'ダイヤルゲージをチャックに当てる。'],
    ['百分表\n0.01 mm', '百分表0.01 mm'],
    ['one line', 'one line'],
  ];
  for (const [text, want] of cases) assert.equal(paragraph(text), want, JSON.stringify(text));
});
