// The answer's display, under Node: its lines as shown, and the sizes a
// long answer or a long number is set in.
import assert from 'node:assert/strict';
import test from 'node:test';
import { answerSize, lineParts } from '../answer.mjs';

test('a line shows its words, then its value with its unit kept whole; a line of words alone as it is', () => {
  assert.deepEqual(lineParts([
    ['Thickness of packing', '0.4006', 'in'], ['Dial reading', '0.5625', ''], ['Work will fall through unpacked jaws 2 in wide.'],
  ]), [
    ['Thickness of packing = ', '0.4006 in'], ['Dial reading = ', '0.5625'], ['Work will fall through unpacked jaws 2\u00a0in wide.', null],
  ]);
});

test('an answer of many lines is set smaller, of many long lines smaller still, and a long number printed smaller', () => {
  const line = (value) => ['Packing', value, 'in'];
  const cases = [
    [[line('0.4006')], { long: false, lines: false, many: false }],
    [[line('0.4006'), line('0.1')], { long: false, lines: false, many: false }],
    [[line('0.4006'), line('0.1'), line('0.2')], { long: false, lines: true, many: false }],
    // four short lines are not many; four long ones are
    [[line('1'), line('2'), line('3'), line('4')], { long: false, lines: true, many: false }],
    [Array(4).fill(['A stack of shims to make the packing, thickest first, from the jaw', '0.0100', 'in']), { long: false, lines: true, many: true }],
    // a value of 17 characters with its unit is long
    [[line('1234567890123')], { long: false, lines: false, many: false }],
    [[line('12345678901234')], { long: true, lines: false, many: false }],
    [[['No value here at all, however long these words are to read']], { long: false, lines: false, many: false }],
  ];
  for (const [lines, want] of cases) assert.deepEqual(answerSize(lineParts(lines)), want, JSON.stringify(lines));
});
