// The table's blocks, under Node: which rows each holds, and which are
// set now and which later.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';
import { ROWS_A_BLOCK, blockOf, blockRows, dueBlocks, rowMove } from '../table.mjs';

test('a table\'s blocks hold each row once, in order, each block\'s stripes running on from the last', () => {
  for (const rows of [1, 2, 19, 20, 21, 39, 40, 41, 1000]) {
    const held = [];
    for (let block = 0; block <= blockOf(rows - 1); ++block) {
      const [first, count] = blockRows(block, rows);
      assert.ok(count >= 1 && count <= ROWS_A_BLOCK, `${rows} rows, block ${block}: ${count} rows`);
      // stripes and the printed rule under every fifth row run on
      assert.equal(first % 10, 0, `${rows} rows, block ${block} starts on row ${first}`);
      for (let row = first; row < first + count; ++row) {
        assert.equal(blockOf(row), block, `row ${row}`);
        held.push(row);
      }
    }
    assert.deepEqual(held, [...Array(rows).keys()], `${rows} rows`);
  }
  // the style reckons a block out of view as tall as its rows, 1.6rem each
  const style = readFileSync(new URL('../page.css', import.meta.url), 'utf8');
  const [, height] = /tbody \{[^}]*contain-intrinsic-size: auto ([\d.]+)rem/.exec(style);
  assert.equal(Number(height), Math.round(ROWS_A_BLOCK * 16) / 10);
});

test('the blocks due are set first to last, as many as asked, saying whether any is left', () => {
  const versions = [3, 2, 3, -1, 2];  // of table 3, blocks 1, 3 and 4 are due
  const cases = [
    [0, [], true], [1, [1], true], [2, [1, 3], true], [3, [1, 3, 4], false], [Infinity, [1, 3, 4], false],
  ];
  for (const [most, now, due] of cases) assert.deepEqual(dueBlocks(versions, 3, most), { now, due }, `most ${most}`);
  assert.deepEqual(dueBlocks(versions, 2, 1), { now: [0], due: true });
  assert.deepEqual(dueBlocks([3, 3], 3, 0), { now: [], due: false });
  assert.deepEqual(dueBlocks([], 3, Infinity), { now: [], due: false });
});

test('the arrows, Home, End and the page keys move the focus a row, to an end or ten rows, never off the table', () => {
  const cases = [
    ['ArrowDown', 3, 9, 4], ['ArrowUp', 3, 9, 2], ['ArrowUp', 0, 9, 0], ['ArrowDown', 9, 9, 9], ['Home', 5, 9, 0],
    ['End', 2, 9, 9], ['PageDown', 2, 30, 12], ['PageDown', 25, 30, 30], ['PageUp', 12, 30, 2], ['PageUp', 5, 30, 0],
    ['Enter', 3, 9, null], ['a', 3, 9, null], ['Tab', 3, 9, null],
  ];
  for (const [key, index, last, want] of cases) assert.equal(rowMove(key, index, last), want, `${key} from ${index} of ${last + 1}`);
});
