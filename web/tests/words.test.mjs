// The page's words, under Node: the language a browser's wishes choose,
// a catalog's text filled in, and the blanks that keep a number with its
// unit and join the console's lines.
import assert from 'node:assert/strict';
import test from 'node:test';
import { browserLanguage, format, paragraph, unbroken } from '../words.mjs';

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

test('a number keeps to its unit, a fraction whole, a diameter to its sign', () => {
  const cases = [
    ['0.4006 in', '0.4006\u00a0in'], ['1 9/16 in', '1\u00a09/16\u00a0in'], ['Ø 39,6875 mm', 'Ø\u00a039,6875\u00a0mm'],
    ['3 thou, 2 cm', '3\u00a0thou, 2\u00a0cm'],
    // a blank before a word that only starts as a unit, or after a word, stays
    ['2 inches', '2 inches'], ['jaw 2 is', 'jaw 2 is'], ['in 3 mm', 'in 3\u00a0mm'],
  ];
  for (const [text, want] of cases) assert.equal(unbroken(text), want, text);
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
