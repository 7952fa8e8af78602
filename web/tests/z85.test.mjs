// The core's bytes as the page holds them, under Node: written and read
// back whole, at every length, in characters a quoted string can hold.
import assert from 'node:assert/strict';
import test from 'node:test';
import { fromZ85, toZ85 } from '../z85.mjs';

test('bytes come back whole from their text, at every length and every value', () => {
  // every byte value, at lengths that end each way a group of four can
  const every = Uint8Array.from({ length: 256 }, (_, i) => 255 - i);
  for (let length = 0; length <= 9; ++length) {
    const bytes = every.subarray(0, length);
    const text = toZ85(bytes);
    assert.equal(text.length, 5 * Math.ceil(length / 4), `${length} bytes`);
    assert.deepEqual(fromZ85(text, length), bytes, `${length} bytes`);
  }
  // the largest group and the smallest, at the ends of the alphabet
  assert.equal(toZ85(new Uint8Array([255, 255, 255, 255, 0, 0, 0, 0])), '%nSc000000');
  assert.deepEqual(fromZ85(toZ85(every), 256), every);
});

test('the text is of the 85 characters alone, none a quote, a backslash, a < or a blank', () => {
  const text = toZ85(Uint8Array.from({ length: 4096 }, (_, i) => (i * 2654435761) >>> 24));
  assert.match(text, /^[0-9a-zA-Z.\-:+=^!/*?&_>()[\]{}@%$#]+$/);
  assert.equal(new Set(text).size, 85);
});
