// The table's rows on the page: in blocks of rows (table.mjs), each a body
// of the table, so that a block out of view is neither laid out nor
// painted when a keystroke changes its text, and the table lays out a few
// blocks, not every row. A keystroke sets at once only the cells of the
// blocks in view, each text in place where it changed, and those of the
// other blocks while the page is idle; printing first sets them all. While
// some are still to be set, the table is aria-busy. A row is chosen to be
// drawn by a click, or Enter on the row with focus. The build puts it
// inside the page's script (see assemble.mjs).
import { $, setAttributes, setText } from './dom.mjs';
import { ROWS_A_BLOCK, blockOf, blockRows, dueBlocks, rowMove } from './table.mjs';

// The table of the page: page.cells(first, count) asks the core for the
// cells of count rows of its table from first, and page.chosen(index)
// shows the answer with row index chosen to be drawn.
export function makeTable(page) {
  let tableCells = [];  // each row's cells: its text node, and the text it holds
  let tableVersion = 0;  // one more for each table the core composed
  let blockVersions = [];  // the table each block's cells were set from
  const blocksInView = new Set();
  let blocksKnown = false;  // whether blocksInView holds every block made
  // the cells the core last gave, from row cellsFrom: the answer's own, of
  // the rows in view, and those asked for since
  let cellsFrom = 0;
  let cellsGiven = [];
  // the row chosen to be drawn, or -1 for none (the core then draws the
  // last row that has a size), and the row that takes the focus when the
  // table is tabbed into: the chosen one, else the first
  let chosenRow = -1;
  let markedRow = null;

  const blockDue = (block) => blockVersions[block] !== tableVersion;

  // Sets the cells of blocks, asking the core once for those of their rows
  // it has not given.
  function fillBlocks(blocks) {
    if (!blocks.length) return;
    const spans = blocks.map((block) => blockRows(block, tableCells.length));
    const first = Math.min(...spans.map(([from]) => from));
    const end = Math.max(...spans.map(([from, count]) => from + count));
    if (first < cellsFrom || end > cellsFrom + cellsGiven.length) {
      cellsFrom = first;
      cellsGiven = page.cells(first, end - first);
    }
    blocks.forEach((block, i) => {
      const [from, count] = spans[i];
      for (let r = from; r < from + count && r - cellsFrom < cellsGiven.length; ++r) {
        const cells = cellsGiven[r - cellsFrom];
        for (let c = 0; c < 3; ++c) {
          const shown = tableCells[r][c];
          if (shown.text !== cells[c]) shown.node.data = shown.text = cells[c];
        }
      }
      blockVersions[block] = tableVersion;
    });
  }
  const fillBlock = (block) => fillBlocks([block]);

  // Sets the cells of up to most blocks that are due; says whether any is
  // still due after them.
  function fillDue(most) {
    const { now, due } = dueBlocks(blockVersions, tableVersion, most);
    fillBlocks(now);
    const table = $('table');
    if (due) setAttributes(table, { 'aria-busy': 'true' });
    else if (table.hasAttribute('aria-busy')) table.removeAttribute('aria-busy');
    return due;
  }

  // The blocks still due, a block at a time while the page is idle
  // between frames (a task each where the browser cannot tell when it is),
  // so that they hold up no frame, nor any keystroke typed meanwhile.
  const whenIdle = window.requestIdleCallback || ((work) => setTimeout(() => work({ timeRemaining: () => 0 }), 0));
  let fillPending = false;
  function fillLater() {
    if (fillPending) return;
    fillPending = true;
    whenIdle(function step(deadline) {
      let due;
      do due = fillDue(1); while (due && deadline.timeRemaining() > 1);
      if (due) whenIdle(step);
      else fillPending = false;
    });
  }

  // Which blocks are in view: a block scrolled into view while it is due
  // is set at once.
  const blockWatch = new IntersectionObserver((entries) => {
    blocksKnown = true;
    const bodies = [...$('table').tBodies];
    for (const entry of entries) {
      const block = bodies.indexOf(entry.target);
      if (block < 0) continue;
      if (!entry.isIntersecting) {
        blocksInView.delete(block);
        continue;
      }
      blocksInView.add(block);
      if (blockDue(block)) fillBlock(block);
    }
  });

  function rowAt(index) {
    const body = $('table').tBodies[Math.floor(index / ROWS_A_BLOCK)];
    return body ? body.rows[index % ROWS_A_BLOCK] || null : null;
  }
  function markChosen() {
    const rows = tableCells.length;
    const chosen = chosenRow >= 0 && chosenRow < rows ? rowAt(chosenRow) : null;
    const focusable = chosen || (rows ? rowAt(0) : null);
    if (markedRow && markedRow !== focusable && markedRow.isConnected) {
      markedRow.tabIndex = -1;
      markedRow.removeAttribute('aria-current');
    }
    if (focusable) {
      focusable.tabIndex = 0;
      if (focusable === chosen) focusable.setAttribute('aria-current', 'true');
      else focusable.removeAttribute('aria-current');
    }
    markedRow = focusable;
  }
  function choose(index) {
    if (index < 0 || index >= tableCells.length) return;
    chosenRow = index;
    const answer = page.chosen();
    // said once, for a screen reader: which row the drawing now shows
    setText($('table-chosen'), answer.row_words.trim());
  }
  function onKey(event) {
    const row = event.target.closest && event.target.closest('tbody tr');
    if (!row) return;
    const index = row.rowIndex - 1;
    const move = rowMove(event.key, index, tableCells.length - 1);
    if (event.key === 'Enter' || event.key === ' ') {
      choose(index);
    } else if (move !== null) {
      const next = rowAt(move);
      if (blockDue(blockOf(move))) fillBlock(blockOf(move));
      row.tabIndex = -1;
      next.tabIndex = 0;
      next.focus();
    } else {
      return;
    }
    event.preventDefault();
  }

  const table = $('table');
  table.addEventListener('click', (event) => {
    const row = event.target.closest('tbody tr');
    if (row) choose(row.rowIndex - 1);
  });
  table.addEventListener('keydown', onKey);

  return {
    // the row chosen to be drawn, or -1
    chosen: () => chosenRow,
    // a row chosen in one table is not another's
    unchoose() {
      chosenRow = -1;
      setText($('table-chosen'), '');
    },
    // every row set, as printing needs
    fillAll: () => fillDue(Infinity),
    // The rows whose cells an answer should hold: those of the blocks in
    // view, [first, count].
    rowsInView() {
      if (!blocksKnown || !blocksInView.size || $('table-box').hidden) return [0, 0];
      const blocks = [...blocksInView];
      const [first] = blockRows(Math.min(...blocks), Infinity);
      const [last, count] = blockRows(Math.max(...blocks), Infinity);
      return [first, last + count - first];
    },
    // The table of an answer of rows (0 for none): its head, and the cells
    // of the rows in view that the answer holds.
    render(answer, rows) {
      const box = $('table-box');
      const shown = !box.hidden;
      if (box.hidden !== (rows === 0)) box.hidden = $('table-hint').hidden = rows === 0;
      if (rows === 0) {
        // the core holds no table now: nothing is left to set, and the
        // table is set whole when it is shown again
        blockVersions.fill(tableVersion);
        fillDue(0);
        return;
      }
      ++tableVersion;
      const head = table.tHead.rows[0];
      while (head.cells.length < 3) head.appendChild(document.createElement('th')).scope = 'col';
      for (let c = 0; c < 3; ++c) setText(head.cells[c], answer.head[c]);
      cellsFrom = answer.first;
      cellsGiven = answer.cells;
      let setWhole = !shown;
      while (tableCells.length > rows) {
        const block = blockOf(tableCells.length - 1);
        const body = table.tBodies[block];
        body.deleteRow(-1);
        if (body.rows.length === 0) {
          blockWatch.unobserve(body);
          body.remove();
          blocksInView.delete(block);
          blockVersions.length = block;
        }
        tableCells.pop();
      }
      while (tableCells.length < rows) {
        const block = blockOf(tableCells.length);
        const body = table.tBodies[block] || table.createTBody();
        if (body.rows.length === 0) {
          blockWatch.observe(body);
          blocksKnown = false;
        }
        const row = body.insertRow();
        row.tabIndex = -1;
        // each cell's one text node, whose data a keystroke sets in place
        tableCells.push([0, 1, 2].map(() => ({ node: row.insertCell().appendChild(document.createTextNode('')), text: '' })));
        blockVersions[block] = -1;
        setWhole = true;
      }
      markChosen();
      // a table just built or shown again, or whose blocks in view are not
      // yet known, is set whole
      if (setWhole || !blocksKnown) {
        fillDue(Infinity);
        return;
      }
      fillBlocks([...blocksInView]);
      if (fillDue(0)) fillLater();
    },
  };
}
