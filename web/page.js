// The page's script: it keeps one state (calculator, question, units,
// language and the fields' text), mirrors it in the URL's fragment, hands
// the fields' text to the C++ core and shows what the core composed, in
// the words the core gives in the language spoken. It computes and formats
// no number itself and places no shape: the drawing is the core's list of
// shapes, and every number it shares with the core (calculators, field
// states and statuses) it reads by name from the core's own list.
'use strict';

(function () {
  // The page's calculators, their questions, the groups of their lengths
  // and the keys under a field: the core's list (see ec_page_list), by key.
  let calculators = null;
  const SVG = 'http://www.w3.org/2000/svg';

  let core = null;
  let names = null;
  let state = null;
  let built = '';  // which calculator, question and units the fields were built for
  let spoken = '';  // the language the page's words are in

  const $ = (id) => document.getElementById(id);
  const millimetres = (units) => (units === 'mm' ? 1 : 0);

  // --- the state and the fragment ---

  function calculatorOf(s) {
    return calculators.get(s.calc);
  }

  function questionOf(s) {
    return calculatorOf(s).questions.find((q) => q.key === s.question);
  }

  function coreCalculator(s) {
    return names.calculators[calculatorOf(s).program];
  }

  function formIndex(s) {
    return questionOf(s).form;
  }

  // The texts of the current form's questions, in order.
  // (a question's own text is the same in every language, so kept)
  const formTexts = new Map();
  function questionTexts(s) {
    const calculator = coreCalculator(s);
    const form = formIndex(s);
    const key = calculator + '/' + form;
    if (!formTexts.has(key)) {
      const texts = [];
      for (let i = 0; i < core.questions(calculator, form); ++i) texts.push(core.question(calculator, form, i));
      formTexts.set(key, texts);
    }
    return formTexts.get(key);
  }

  function defaultOf(s, i) {
    return core.dflt(coreCalculator(s), formIndex(s), i, millimetres(s.units));
  }

  // A field's text as shown, in the state's units; an angle's as typed,
  // in either.
  const fieldText = (s, i, text) => entryText(s, text, () => defaultOf(s, i), core.fits, (entry, units) =>
    (askedBy(s.calc).get(text) === 'angle' ? entry : core.convert(entry, millimetres(units))));

  // The fields as the core reads them: each typed with the units it was
  // typed in, so that a switch of units computes from what was typed and
  // not from the digits shown, or null for the question's default.
  const typedFields = (s) => questionTexts(s).map((text) => s.fields.get(fieldKey(s.calc, text)) || null);

  // Every question a calculator asks, in any of its forms, by its text,
  // with the name of the quantity it asks for, which a link keeps its
  // field by: a link's field of another name is dropped.
  const asked = new Map();
  function askedBy(calc) {
    if (!asked.has(calc)) {
      const quantities = Object.keys(names.quantities);
      const calculator = names.calculators[calculators.get(calc).program], texts = new Map();
      for (let form = 0; form < core.forms(calculator); ++form) {
        for (let i = 0; i < core.questions(calculator, form); ++i) {
          texts.set(core.question(calculator, form, i), quantities[core.questionQuantity(calculator, form, i)]);
        }
      }
      asked.set(calc, texts);
    }
    return asked.get(calc);
  }

  // The fields' keys, the link a state writes and the state it reads back,
  // a state's changes, the table's blocks, and the reader of the core's
  // bytes (web/link.mjs, state.mjs, table.mjs and z85.mjs, put here by the
  // build).
  /*@MODULES@*/

  // The units a page in language starts in where no link names them: the
  // ones last chosen on this device, else the shop's own, millimetres in
  // every language but English.
  const UNITS_KEPT = 'eccentric-calculators.units';
  function startUnits(language) {
    let kept = null;
    try {
      kept = localStorage.getItem(UNITS_KEPT);
    } catch {
      // a browser that keeps nothing for the page
    }
    return kept === 'mm' || kept === 'in' ? kept : language === 'en' ? 'in' : 'mm';
  }

  // Keeps the units chosen for the next page that no link gives units to.
  function keepUnits(units) {
    try {
      localStorage.setItem(UNITS_KEPT, units);
    } catch {
      // kept for this page alone
    }
  }

  // The shims at hand are the machinist's own drawer: the list last typed
  // is kept on this device, with its units, for the next page whose link
  // gives none.
  const SHIMS_KEPT = 'eccentric-calculators.shims';
  const isShims = (calc, text) => askedBy(calc).get(text) === 'shims';
  function keepShims(s, text) {
    const entry = s.fields.get(fieldKey(s.calc, text));
    try {
      if (entry) localStorage.setItem(SHIMS_KEPT, JSON.stringify({ text: entry.text, units: entry.units }));
    } catch {
      // kept for this page alone
    }
  }
  function withKeptShims(s) {
    if ([...s.fields.keys()].some((key) => isShims(...keyParts(key)))) return s;
    let kept = null;
    try {
      kept = JSON.parse(localStorage.getItem(SHIMS_KEPT));
    } catch {
      // none kept, or not as the page keeps it
    }
    if (!kept || typeof kept.text !== 'string' || !core.fits(kept.text) || (kept.units !== 'in' && kept.units !== 'mm')) {
      return s;
    }
    const fields = new Map(s.fields);
    for (const calc of calculators.keys()) {
      for (const text of askedBy(calc).keys()) {
        if (isShims(calc, text)) fields.set(fieldKey(calc, text), { text: kept.text, units: kept.units });
      }
    }
    return { ...s, fields };
  }

  // The state a link names, of the calculators and languages the page has,
  // with the shims kept on the device where the link gives none.
  function stateFromFragment(hash) {
    return withKeptShims(stateOfLink(hash, {
      language: browserLanguage(), languages: core.languages.map(([name]) => name), calculators, asked: askedBy,
      named: (name) => Object.hasOwn(names.quantities, name),
      // (a text box holds no control character, so no text typed in it does)
      keeps: (text) => core.fits(text) && !/[\u0000-\u001f\u007f]/.test(text), startUnits,
    }));
  }

  // The link of a state. A field too long to be a length stays in its box
  // until it is edited, but not in the link or the history.
  function fragmentOf(s) {
    return linkOf(s, core.fits, (calc, text) => askedBy(calc).get(text));
  }

  // --- the language ---

  // The first of the browser's languages the page speaks, else English: a
  // language's tag names it with any region ("de-AT"), and Chinese, whose
  // catalog is of its simplified script, as "zh", "zh-Hans..." or "zh-SG".
  function browserLanguage() {
    const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    for (const wish of wanted) {
      const tag = String(wish).toLowerCase();
      for (const [name, , own] of core.languages) {
        const ours = own.toLowerCase(), primary = ours.split('-')[0];
        if (tag === ours || tag.startsWith(ours + '-')) return name;
        if (ours !== primary && (tag === primary || tag.startsWith(primary + '-hans') || tag === primary + '-sg')) return name;
      }
    }
    return 'en';
  }

  // A catalog's text with its %s filled in order, or as %1$s, %2$s name.
  function format(text, ...values) {
    let next = 0;
    return text.replace(/%(?:(\d)\$)?s/g, (_, n) => String(n ? values[n - 1] : values[next++]));
  }

  // Speaks language from now on: the core's words and numbers, the page's
  // own words, the choices and the fields, rebuilt in it.
  function speak(language) {
    core.setLanguage(language);
    spoken = language;
    const [, , tag] = core.languages.find(([name]) => name === language) || ['en', 'English', 'en'];
    document.documentElement.lang = tag;
    $('language').value = language;
    // an app installed from now on is named in it
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) setAttributes(manifest, { href: manifestOf(language) });
    for (const element of document.querySelectorAll('[data-word]')) setWords(element, core.words[element.dataset.word]);
    for (const element of document.querySelectorAll('[data-label-word]')) {
      setAttributes(element, { 'aria-label': core.words[element.dataset.labelWord] });
    }
    calculators = new Map(core.list.calculators.map((c) => [c.key, c]));
    asked.clear();
    // every calculator's questions in the language, asked of the core once
    // here, so that no keystroke asks them
    for (const calc of calculators.keys()) askedBy(calc);
    buildChoices($('calculators'), 'calc', calculators.values());
    built = '';
    shownChoices = '';
    shownSketch = '';
  }

  // --- drawing ---

  // Sets an attribute only where it changes, so that a keystroke that
  // moves nothing restyles nothing.
  function setAttributes(element, attributes) {
    for (const [key, value] of Object.entries(attributes)) {
      const text = String(value);
      if (element.getAttribute(key) !== text) element.setAttribute(key, text);
    }
  }

  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  // A text with each number kept with its unit, a mixed fraction whole and
  // a diameter's sign with its number: the blank between them a no-break
  // space, so that a narrow screen breaks its line elsewhere.
  const unbroken = (text) => text.replace(/(\d) (?=(?:in|mm|cm|thou)\b|\d+\/\d)|(\u00d8) (?=\d)/g, '$1$2\u00a0');

  // A text of the page's prose: as setText, the numbers kept with their units.
  const setWords = (element, text) => setText(element, unbroken(text));

  // Where a wide character of Chinese or Japanese, or their full-width
  // signs, ends or starts a line.
  const WIDE = /[\u1100-\u115f\u2e80-\u303e\u3040-\ua4cf\uac00-\ud7a3\uf900-\ufaff\ufe30-\ufe4f\uff00-\uff60\uffe0-\uffe6]/;

  // The console's lines of a text as one paragraph: each line's end is a
  // blank, except beside a wide character, where the console broke a line
  // in the middle of text written without blanks ("チャ\nック" is "チャック").
  function paragraph(text) {
    const lines = text.replace(/\n+$/, '').split('\n');
    return lines.reduce((joined, line) => {
      const wide = WIDE.test(joined.slice(-1)) || WIDE.test(line.charAt(0));
      return joined + (wide ? '' : ' ') + line;
    }).trim();
  }

  // The child at index of parent as an SVG element of that name with those
  // attributes: the one there, changed in place, or a new one in its stead.
  function svgAt(parent, index, name, attributes) {
    let element = parent.children[index];
    if (!element || element.localName !== name || element.attributes.length !== Object.keys(attributes).length) {
      const made = document.createElementNS(SVG, name);
      if (element) element.replaceWith(made);
      else parent.appendChild(made);
      element = made;
    }
    setAttributes(element, attributes);
    return element;
  }

  // One shape of the core's layout as the SVG element at index of parent:
  // the core gives every coordinate, the class it is drawn in and the part
  // it belongs to.
  function shape([kind, style, part, words, ...n], parent, index) {
    const common = { class: style, 'data-part': part };
    const pairs = [];
    for (let i = 0; i + 1 < n.length; i += 2) pairs.push([n[i], n[i + 1]]);
    switch (kind) {
      case 'circle': return svgAt(parent, index, 'circle', { ...common, cx: n[0], cy: n[1], r: n[2] });
      case 'polygon': return svgAt(parent, index, 'polygon', { ...common, points: pairs.map((p) => p.join(',')).join(' ') });
      case 'path': {
        const d = [];
        for (let i = 0; i + 1 < pairs.length; i += 2) d.push(`M${pairs[i]}L${pairs[i + 1]}`);
        return svgAt(parent, index, 'path', { ...common, d: d.join('') });
      }
      default: {
        const text = svgAt(parent, index, 'text', { ...common, x: n[0], y: n[1], 'font-size': n[2] });
        const lines = words.split('\n');
        if (lines.length === 1) {
          if (text.firstElementChild) text.replaceChildren();
          setText(text, words);
          return text;
        }
        // a label of several lines, each the given distance below the last
        if (text.firstChild && !text.firstElementChild) text.replaceChildren();
        lines.forEach((line, i) => setText(svgAt(text, i, 'tspan', { x: n[0], dy: i ? n[3] : 0 }), line));
        while (text.children.length > lines.length) text.lastElementChild.remove();
        return text;
      }
    }
  }

  // Shapes as the children of parent, each changed in place where it was
  // drawn before, and those left over removed.
  function shapes(list, parent) {
    list.forEach((s, i) => shape(s, parent, i));
    while (parent.children.length > list.length) parent.lastElementChild.remove();
  }

  // What the drawing shows: its words, and the core's layout as it gave it,
  // so that a keystroke that changes neither touches nothing.
  let shownSketch = '';
  function renderDrawing(answer) {
    const description = answer.description;
    setText($('drawing-title'), description);
    setWords($('drawing-caption'), description);
    const sketch = answer.sketch;
    const text = JSON.stringify(sketch);
    if (text === shownSketch) return;
    shownSketch = text;
    const body = $('drawing-body'), detail = $('drawing-detail');
    // the view's units per unit of length, for the tests to read it back
    if (sketch.shapes.length) setAttributes($('drawing'), { viewBox: sketch.view.join(' '), 'data-scale': sketch.scale });
    shapes(sketch.shapes, body);
    if (!sketch.shapes.length || !sketch.detail.length) {
      detail.replaceChildren();
      return;
    }
    // the detail, laid out at its own scale, shows only inside its frame
    const [x, y, width, height] = sketch.frame;
    svgAt(svgAt(detail, 0, 'clipPath', { id: 'detail-clip' }), 0, 'rect', { x, y, width, height });
    shapes(sketch.detail, svgAt(detail, 1, 'g', { 'clip-path': 'url(#detail-clip)' }));
  }

  function clearDrawing(description) {
    shownSketch = '';
    $('drawing-body').replaceChildren();
    $('drawing-detail').replaceChildren();
    setText($('drawing-title'), description);
    setWords($('drawing-caption'), description);
  }

  // --- the form ---

  // A radio button named name for each of the list's choices, by key.
  function buildChoices(box, name, choices) {
    box.replaceChildren();
    for (const choice of choices) {
      const label = document.createElement('label');
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = name;
      input.value = choice.key;
      label.append(input, ' ' + choice.name);
      box.appendChild(label);
    }
  }

  function buildQuestions(s) {
    buildChoices($('questions'), 'question', calculatorOf(s).questions);
  }

  // The keys under a field, which type into it as the keyboard would.
  function keysFor(input) {
    const keys = document.createElement('div');
    keys.className = 'keys';
    keys.hidden = true;
    keys.setAttribute('role', 'group');
    keys.setAttribute('aria-label', core.words.more_keys);
    for (const [text, name] of core.list.keys) {
      const key = document.createElement('button');
      key.type = 'button';
      key.textContent = text === ' ' ? '␣' : text;
      key.setAttribute('aria-label', name);
      // the field keeps its focus, and so the phone its keyboard
      key.addEventListener('pointerdown', (event) => event.preventDefault());
      key.addEventListener('click', () => {
        const before = input.value.slice(0, input.selectionStart);
        const words = text.length > 1 && before !== '' && !before.endsWith(' ') ? ' ' + text : text;
        input.setRangeText(words, input.selectionStart, input.selectionEnd, 'end');
        input.focus();
        input.dispatchEvent(new Event('input', { bubbles: true }));
      });
      keys.appendChild(key);
    }
    return keys;
  }

  function buildFields(s) {
    const box = $('fields');
    box.replaceChildren();
    const calculator = coreCalculator(s), form = formIndex(s);
    let group = null, groupName = '';
    questionTexts(s).forEach((text, i) => {
      const named = calculatorOf(s).groups[core.questionQuantity(calculator, form, i)];
      if (named !== groupName || !group) {
        group = document.createElement('fieldset');
        group.className = 'group';
        const legend = document.createElement('legend');
        legend.textContent = named;
        group.appendChild(legend);
        box.appendChild(group);
        groupName = named;
      }
      const field = document.createElement('div');
      field.className = 'field';
      const label = document.createElement('label');
      label.htmlFor = 'field-' + i;
      label.textContent = core.questionWords(calculator, form, i);
      const input = document.createElement('input');
      input.id = 'field-' + i;
      input.type = 'text';
      input.inputMode = 'decimal';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.dataset.question = text;
      input.value = fieldText(s, i, text);
      const units = document.createElement('span');
      units.className = 'unit';
      units.textContent = core.questionUnit(calculator, form, i, millimetres(s.units));
      units.setAttribute('aria-hidden', 'true');
      input.setAttribute('aria-describedby', 'unit-' + i);
      units.id = 'unit-' + i;
      const problem = document.createElement('p');
      problem.className = 'problem';
      problem.id = 'problem-' + i;
      field.append(label, input, units, problem, keysFor(input));
      group.appendChild(field);
    });
    // where the dial goes, in the program's own words, as its --help says
    const measure = core.dial(calculator, form);
    if (measure) {
      const details = document.createElement('details');
      details.className = 'measure';
      const summary = document.createElement('summary');
      summary.textContent = core.words.measure;
      const words = document.createElement('p');
      words.textContent = unbroken(paragraph(measure));
      details.append(summary, words);
      box.appendChild(details);
    }
  }

  // The table's cells as shown, by row, in blocks of rows. A keystroke
  // sets at once only the cells of the blocks in view, each text in place
  // where it changed, and those of the other blocks while the page is
  // idle; printing first sets them all. While some are still to be set,
  // the table is aria-busy.
  let tableCells = [];
  let tableVersion = 0;  // one more for each table the core composed
  let blockVersions = [];  // the table each block's cells were set from
  const blocksInView = new Set();
  let blocksKnown = false;  // whether blocksInView holds every block made
  let blockWatch = null;

  function blockDue(block) {
    return blockVersions[block] !== tableVersion;
  }

  // The cells the core last gave, from row cellsFrom: the answer's own,
  // of the rows in view, and those asked for since.
  let cellsFrom = 0;
  let cellsGiven = [];

  // Sets the cells of blocks, asking the core once for those of their rows
  // it has not given.
  function fillBlocks(blocks) {
    if (!blocks.length) return;
    const spans = blocks.map((block) => blockRows(block, tableCells.length));
    const first = Math.min(...spans.map(([from]) => from));
    const end = Math.max(...spans.map(([from, count]) => from + count));
    if (first < cellsFrom || end > cellsFrom + cellsGiven.length) {
      cellsFrom = first;
      cellsGiven = core.cells(first, end - first);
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
  function watchBlocks() {
    blockWatch = new IntersectionObserver((entries) => {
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
  }

  // The table's row chosen to be drawn, or -1 for none (the core then draws
  // the last row that has a size), and the row that takes the focus when
  // the table is tabbed into: the chosen one, else the first.
  let chosenRow = -1;
  let markedRow = null;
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
  function chooseRow(index) {
    if (index < 0 || index >= tableCells.length) return;
    chosenRow = index;
    const answer = renderAnswer(state);
    // said once, for a screen reader: which row the drawing now shows
    setText($('table-chosen'), answer.row_words.trim());
  }
  function onTableKey(event) {
    const row = event.target.closest && event.target.closest('tbody tr');
    if (!row) return;
    const index = row.rowIndex - 1, last = tableCells.length - 1;
    const moves = { ArrowDown: index + 1, ArrowUp: index - 1, Home: 0, End: last, PageDown: index + 10, PageUp: index - 10 };
    if (event.key === 'Enter' || event.key === ' ') {
      chooseRow(index);
    } else if (event.key in moves) {
      const next = rowAt(Math.max(0, Math.min(last, moves[event.key])));
      if (blockDue(Math.floor((next.rowIndex - 1) / ROWS_A_BLOCK))) fillBlock(Math.floor((next.rowIndex - 1) / ROWS_A_BLOCK));
      row.tabIndex = -1;
      next.tabIndex = 0;
      next.focus();
    } else {
      return;
    }
    event.preventDefault();
  }

  // The rows whose cells an answer should hold: those of the blocks in
  // view, [first, count].
  function rowsInView() {
    if (!blocksKnown || !blocksInView.size || $('table-box').hidden) return [0, 0];
    const blocks = [...blocksInView];
    const [first] = blockRows(Math.min(...blocks), Infinity);
    const [last, count] = blockRows(Math.max(...blocks), Infinity);
    return [first, last + count - first];
  }

  function renderTable(answer, rows) {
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
    const head = $('table').tHead.rows[0];
    while (head.cells.length < 3) head.appendChild(document.createElement('th')).scope = 'col';
    for (let c = 0; c < 3; ++c) setText(head.cells[c], answer.head[c]);
    cellsFrom = answer.first;
    cellsGiven = answer.cells;
    // The rows in blocks of their own, each a body of the table, so that a
    // block out of view is neither laid out nor painted when a keystroke
    // changes its text, and the table lays out a few blocks, not every row.
    const table = $('table');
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
  }

  // The answer's lines, each a line of its own with its value and unit
  // kept together, so that a narrow screen breaks a line before its value
  // and never between the number and its unit. Lines that say the same
  // before their values as those shown keep their elements, and only the
  // values that changed are set.
  let shownParts = [];  // each line shown: its words before the value, and the value's element
  // the most characters a value prints in at full size, about what half an
  // A4 or Letter sheet holds at 22 pt
  const LONG_VALUE = 16;
  function showLines(lines) {
    const parts = lines.map(([words, value, unit]) =>
      value === undefined ? [unbroken(words), null] : [unbroken(words + ' = '), unit ? value + ' ' + unit : value]);
    // a number too long for its half of a printed card is printed smaller
    $('result').classList.toggle('long', parts.some(([, value]) => value !== null && value.length > LONG_VALUE));
    const same = parts.length === shownParts.length &&
                 parts.every(([words, value], i) => words === shownParts[i][0] && (value === null) === !shownParts[i][1]);
    if (same) {
      parts.forEach(([, value], i) => value !== null && setText(shownParts[i][1], value));
      return;
    }
    const nodes = [];
    shownParts = parts.map(([words, value], i) => {
      const span = document.createElement('span');
      span.className = 'line';
      let valueSpan = null;
      if (value === null) {
        span.textContent = words;
      } else {
        valueSpan = document.createElement('span');
        valueSpan.className = 'value';
        valueSpan.textContent = value;
        span.append(words, valueSpan);
      }
      nodes.push(...(i ? ['\n', span] : [span]));
      return [words, valueSpan];
    });
    $('result').replaceChildren(...nodes);
    // an answer of several lines is set smaller on a phone
    $('result').classList.toggle('lines', parts.length > 2);
    // a long answer, as the stack of shims gives, in a smaller size, so
    // that the answer and the fields still fit one screen
    const length = parts.reduce((sum, [words, value]) => sum + words.length + (value === null ? 0 : value.length) + 1, 0);
    $('result').classList.toggle('many', parts.length > 3 && length > 160);
  }

  // The table's caption given last, which a printed sheet after the first
  // names atop it as a CSS string on the root: set there only as the page
  // is printed, since a style set on the root restyles every element of
  // the page, every row of a table, and a keystroke changes the caption.
  let shownCaption = null;
  function setSheetTitle() {
    const title = JSON.stringify(shownCaption || '');
    const root = document.documentElement;
    if (root.style.getPropertyValue('--sheet-title') !== title) root.style.setProperty('--sheet-title', title);
  }
  function renderAnswer(s) {
    const answer = core.answer(coreCalculator(s), formIndex(s), millimetres(s.units), typedFields(s), chosenRow,
                               ...rowsInView());
    answer.fields.forEach(([state, message], i) => {
      const input = $('field-' + i);
      const problem = $('problem-' + i);
      const bad = state !== 'ok';
      setWords(problem, bad ? message : '');
      if (bad) {
        setAttributes(input, { 'aria-invalid': 'true', 'aria-describedby': `unit-${i} problem-${i}` });
      } else {
        if (input.hasAttribute('aria-invalid')) input.removeAttribute('aria-invalid');
        setAttributes(input, { 'aria-describedby': 'unit-' + i });
      }
    });
    const shown = answer.status === 'lines';
    if (answer.caption !== shownCaption) {
      shownCaption = answer.caption;
      setWords($('table-caption'), answer.caption);
    }
    setWords($('alert'), answer.alert);
    const lines = shown && answer.rows > 0 && answer.summary ? [[answer.summary], ...answer.lines] : answer.lines;
    showLines(lines);
    // a table's answer is the table; its line only says what it is for
    $('result').classList.toggle('table', shown && answer.rows > 0);
    renderTable(answer, shown ? answer.rows : 0);
    if (shown) {
      renderDrawing(answer);
    } else {
      clearDrawing(core.words.no_answer);
    }
    return answer;
  }

  // Shows the state; a step names a change of calculator, question, units
  // or language, which Back undoes, while typing only keeps the link up to
  // date.
  let shownChoices = '';
  function render(s, step = false) {
    if (s.lang !== spoken) speak(s.lang);
    const key = `${s.calc}/${s.question}/${s.units}`;
    if (!built.startsWith(s.calc + '/')) {
      buildQuestions(s);
      shownChoices = '';  // the new buttons have none checked
    }
    if (key !== built) {
      buildFields(s);
      // a row chosen in one table is not another's
      chosenRow = -1;
      setText($('table-chosen'), '');
      const words = core.words;
      $('lengths-legend').textContent = s.units === 'mm' ? words.lengths_mm : words.lengths_in;
      $('what').textContent = format(s.units === 'mm' ? words.card_mm : words.card_in, calculatorOf(s).name,
                                     questionOf(s).name);
      built = key;
    }
    // a keystroke changes no choice
    if (step || key !== shownChoices) {
      for (const input of document.querySelectorAll('input[name="calc"]')) input.checked = input.value === s.calc;
      for (const input of document.querySelectorAll('input[name="question"]')) input.checked = input.value === s.question;
      for (const input of document.querySelectorAll('input[name="units"]')) input.checked = input.value === s.units;
      shownChoices = key;
    }
    renderAnswer(s);
    keepLink(s, step);
  }

  // The link follows a keystroke once its result is shown, since writing
  // the address takes as long as a keystroke's own work; a step, or a link
  // followed, first settles the one pending. A link is composed when it is
  // written: the state pending is the newest.
  let pendingLink = null;
  function settleLink() {
    const fragment = pendingLink === null ? null : fragmentOf(pendingLink);
    if (fragment !== null && location.hash !== fragment) history.replaceState(null, '', fragment);
    pendingLink = null;
  }
  function keepLink(s, step) {
    if (step) {
      settleLink();
      const fragment = fragmentOf(s);
      if (location.hash !== fragment) history.pushState(null, '', fragment);
      return;
    }
    // after the frame that shows the keystroke is painted
    if (pendingLink === null) requestAnimationFrame(() => setTimeout(settleLink, 0));
    pendingLink = s;
  }

  function onChange(event) {
    const target = event.target;
    const next = chosen(state, target.id === 'language' ? 'lang' : target.name, target.value, calculators);
    if (next === null) return;
    if (next.units !== state.units) keepUnits(next.units);
    state = next;
    render(state, true);
  }

  function onInput(event) {
    const target = event.target;
    if (!target.dataset || !target.dataset.question) return;
    state = typed(state, target.dataset.question, target.value);
    if (isShims(state.calc, target.dataset.question)) keepShims(state, target.dataset.question);
    render(state);
  }

  // The manifest of an app installed from the page in language, named and
  // described in it, as web/assemble.mjs names it.
  const manifestOf = (language) => (language === 'en' ? 'manifest.webmanifest' : `manifest-${language}.webmanifest`);

  // Served over http, the page can be installed as an app and kept for use
  // offline: its manifest, icons and worker sit beside it. Opened from a
  // file it asks for none of them.
  function offerInstall() {
    if (location.protocol !== 'http:' && location.protocol !== 'https:') return;
    for (const [rel, href] of [['manifest', manifestOf(spoken)], ['apple-touch-icon', 'apple-touch-icon.png']]) {
      const link = document.createElement('link');
      link.rel = rel;
      link.href = href;
      document.head.appendChild(link);
    }
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js?build=' + document.documentElement.dataset.build).catch(() => {});
  }

  function start(module) {
    performance.mark('core-ready');
    core = bindEccentricCore(module);
    names = core.names;
    calculators = new Map(core.list.calculators.map((c) => [c.key, c]));
    const choice = $('language');
    for (const [name, own, tag] of core.languages) choice.appendChild(new Option(own, name)).lang = tag;
    state = stateFromFragment(location.hash);
    watchBlocks();
    // a table prints every row as it stands, and its name on every sheet
    window.addEventListener('beforeprint', () => {
      fillDue(Infinity);
      setSheetTitle();
    });
    const form = $('calculator');
    form.addEventListener('change', onChange);
    form.addEventListener('input', onInput);
    form.addEventListener('submit', (event) => event.preventDefault());
    const table = $('table');
    table.addEventListener('click', (event) => {
      const row = event.target.closest('tbody tr');
      if (row) chooseRow(row.rowIndex - 1);
    });
    table.addEventListener('keydown', onTableKey);
    // the focused field's row of keys, on a touch screen
    const coarse = window.matchMedia('(pointer: coarse)');
    form.addEventListener('focusin', (event) => {
      for (const keys of form.querySelectorAll('.keys')) keys.hidden = !(coarse.matches && keys.parentNode.contains(event.target));
      // the field, its label and its keys in view above the keyboard
      const field = event.target.closest && event.target.closest('.field');
      if (field) field.scrollIntoView({ block: 'nearest' });
    });
    // Back, Forward, or a fragment typed or followed
    const follow = () => {
      pendingLink = null;  // the address now names another state
      if (location.hash === fragmentOf(state)) return;
      state = stateFromFragment(location.hash);
      built = '';
      render(state);
    };
    window.addEventListener('popstate', follow);
    window.addEventListener('hashchange', follow);
    render(state);
    performance.mark('first-result');
    offerInstall();
    document.documentElement.dataset.ready = 'true';
  }

  // The core's WebAssembly comes gzipped in the page itself.
  async function coreBinary() {
    const zipped = fromZ85(ECCENTRIC_CORE_WASM, ECCENTRIC_CORE_BYTES);
    const stream = new Blob([zipped]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  coreBinary().then((wasmBinary) => EccentricCore({ wasmBinary })).then(start);
})();
