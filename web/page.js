// The page's script: it keeps one state (calculator, question, units and
// the fields' text), mirrors it in the URL's fragment, hands the fields'
// text to the C++ core and shows what the core composed. It computes and
// formats no number itself; the drawing places what the core measured, and
// every number it shares with the core (modes, states, drawing kinds and
// slots) it reads by name from the core's own list.
'use strict';

(function () {
  // The page's names for each calculator and its questions, and the
  // core's names they stand for.
  const CALCULATORS = new Map([
    ['packing', {
      program: 'jawpack',
      questions: [
        { key: 'packing', name: 'Packing for an offset', mode: 'dialogue' },
        { key: 'offset', name: 'Offset from a packing', mode: 'reverse' },
        { key: 'table', name: 'Table', mode: 'table' },
        { key: 'correct', name: 'Correct a trial packing', mode: 'correct' },
        { key: 'centre', name: 'Bring work to centre', mode: 'true_up' },
      ],
    }],
    ['tube', {
      program: 'ecctube',
      questions: [
        { key: 'tube', name: 'Tube for an offset', mode: 'dialogue' },
        { key: 'offset', name: 'Largest offset for a tube', mode: 'reverse' },
        { key: 'table', name: 'Table', mode: 'table' },
      ],
    }],
  ]);
  // Where the dial indicator goes, for the questions that read or give one.
  const HOW_TO_MEASURE = {
    swing: 'Set the dial indicator’s plunger on the work’s surface, square to it and aimed through the ' +
      'chuck’s axis. Turn the chuck slowly by hand through one whole turn. The dial indicator reading is ' +
      'the total swing of the needle, from its lowest to its highest: twice the offset.',
    jaws: 'Set the plunger on the work in line with jaw 1, aimed through the axis, and turn the chuck by ' +
      'hand from jaw to jaw, writing down the reading in line with each. The reading must rise where the ' +
      'work stands out towards the dial (the plunger pushed in): the packing then goes under the jaws that ' +
      'read high. If your dial reads the other way, change the signs first: with them reversed the ' +
      'packings double the error instead of taking it out.',
  };
  const MEASURE_BY_MODE = { reverse: 'swing', correct: 'swing', true_up: 'jaws' };
  // What each length describes, by the core's name for it: consecutive
  // questions of one group share a box.
  const GROUPS = {
    packing: { jaw_width: 'The chuck', work_diameter: 'The work', offset: 'The work', packing: 'The packing',
               packing_used: 'The trial', reading: 'The trial', jaw_reading_1: 'The dial', jaw_reading_2: 'The dial',
               jaw_reading_3: 'The dial', first_offset: 'The range', last_offset: 'The range', step: 'The range' },
    tube: { stock_diameter: 'The stock', offset: 'The eccentric', tube: 'The tube', first_offset: 'The range',
            last_offset: 'The range', step: 'The range' },
  };
  // The keys a phone's decimal keypad lacks, for the field with focus.
  const KEYS = [['/', '/'], [' ', 'Space'], ['mm', 'mm'], ['in', 'in']];
  const SVG = 'http://www.w3.org/2000/svg';

  let core = null;
  let names = null;
  let state = null;
  let built = '';  // which calculator, question and units the fields were built for

  const $ = (id) => document.getElementById(id);
  const millimetres = (units) => (units === 'mm' ? 1 : 0);

  // --- the state and the fragment ---

  function calculatorOf(s) {
    return CALCULATORS.get(s.calc);
  }

  function questionOf(s) {
    return calculatorOf(s).questions.find((q) => q.key === s.question);
  }

  function coreCalculator(s) {
    return names.calculators[calculatorOf(s).program];
  }

  function formIndex(s) {
    const calculator = coreCalculator(s);
    const mode = names.modes[questionOf(s).mode];
    for (let i = 0; i < core.forms(calculator); ++i) {
      if (core.formMode(calculator, i) === mode) return i;
    }
    return 0;
  }

  // The texts of the current form's questions, in order.
  function questionTexts(s) {
    const calculator = coreCalculator(s);
    const form = formIndex(s);
    const texts = [];
    for (let i = 0; i < core.questions(calculator, form); ++i) texts.push(core.question(calculator, form, i));
    return texts;
  }

  function defaultOf(s, i) {
    return core.dflt(coreCalculator(s), formIndex(s), i, millimetres(s.units));
  }

  // The fields typed are kept for each calculator, each with the units it
  // was typed in: its questions' defaults are its own.
  function fieldKey(calc, text) {
    return calc + '|' + text;
  }

  // The calculator and the question of a field's key.
  function keyParts(key) {
    const bar = key.indexOf('|');
    return [key.slice(0, bar), key.slice(bar + 1)];
  }

  // A field's text in the state's units: what was typed, shown in the
  // other units when it was typed in those, or the default.
  function fieldText(s, i, text) {
    const entry = s.fields.get(fieldKey(s.calc, text));
    if (!entry) return defaultOf(s, i);
    return entry.units === s.units ? entry.text : core.convert(entry.text, millimetres(entry.units));
  }

  function stateFromFragment(hash) {
    const params = new URLSearchParams(hash.replace(/^#/, ''));
    const s = { calc: 'packing', question: 'packing', units: 'in', fields: new Map() };
    if (CALCULATORS.has(params.get('calc'))) s.calc = params.get('calc');
    const questions = calculatorOf(s).questions;
    s.question = questions.some((q) => q.key === params.get('question')) ? params.get('question') : questions[0].key;
    if (params.get('units') === 'mm') s.units = 'mm';
    for (const [key, value] of params) {
      // f.TEXT for the calculator shown, CALC.f.TEXT for another one
      const match = /^(?:([a-z]+)\.)?f\.(.+)$/.exec(key);
      if (!match || (match[1] !== undefined && !CALCULATORS.has(match[1]))) continue;
      const calc = match[1] || s.calc, text = match[2];
      const named = params.get((match[1] ? match[1] + '.' : '') + 'u.' + text);
      const units = named === 'mm' || named === 'in' ? named : s.units;
      // a bad value keeps the field's default
      if (core.read(value, millimetres(units)) === names.states.ok) s.fields.set(fieldKey(calc, text), { text: value, units });
    }
    return s;
  }

  function fragmentOf(s) {
    const params = new URLSearchParams();
    params.set('calc', s.calc);
    params.set('question', s.question);
    params.set('units', s.units);
    // every field typed, in either calculator: the one shown first
    const shownFirst = ([key]) => (keyParts(key)[0] === s.calc ? 0 : 1);
    const entries = [...s.fields].sort((a, b) => shownFirst(a) - shownFirst(b));
    for (const [key, entry] of entries) {
      const [calc, text] = keyParts(key);
      const prefix = calc === s.calc ? '' : calc + '.';
      params.set(prefix + 'f.' + text, entry.text);
      if (entry.units !== s.units) params.set(prefix + 'u.' + text, entry.units);
    }
    return '#' + params.toString();
  }

  // --- drawing ---

  function svg(name, attributes, parent) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    parent.appendChild(element);
    return element;
  }

  // A point of the drawing, y up, turned by degrees about the axis.
  function at(x, y, degrees) {
    const a = (degrees * Math.PI) / 180;
    return [x * Math.cos(a) - y * Math.sin(a), -(x * Math.sin(a) + y * Math.cos(a))];
  }

  // A block across the jaw's direction: width w, from distance from to to.
  function block(parent, cls, w, from, to, degrees) {
    const corners = [at(-w / 2, from, degrees), at(w / 2, from, degrees), at(w / 2, to, degrees), at(-w / 2, to, degrees)];
    return svg('polygon', { class: cls, points: corners.map((p) => p.join(',')).join(' ') }, parent);
  }

  function cross(parent, x, y, size, name) {
    svg('path', { class: 'axis', 'data-centre': name, d: `M${x - size},${-y}H${x + size}M${x},${-y - size}V${-y + size}` }, parent);
  }

  function text(parent, words, x, y, size, attributes = {}) {
    const element = svg('text', { x, y, 'font-size': size, ...attributes }, parent);
    element.textContent = words;
    return element;
  }

  // A dimension from a to b (points with y down) drawn beside them by
  // the offset (dx, dy), with an arrowhead at each end and its words
  // beyond the middle; which names the length it gives.
  function dimension(parent, a, b, dx, dy, words, extent, which, anchor = 'middle') {
    const [x1, y1, x2, y2] = [a[0] + dx, a[1] + dy, b[0] + dx, b[1] + dy];
    const g = svg('g', { 'data-dimension': which }, parent);
    svg('path', { class: 'dimension', d: `M${a[0]},${a[1]}L${x1},${y1}M${b[0]},${b[1]}L${x2},${y2}M${x1},${y1}L${x2},${y2}` }, g);
    const length = Math.hypot(x2 - x1, y2 - y1) || 1;
    const [ux, uy] = [(x2 - x1) / length, (y2 - y1) / length];
    const head = Math.min(extent / 35, length / 3);
    for (const [x, y, s] of [[x1, y1, 1], [x2, y2, -1]]) {
      const [bx, by] = [x + s * ux * head, y + s * uy * head];
      svg('path', { class: 'arrow', d: `M${x},${y}L${bx - uy * head / 2.5},${by + ux * head / 2.5}L${bx + uy * head / 2.5},${by - ux * head / 2.5}Z` }, g);
    }
    // the words beyond the line, on the side away from what it measures
    const size = extent / 15;
    const [mx, my] = [(x1 + x2) / 2, (y1 + y2) / 2];
    const [tx, ty] = dy > 0 ? [mx, my + size * 1.05] : dy < 0 ? [mx, my - size * 0.35]
      : [mx + Math.sign(dx) * size * 0.3, my + size * 0.35];
    text(g, words, tx, ty, size, { 'text-anchor': anchor });
    return g;
  }

  const JAW_TURNS = [0, 120, 240];  // jaw 1 at the top, then 2 and 3 around

  // The slots of the drawing's kind, the view's, and the labels, by name.
  function slotsOf(kind) {
    const slots = {};
    for (const [name, index] of Object.entries(names.slots[kind])) slots[name] = core.drawing(index);
    for (const [name, index] of Object.entries(names.view)) slots['view_' + name] = core.view(index);
    slots.labels = {};
    for (const [name, index] of Object.entries(names.labels)) slots.labels[name] = core.label(index);
    return slots;
  }

  function drawChuck(body, d) {
    const extent = d.view_extent, w = d.jaw_width, e = d.work_offset, r = d.work_radius;
    const faces = [d.face_1, d.face_2, d.face_3];
    const packings = [d.packing_1, d.packing_2, d.packing_3];
    svg('circle', { class: 'body', cx: 0, cy: 0, r: d.view_body_radius }, body);
    JAW_TURNS.forEach((turn, j) => {
      block(body, 'jaw', w, faces[j], faces[j] + d.view_jaw_depth, turn).dataset.jaw = String(j + 1);
      if (packings[j] > 0) block(body, 'packing', w, faces[j] - packings[j], faces[j], turn).dataset.jaw = String(j + 1);
    });
    if (d.trial >= 0) block(body, 'trial', w, faces[0] - d.trial, faces[0], 0);
    svg('circle', { class: d.falls ? 'work falls' : 'work', cx: 0, cy: e, r }, body);
    cross(body, 0, 0, extent / 20, 'axis');
    cross(body, 0, -e, extent / 30, 'work');
    const size = extent / 15;
    text(body, 'chuck axis', -extent / 16, -size * 0.4, size, { 'text-anchor': 'end', 'data-name': 'axis' });
    text(body, 'work centre', -extent / 16, e + size * 1.1, size, { 'text-anchor': 'end', 'data-name': 'work' });
    // the offset beside the centres, the packing beside jaw 1, the jaw's
    // width above it and the work's diameter below it
    dimension(body, [0, 0], [0, e], extent / 8, 0, d.labels.offset, extent, 'offset', 'start');
    const top = -(faces[0] + d.view_jaw_depth);
    dimension(body, [-w / 2, top], [w / 2, top], 0, -extent / 14, d.labels.jaw_width, extent, 'jaw_width');
    if (d.labels.packing) {
      const j = packings[0] > 0 ? 0 : 1;
      const [x1, y1] = at(w / 2, faces[j] - packings[j], JAW_TURNS[j]);
      const [x2, y2] = at(w / 2, faces[j], JAW_TURNS[j]);
      dimension(body, [x1, y1], [x2, y2], j === 0 ? extent / 6 : extent / 10, 0, d.labels.packing, extent, 'packing', 'start');
    }
    if (d.labels.trial) text(body, d.labels.trial, -w / 2 - extent / 30, -(faces[0] - d.trial / 2), size, { 'text-anchor': 'end' });
    dimension(body, [-r, e + r], [r, e + r], 0, extent / 10, d.labels.diameter, extent, 'diameter');
  }

  function drawTube(body, d) {
    const extent = d.view_extent, e = d.offset, r = d.stock_radius;
    // an offset of the stock's radius or more leaves no eccentric to draw
    const eccentric = d.eccentric_radius > 0;
    svg('circle', { class: 'stock', cx: 0, cy: 0, r }, body);
    if (eccentric) svg('circle', { class: 'eccentric', cx: e, cy: 0, r: d.eccentric_radius }, body);
    cross(body, 0, 0, extent / 20, 'stock');
    if (eccentric) cross(body, e, 0, extent / 30, 'eccentric');
    const size = extent / 15;
    text(body, 'stock centre', -extent / 30, -extent / 12, size, { 'text-anchor': 'end', 'data-name': 'stock' });
    if (eccentric) text(body, 'eccentric centre', e + extent / 30, -extent / 12, size, { 'data-name': 'eccentric' });
    dimension(body, [0, 0], [e, 0], 0, extent / 6, d.labels.offset, extent, 'offset', 'start');
    dimension(body, [-r, 0], [r, 0], 0, -(r + extent / 10), d.labels.diameter, extent, 'diameter');
    if (eccentric) {
      dimension(body, [2 * e - r, 0], [r, 0], 0, r + extent / 10, 'eccentric ' + d.labels.eccentric, extent, 'eccentric');
    }
  }

  function drawCentring(body, d) {
    const extent = d.view_extent, w = d.view_jaw_width, a = d.view_face;
    const drawn = [d.view_drawn_1, d.view_drawn_2, d.view_drawn_3];
    svg('circle', { class: 'body', cx: 0, cy: 0, r: d.view_body_radius }, body);
    JAW_TURNS.forEach((turn, j) => {
      const face = a + drawn[j];
      block(body, 'jaw', w, face, face + d.view_jaw_depth, turn).dataset.jaw = String(j + 1);
      if (drawn[j] > 0) block(body, 'packing', w, a, face, turn).dataset.jaw = String(j + 1);
      const [x, y] = at(0, face + 0.8, turn);
      text(body, String(j + 1), x, y, extent / 12, { 'text-anchor': 'middle' });
      text(body, d.labels['jaw_' + (j + 1)], x, y + extent / 11, extent / 16, { 'text-anchor': 'middle', 'data-jaw': String(j + 1) });
    });
    svg('circle', { class: 'work', cx: 0, cy: 0, r: d.view_work_radius }, body);
    cross(body, 0, 0, extent / 20, 'axis');
    text(body, 'chuck axis', -extent / 16, -extent / 40, extent / 16, { 'text-anchor': 'end', 'data-name': 'axis' });
  }

  // A corner view of the drawing enlarged about the part too thin to see.
  function drawDetail(detail, d) {
    if (!(d.view_detail > 0)) return;
    const size = 0.4 * Math.min(d.view_width, d.view_height);
    const x = d.view_left + d.view_width - size, y = d.view_top;
    const id = 'detail-clip';
    const clip = svg('clipPath', { id }, detail);
    svg('rect', { x, y, width: size, height: size }, clip);
    svg('rect', { class: 'detail-frame', x, y, width: size, height: size }, detail);
    const f = d.view_detail;
    const g = svg('g', { 'clip-path': `url(#${id})` }, detail);
    svg('use', { href: '#drawing-body', transform: `translate(${x + size / 2} ${y + size / 2}) scale(${f}) translate(${-d.view_detail_x} ${-d.view_detail_y})` }, g);
    text(detail, d.labels.detail, x + size / 2, y + size + d.view_extent / 12, d.view_extent / 16,
         { 'text-anchor': 'middle', 'data-name': 'detail' });
  }

  const DRAWERS = { chuck: drawChuck, tube: drawTube, centring: drawCentring };

  function renderDrawing() {
    const body = $('drawing-body');
    body.replaceChildren();
    $('drawing-detail').replaceChildren();
    const description = core.description();
    $('drawing-title').textContent = description;
    $('drawing-caption').textContent = description;
    const kind = Object.keys(names.kinds).find((name) => names.kinds[name] === core.drawingKind());
    if (!DRAWERS[kind]) return;
    const d = slotsOf(kind);
    $('drawing').setAttribute('viewBox', `${d.view_left} ${d.view_top} ${d.view_width} ${d.view_height}`);
    DRAWERS[kind](body, d);
    drawDetail($('drawing-detail'), d);
  }

  // --- the form ---

  function buildQuestions(s) {
    const box = $('questions');
    box.replaceChildren();
    for (const q of calculatorOf(s).questions) {
      const label = document.createElement('label');
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = 'question';
      input.value = q.key;
      label.append(input, ' ' + q.name);
      box.appendChild(label);
    }
  }

  // The keys under a field, which type into it as the keyboard would.
  function keysFor(input) {
    const keys = document.createElement('div');
    keys.className = 'keys';
    keys.hidden = true;
    keys.setAttribute('role', 'group');
    keys.setAttribute('aria-label', 'More keys');
    for (const [text, name] of KEYS) {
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
    const unit = core.unit(millimetres(s.units));
    const calculator = coreCalculator(s), form = formIndex(s);
    const quantityNames = Object.keys(names.quantities);
    let group = null, groupName = '';
    questionTexts(s).forEach((text, i) => {
      const named = GROUPS[s.calc][quantityNames[core.questionQuantity(calculator, form, i)]];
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
      label.textContent = text;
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
      units.textContent = unit;
      units.setAttribute('aria-hidden', 'true');
      input.setAttribute('aria-describedby', 'unit-' + i);
      units.id = 'unit-' + i;
      const problem = document.createElement('p');
      problem.className = 'problem';
      problem.id = 'problem-' + i;
      field.append(label, input, units, problem, keysFor(input));
      group.appendChild(field);
    });
    const measure = MEASURE_BY_MODE[questionOf(s).mode];
    if (measure) {
      const details = document.createElement('details');
      details.className = 'measure';
      const summary = document.createElement('summary');
      summary.textContent = 'How to measure';
      const words = document.createElement('p');
      // ecctube's reading is the programs' own text, the same as its --help
      words.textContent = calculatorOf(s).program === 'ecctube' ? core.dial(coreCalculator(s)) : HOW_TO_MEASURE[measure];
      details.append(summary, words);
      box.appendChild(details);
    }
  }

  function renderTable(rows) {
    const box = $('table-box');
    box.hidden = rows === 0;
    if (rows === 0) return;
    const head = $('table').tHead.rows[0];
    while (head.cells.length < 3) head.appendChild(document.createElement('th')).scope = 'col';
    for (let c = 0; c < 3; ++c) head.cells[c].textContent = core.cell(-1, c);
    const body = $('table').tBodies[0];
    while (body.rows.length > rows) body.deleteRow(-1);
    while (body.rows.length < rows) {
      const row = body.insertRow();
      for (let c = 0; c < 3; ++c) row.insertCell();
    }
    for (let r = 0; r < rows; ++r) {
      const cells = body.rows[r].cells;
      for (let c = 0; c < 3; ++c) {
        const text = core.cell(r, c);
        if (cells[c].textContent !== text) cells[c].textContent = text;
      }
    }
  }

  function renderAnswer(s) {
    const texts = questionTexts(s);
    texts.forEach((text, i) => core.setField(i, fieldText(s, i, text)));
    const status = core.compute(coreCalculator(s), formIndex(s), millimetres(s.units));
    texts.forEach((text, i) => {
      const input = $('field-' + i);
      const problem = $('problem-' + i);
      const bad = core.fieldState(i) !== names.states.ok;
      problem.textContent = bad ? core.fieldMessage(i) : '';
      if (bad) {
        input.setAttribute('aria-invalid', 'true');
        input.setAttribute('aria-describedby', `unit-${i} problem-${i}`);
      } else {
        input.removeAttribute('aria-invalid');
        input.setAttribute('aria-describedby', 'unit-' + i);
      }
    });
    const shown = status === names.statuses.lines;
    $('table-caption').textContent = core.tableTitle();
    $('alert').textContent = status === names.statuses.alert ? core.alert() : '';
    const lines = shown ? (core.rows() > 0 ? core.summary() : core.lines().replace(/\n$/, '')) : '';
    if ($('result').textContent !== lines) $('result').textContent = lines;
    // a table's answer is the table; its line only says what it is for
    $('result').classList.toggle('table', shown && core.rows() > 0);
    renderTable(shown ? core.rows() : 0);
    if (shown) {
      renderDrawing();
    } else {
      $('drawing-body').replaceChildren();
      $('drawing-detail').replaceChildren();
      const description = 'No drawing: there is no answer to show';
      $('drawing-title').textContent = description;
      $('drawing-caption').textContent = description;
    }
  }

  // Shows the state; a step names a change of calculator, question or
  // units, which Back undoes, while typing only keeps the link up to date.
  function render(s, step = false) {
    const key = `${s.calc}/${s.question}/${s.units}`;
    if (!built.startsWith(s.calc + '/')) buildQuestions(s);
    if (key !== built) {
      buildFields(s);
      $('lengths-legend').textContent = 'Lengths in ' + (s.units === 'mm' ? 'millimetres' : 'inches');
      $('what').textContent = `${document.querySelector(`input[name="calc"][value="${s.calc}"]`).parentNode.textContent.trim()}: ` +
        `${questionOf(s).name}, lengths in ${s.units === 'mm' ? 'millimetres' : 'inches'}`;
      built = key;
    }
    for (const input of document.querySelectorAll('input[name="calc"]')) input.checked = input.value === s.calc;
    for (const input of document.querySelectorAll('input[name="question"]')) input.checked = input.value === s.question;
    for (const input of document.querySelectorAll('input[name="units"]')) input.checked = input.value === s.units;
    renderAnswer(s);
    const fragment = fragmentOf(s);
    if (location.hash !== fragment) history[step ? 'pushState' : 'replaceState'](null, '', fragment);
  }

  function onChange(event) {
    const target = event.target;
    if (target.name === 'calc' && target.value !== state.calc && CALCULATORS.has(target.value)) {
      // the same kind of question where the other calculator has it
      const questions = CALCULATORS.get(target.value).questions;
      const same = questions.find((q) => q.mode === questionOf(state).mode) || questions[0];
      state = { ...state, calc: target.value, question: same.key };
    } else if (target.name === 'question') {
      state = { ...state, question: target.value };
    } else if (target.name === 'units' && target.value !== state.units) {
      // a typed field keeps its text and its units; it shows in the new ones
      state = { ...state, units: target.value === 'mm' ? 'mm' : 'in' };
    } else {
      return;
    }
    render(state, true);
  }

  function onInput(event) {
    const target = event.target;
    if (!target.dataset || !target.dataset.question) return;
    const fields = new Map(state.fields);
    fields.set(fieldKey(state.calc, target.dataset.question), { text: target.value, units: state.units });
    state = { ...state, fields };
    render(state);
  }

  // Served over http, the page can be installed as an app and kept for use
  // offline: its manifest, icons and worker sit beside it. Opened from a
  // file it asks for none of them.
  function offerInstall() {
    if (location.protocol !== 'http:' && location.protocol !== 'https:') return;
    for (const [rel, href] of [['manifest', 'manifest.webmanifest'], ['apple-touch-icon', 'apple-touch-icon.png']]) {
      const link = document.createElement('link');
      link.rel = rel;
      link.href = href;
      document.head.appendChild(link);
    }
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  function start(module) {
    core = bindEccentricCore(module);
    names = core.names;
    state = stateFromFragment(location.hash);
    const form = $('calculator');
    form.addEventListener('change', onChange);
    form.addEventListener('input', onInput);
    form.addEventListener('submit', (event) => event.preventDefault());
    // the focused field's row of keys, on a touch screen
    const coarse = window.matchMedia('(pointer: coarse)');
    form.addEventListener('focusin', (event) => {
      for (const keys of form.querySelectorAll('.keys')) keys.hidden = !(coarse.matches && keys.parentNode.contains(event.target));
    });
    // Back, Forward, or a fragment typed or followed
    const follow = () => {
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
    const zipped = Uint8Array.from(atob(ECCENTRIC_CORE_WASM), (c) => c.charCodeAt(0));
    const stream = new Blob([zipped]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  coreBinary().then((wasmBinary) => EccentricCore({ wasmBinary })).then(start);
})();
