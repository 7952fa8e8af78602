// The page's script: it keeps one state (calculator, question, units and
// the fields' text), mirrors it in the URL's fragment, hands the fields'
// text to the C++ core and shows what the core composed. It computes and
// formats no number itself; the drawing places what the core measured.
'use strict';

(function () {
  const MODE = { dialogue: 0, reverse: 1, table: 2, correct: 3, trueUp: 4 };
  const CALCULATORS = {
    packing: {
      core: 0,
      questions: [
        { key: 'packing', name: 'Packing for an offset', mode: MODE.dialogue },
        { key: 'offset', name: 'Offset from a packing', mode: MODE.reverse },
        { key: 'correct', name: 'Correct a trial packing', mode: MODE.correct },
        { key: 'centre', name: 'Bring work to centre', mode: MODE.trueUp },
        { key: 'table', name: 'Table', mode: MODE.table },
      ],
    },
    tube: {
      core: 1,
      questions: [
        { key: 'tube', name: 'Tube for an offset', mode: MODE.dialogue },
        { key: 'offset', name: 'Largest offset for a tube', mode: MODE.reverse },
        { key: 'table', name: 'Table', mode: MODE.table },
      ],
    },
  };
  const SVG = 'http://www.w3.org/2000/svg';

  let core = null;
  let state = null;
  let built = '';  // which calculator, question and units the fields were built for

  const $ = (id) => document.getElementById(id);

  // --- the state and the fragment ---

  function questionOf(s) {
    return CALCULATORS[s.calc].questions.find((q) => q.key === s.question);
  }

  function formIndex(s) {
    const calculator = CALCULATORS[s.calc].core;
    const mode = questionOf(s).mode;
    for (let i = 0; i < core.forms(calculator); ++i) {
      if (core.formMode(calculator, i) === mode) return i;
    }
    return 0;
  }

  // The texts of the current form's questions, in order.
  function questionTexts(s) {
    const calculator = CALCULATORS[s.calc].core;
    const form = formIndex(s);
    const texts = [];
    for (let i = 0; i < core.questions(calculator, form); ++i) texts.push(core.question(calculator, form, i));
    return texts;
  }

  function defaultOf(s, i) {
    return core.dflt(CALCULATORS[s.calc].core, formIndex(s), i, s.units === 'mm' ? 1 : 0);
  }

  // The fields typed are kept for each calculator: its questions'
  // defaults are its own.
  function fieldKey(s, text) {
    return s.calc + '|' + text;
  }

  function typed(s, text) {
    return Object.prototype.hasOwnProperty.call(s.fields, fieldKey(s, text));
  }

  // A field's text: what was typed, or the default of the units in force.
  function fieldText(s, i, text) {
    return typed(s, text) ? s.fields[fieldKey(s, text)] : defaultOf(s, i);
  }

  function stateFromFragment(hash) {
    const params = new URLSearchParams(hash.replace(/^#/, ''));
    const s = { calc: 'packing', question: 'packing', units: 'in', fields: {} };
    if (CALCULATORS[params.get('calc')]) s.calc = params.get('calc');
    const questions = CALCULATORS[s.calc].questions;
    s.question = questions.some((q) => q.key === params.get('question')) ? params.get('question') : questions[0].key;
    if (params.get('units') === 'mm') s.units = 'mm';
    for (const [key, value] of params) {
      if (!key.startsWith('f.')) continue;
      // a bad value keeps the field's default
      if (core.read(value) === 0) s.fields[fieldKey(s, key.slice(2))] = value;
    }
    return s;
  }

  function fragmentOf(s) {
    const params = new URLSearchParams();
    params.set('calc', s.calc);
    params.set('question', s.question);
    params.set('units', s.units);
    for (const text of questionTexts(s)) {
      if (typed(s, text)) params.set('f.' + text, s.fields[fieldKey(s, text)]);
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

  function cross(parent, x, y, size) {
    svg('path', { class: 'axis', d: `M${x - size},${-y}H${x + size}M${x},${-y - size}V${-y + size}` }, parent);
  }

  const JAW_TURNS = [0, 120, 240];  // jaw 1 at the top, then 2 and 3 around

  function drawChuck(body, d) {
    const [extent, w, r, e, a, p, falls, trial, other, depth] = d;
    for (const turn of JAW_TURNS) block(body, 'jaw', w, a, a + depth, turn);
    if (p > 0) block(body, 'packing', w, a - p, a, 0);
    if (other > 0) for (const turn of JAW_TURNS.slice(1)) block(body, 'packing', w, a - other, a, turn);
    if (trial >= 0) block(body, 'trial', w, a - trial, a, 0);
    svg('circle', { class: falls ? 'work falls' : 'work', cx: 0, cy: e, r }, body);
    cross(body, 0, 0, extent / 20);
    cross(body, 0, -e, extent / 30);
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
    const [extent, r, t, e] = d;
    svg('circle', { class: 'stock', cx: 0, cy: 0, r }, body);
    svg('circle', { class: 'tube', cx: e, cy: 0, r: t }, body);
    cross(body, 0, 0, extent / 20);
    cross(body, e, 0, extent / 30);
    offsetMark(body, [0, 0], [e, 0], extent, 'offset');
  }

  function drawCentring(body, d) {
    const [extent, r, w, a, p1, p2, p3] = d;
    const packings = [p1, p2, p3];
    JAW_TURNS.forEach((turn, j) => {
      const face = a + packings[j];
      block(body, 'jaw', w, face, face + 0.5, turn);
      if (packings[j] > 0) block(body, 'packing', w, a, face, turn);
      const [x, y] = at(0, face + 0.8, turn);
      const number = svg('text', { x, y, 'font-size': extent / 12, 'text-anchor': 'middle' }, body);
      number.textContent = String(j + 1);
      const label = svg('text', { x, y: y + extent / 11, 'font-size': extent / 16, 'text-anchor': 'middle' }, body);
      label.textContent = core.label(j);
    });
    svg('circle', { class: 'work', cx: 0, cy: 0, r }, body);
    cross(body, 0, 0, extent / 20);
  }

  function renderDrawing() {
    const body = $('drawing-body');
    body.replaceChildren();
    const kind = core.drawingKind();
    const description = core.description() || 'No drawing: there is no set-up to show for these values';
    $('drawing-title').textContent = description;
    $('drawing-caption').textContent = description;
    if (!kind) return;
    const d = [];
    for (let i = 0; i < 12; ++i) d.push(core.drawing(i));
    const extent = d[0];
    $('drawing').setAttribute('viewBox', `${-extent} ${-extent} ${2 * extent} ${2 * extent}`);
    if (kind === 1) drawChuck(body, d);
    if (kind === 2) drawTube(body, d);
    if (kind === 3) drawCentring(body, d);
  }

  // --- the form ---

  function buildQuestions(s) {
    const box = $('questions');
    box.replaceChildren();
    for (const q of CALCULATORS[s.calc].questions) {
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
    const unit = core.unit(s.units === 'mm' ? 1 : 0);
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
    const calculator = CALCULATORS[s.calc].core;
    const texts = questionTexts(s);
    texts.forEach((text, i) => core.setField(i, fieldText(s, i, text)));
    const status = core.compute(calculator, formIndex(s), s.units === 'mm' ? 1 : 0);
    texts.forEach((text, i) => {
      const input = $('field-' + i);
      const problem = $('problem-' + i);
      const bad = core.fieldState(i) !== 0;
      problem.textContent = bad ? core.fieldMessage(i) : '';
      if (bad) {
        input.setAttribute('aria-invalid', 'true');
        input.setAttribute('aria-describedby', `unit-${i} problem-${i}`);
      } else {
        input.removeAttribute('aria-invalid');
        input.setAttribute('aria-describedby', 'unit-' + i);
      }
    });
    $('alert').textContent = status === 2 ? core.alert() : '';
    const lines = status === 0 ? (core.rows() > 0 ? core.summary() : core.lines().replace(/\n$/, '')) : '';
    if ($('result').textContent !== lines) $('result').textContent = lines;
    renderTable(status === 0 ? core.rows() : 0);
    if (status === 0) {
      renderDrawing();
    } else {
      $('drawing-body').replaceChildren();
      const description = 'No drawing: there is no answer to show';
      $('drawing-title').textContent = description;
      $('drawing-caption').textContent = description;
    }
  }

  function render(s) {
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
    if (location.hash !== fragment) history.replaceState(null, '', fragment);
  }

  // Switching units converts every length typed so far.
  function convertFields(s, units) {
    const fields = {};
    for (const [text, value] of Object.entries(s.fields)) fields[text] = core.convert(value, units === 'mm' ? 1 : 0);
    return fields;
  }

  function onChange(event) {
    const target = event.target;
    if (target.name === 'calc' && target.value !== state.calc) {
      state = { ...state, calc: target.value, question: CALCULATORS[target.value].questions[0].key };
    } else if (target.name === 'question') {
      state = { ...state, question: target.value };
    } else if (target.name === 'units' && target.value !== state.units) {
      // the defaults shown become typed lengths, so that they convert too
      const fields = { ...state.fields };
      questionTexts(state).forEach((text, i) => {
        if (!typed(state, text)) fields[fieldKey(state, text)] = defaultOf(state, i);
      });
      state = { ...state, units: target.value, fields: convertFields({ ...state, fields }, target.value) };
      built = '';
    } else {
      return;
    }
    render(state);
  }

  function onInput(event) {
    const target = event.target;
    if (!target.dataset || !target.dataset.question) return;
    state = { ...state, fields: { ...state.fields, [fieldKey(state, target.dataset.question)]: target.value } };
    render(state);
  }

  function start(module) {
    core = bindEccentricCore(module);
    state = stateFromFragment(location.hash);
    const form = $('calculator');
    form.addEventListener('change', onChange);
    form.addEventListener('input', onInput);
    form.addEventListener('submit', (event) => event.preventDefault());
    window.addEventListener('hashchange', () => {
      state = stateFromFragment(location.hash);
      built = '';
      render(state);
    });
    render(state);
    performance.mark('first-result');
    document.documentElement.dataset.ready = 'true';
  }

  EccentricCore().then(start);
})();
