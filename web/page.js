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
        { key: 'correct', name: 'Correct a trial packing', mode: 'correct' },
        { key: 'centre', name: 'Bring work to centre', mode: 'true_up' },
        { key: 'table', name: 'Table', mode: 'table' },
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
  function fieldKey(s, text) {
    return s.calc + '|' + text;
  }

  // A field's text in the state's units: what was typed, shown in the
  // other units when it was typed in those, or the default.
  function fieldText(s, i, text) {
    const entry = s.fields.get(fieldKey(s, text));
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
      if (core.read(value, millimetres(units)) === names.states.ok) s.fields.set(calc + '|' + text, { text: value, units });
    }
    return s;
  }

  function fragmentOf(s) {
    const params = new URLSearchParams();
    params.set('calc', s.calc);
    params.set('question', s.question);
    params.set('units', s.units);
    // every field typed, in either calculator: the one shown first
    const entries = [...s.fields].sort(([a], [b]) => (a.startsWith(s.calc + '|') ? 0 : 1) - (b.startsWith(s.calc + '|') ? 0 : 1));
    for (const [key, entry] of entries) {
      const [calc, text] = [key.slice(0, key.indexOf('|')), key.slice(key.indexOf('|') + 1)];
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

  const JAW_TURNS = [0, 120, 240];  // jaw 1 at the top, then 2 and 3 around

  // The slots of the drawing's kind, and of the view, by name.
  function slotsOf(kind) {
    const slots = {};
    for (const [name, index] of Object.entries(names.slots[kind])) slots[name] = core.drawing(index);
    for (const [name, index] of Object.entries(names.view)) slots['view_' + name] = core.view(index);
    return slots;
  }

  function drawChuck(body, d) {
    const extent = d.view_extent, w = d.jaw_width, e = d.work_offset;
    const faces = [d.face_1, d.face_2, d.face_3];
    const packings = [d.packing_1, d.packing_2, d.packing_3];
    JAW_TURNS.forEach((turn, j) => {
      block(body, 'jaw', w, faces[j], faces[j] + d.view_jaw_depth, turn).dataset.jaw = String(j + 1);
      if (packings[j] > 0) block(body, 'packing', w, faces[j] - packings[j], faces[j], turn).dataset.jaw = String(j + 1);
    });
    if (d.trial >= 0) block(body, 'trial', w, faces[0] - d.trial, faces[0], 0);
    svg('circle', { class: d.falls ? 'work falls' : 'work', cx: 0, cy: e, r: d.work_radius }, body);
    cross(body, 0, 0, extent / 20, 'axis');
    cross(body, 0, -e, extent / 30, 'work');
    offsetMark(body, [0, 0], [0, -e], extent, 'offset');
  }

  // The offset between the two centres, marked beside them.
  function offsetMark(body, from, to, extent, words) {
    const [x1, y1] = at(from[0], from[1], 0);
    const [x2, y2] = at(to[0], to[1], 0);
    const step = extent / 12;
    const vertical = Math.abs(x2 - x1) < Math.abs(y2 - y1);
    const dx = vertical ? step : 0, dy = vertical ? 0 : step;
    svg('path', { class: 'axis', d: `M${x1 + dx},${y1 + dy}L${x2 + dx},${y2 + dy}` }, body);
    const label = svg('text', { x: (x1 + x2) / 2 + 1.3 * dx, y: (y1 + y2) / 2 + 2 * dy + (vertical ? extent / 50 : 0),
                                'font-size': extent / 16 }, body);
    label.textContent = words;
  }

  function drawTube(body, d) {
    const extent = d.view_extent, e = d.offset;
    svg('circle', { class: 'stock', cx: 0, cy: 0, r: d.stock_radius }, body);
    svg('circle', { class: 'eccentric', cx: e, cy: 0, r: d.eccentric_radius }, body);
    cross(body, 0, 0, extent / 20, 'stock');
    cross(body, e, 0, extent / 30, 'eccentric');
    offsetMark(body, [0, 0], [e, 0], extent, 'offset');
  }

  function drawCentring(body, d) {
    const extent = d.view_extent, w = d.view_jaw_width, a = d.view_face;
    const drawn = [d.view_drawn_1, d.view_drawn_2, d.view_drawn_3];
    JAW_TURNS.forEach((turn, j) => {
      const face = a + drawn[j];
      block(body, 'jaw', w, face, face + 0.5, turn).dataset.jaw = String(j + 1);
      if (drawn[j] > 0) block(body, 'packing', w, a, face, turn).dataset.jaw = String(j + 1);
      const [x, y] = at(0, face + 0.8, turn);
      const number = svg('text', { x, y, 'font-size': extent / 12, 'text-anchor': 'middle' }, body);
      number.textContent = String(j + 1);
      const label = svg('text', { x, y: y + extent / 11, 'font-size': extent / 16, 'text-anchor': 'middle' }, body);
      label.textContent = core.label(j);
      label.dataset.jaw = String(j + 1);
    });
    svg('circle', { class: 'work', cx: 0, cy: 0, r: d.view_work_radius }, body);
    cross(body, 0, 0, extent / 20, 'axis');
  }

  const DRAWERS = { chuck: drawChuck, tube: drawTube, centring: drawCentring };

  function renderDrawing() {
    const body = $('drawing-body');
    body.replaceChildren();
    const description = core.description();
    $('drawing-title').textContent = description;
    $('drawing-caption').textContent = description;
    const kind = Object.keys(names.kinds).find((name) => names.kinds[name] === core.drawingKind());
    if (!DRAWERS[kind]) return;
    const d = slotsOf(kind);
    const extent = d.view_extent;
    $('drawing').setAttribute('viewBox', `${-extent} ${-extent} ${2 * extent} ${2 * extent}`);
    DRAWERS[kind](body, d);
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

  function buildFields(s) {
    const box = $('fields');
    box.replaceChildren();
    const unit = core.unit(millimetres(s.units));
    questionTexts(s).forEach((text, i) => {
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
      field.append(label, input, units, problem);
      box.appendChild(field);
    });
    const measure = MEASURE_BY_MODE[questionOf(s).mode];
    if (measure) {
      const details = document.createElement('details');
      details.className = 'measure';
      const summary = document.createElement('summary');
      summary.textContent = 'How to measure';
      const words = document.createElement('p');
      words.textContent = HOW_TO_MEASURE[measure];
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
    $('alert').textContent = status === names.statuses.alert ? core.alert() : '';
    const lines = shown ? (core.rows() > 0 ? core.summary() : core.lines().replace(/\n$/, '')) : '';
    if ($('result').textContent !== lines) $('result').textContent = lines;
    renderTable(shown ? core.rows() : 0);
    if (shown) {
      renderDrawing();
    } else {
      $('drawing-body').replaceChildren();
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
    fields.set(fieldKey(state, target.dataset.question), { text: target.value, units: state.units });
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

  EccentricCore().then(start);
})();
