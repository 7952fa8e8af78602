// The page's packed parts as the page holds them, under Node: written and
// read back whole, at every length, in characters the page's HTML and a
// quoted string can hold; and a text damaged or cut short refused, with
// what is wrong, and never waited on.
import assert from 'node:assert/strict';
import test from 'node:test';
import zlib from 'node:zlib';
import { fromText, toText, unpack } from '../unpack.mjs';

test('bytes come back whole from their text, at every length and every value', () => {
  // every byte value, at lengths that end each way a group of six can
  const every = Uint8Array.from({ length: 256 }, (_, i) => 255 - i);
  for (let length = 0; length <= 13; ++length) {
    const bytes = every.subarray(0, length);
    const text = toText(bytes);
    assert.equal(text.length, 7 * Math.ceil(length / 6), `${length} bytes`);
    assert.deepEqual(fromText(text, length), bytes, `${length} bytes`);
  }
  assert.deepEqual(fromText(toText(every), 256), every);
  // the largest group and the smallest
  const ends = new Uint8Array([255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0]);
  assert.deepEqual(fromText(toText(ends), 12), ends);
});

test('the text is ASCII, with no NUL, line end, quote, backslash, & or <', () => {
  const text = toText(Uint8Array.from({ length: 6000 }, (_, i) => (i * 2654435761) >>> 24));
  assert.doesNotMatch(text, /[^\x01-\x7f]|[\n\r"&'<\\]/);
  assert.equal(new Set(text).size, 120);
});

// Each way the text can be damaged or cut short, and the fault it is told by.
const parts = new TextEncoder().encode('body{margin:0}'.repeat(40) + 'the core'.repeat(300));
const packed = zlib.deflateSync(parts, { level: 9 });
const text = toText(packed);
const at = (i, c) => text.slice(0, i) + c + text.slice(i + 1);
// a character in the middle that still reads, so that the bytes change
const other = (i) => (text[i] === 'a' ? 'b' : 'a');
const damaged = [
  ['whole', text, packed.length, parts.length, null],
  ['cut short by a group', text.slice(0, -7), packed.length, parts.length, /characters where/],
  ['cut short inside a group', text.slice(0, -3), packed.length, parts.length, /characters where/],
  ['a character not of the alphabet', at(20, '<'), packed.length, parts.length, /character 20 \(U\+003c\) is not of its alphabet/],
  ['a character outside ASCII', at(8, 'é'), packed.length, parts.length, /character 8 \(U\+00e9\) is not of its alphabet/],
  ['a group of no six bytes', '\x7f'.repeat(7) + text.slice(7), packed.length, parts.length, /group 0 holds no six bytes/],
  ['a byte changed', at(text.length >> 1, other(text.length >> 1)), packed.length, parts.length, /does not inflate/],
  ['the stream cut short', toText(packed.subarray(0, packed.length >> 1)), packed.length >> 1, parts.length, /does not inflate/],
  ['a group too many', text + text.slice(0, 7), packed.length, parts.length, /characters where/],
  ['of another size', text, packed.length, parts.length + 1, /inflates to \d+ bytes, not \d+/],
];

test('a text damaged or cut short is refused with what is wrong, at once', { timeout: 10000 }, async () => {
  for (const [what, damagedText, packedLength, size, fault] of damaged) {
    if (fault === null) {
      assert.deepEqual(await unpack(damagedText, packedLength, size), parts, what);
      continue;
    }
    await assert.rejects(unpack(damagedText, packedLength, size), (error) => {
      assert.match(error.message, /^The page's packed core is damaged: /, what);
      assert.match(error.message, fault, what);
      return true;
    }, what);
  }
});
