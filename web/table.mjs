// The table's rows in blocks, each a body of the table the browser lays
// out and paints only while it is in view, and which of them are still to
// be set from the table the core composed last. Nothing here touches the
// page or the core, so that the Node tests import it; the build puts it
// inside the page's script (see assemble.mjs).

// Even and a multiple of five, so that each block's stripes, and the
// printed rule under every fifth row, run on from the last; the style's
// size of a block out of view is reckoned from it (page.css).
export const ROWS_A_BLOCK = 20;

// The block that holds row.
export const blockOf = (row) => Math.floor(row / ROWS_A_BLOCK);

// The rows of block in a table of rows: its first, and how many.
export function blockRows(block, rows) {
  const first = block * ROWS_A_BLOCK;
  return [first, Math.min(ROWS_A_BLOCK, rows - first)];
}

// Of the blocks, each set from the table versions[block] names, those due
// (not set from table version): the first most of them, to be set now,
// and whether any is still due after them.
export function dueBlocks(versions, version, most) {
  const now = [];
  for (let block = 0; block < versions.length; ++block) {
    if (versions[block] === version) continue;
    if (now.length === most) return { now, due: true };
    now.push(block);
  }
  return { now, due: false };
}

// The row a key moves the focus to from row index of a table whose last
// row is last, or null for a key that moves nothing.
export function rowMove(key, index, last) {
  const moves = { ArrowDown: index + 1, ArrowUp: index - 1, Home: 0, End: last, PageDown: index + 10, PageUp: index - 10 };
  return key in moves ? Math.max(0, Math.min(last, moves[key])) : null;
}
