// The form's fields, under Node: what a key types, and the fields in
// groups by what they measure.
import assert from 'node:assert/strict';
import test from 'node:test';
import { fieldGroups, keyWords } from '../fields.mjs';

test('a key types its sign as it is, and a unit\'s word a blank after the number it follows', () => {
  const cases = [
    ['0.5', '/', '/'], ['1', ' ', ' '], ['', 'mm', 'mm'], ['0.5', 'mm', ' mm'], ['0.5 ', 'in', 'in'], ['1 1/2', 'in', ' in'],
  ];
  for (const [before, key, want] of cases) assert.equal(keyWords(before, key), want, `${before} + ${key}`);
});

test('the questions are grouped by a run of the same group, each question with its index', () => {
  const q = (text, group) => ({ text, group });
  const questions = [q('A', 'Jaws'), q('B', 'Work'), q('C', 'Work'), q('D', 'Jaws'), q('E', 'Table')];
  assert.deepEqual(fieldGroups(questions).map(([name, members]) => [name, members.map(([question, i]) => question.text + i)]),
                   [['Jaws', ['A0']], ['Work', ['B1', 'C2']], ['Jaws', ['D3']], ['Table', ['E4']]]);
  assert.deepEqual(fieldGroups([]), []);
});
