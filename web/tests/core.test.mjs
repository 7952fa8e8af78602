// The WebAssembly core under Node: for every case, the lines, cells and
// messages it composes are those the console programs print for the same
// answers, and its questions and defaults are theirs.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { cases, describe, pageAlerts, questions, typed, typedAngleCase, typedAngles, typedCase } from './cases.mjs';
import { built, loadCore, source } from './core.mjs';
import { readCatalog } from '../catalogs.mjs';
import { consoleAnswer, consoleDefaults, consoleHelp, nativeBuilt, pageAnswer } from './native.mjs';

// A case's calculator and form, as the core's list of the page's
// calculators names them.
function calculatorOf(core, c) {
  return core.names.calculators[questions[c.calc].program];
}

function formOf(core, c) {
  const question = core.list.calculators.find((k) => k.key === c.calc).questions.find((q) => q.key === c.question);
  if (!question) throw new Error(`no form for ${describe(c)}`);
  return question.form;
}

// The last answer the core gave (see compute), and what it says: its
// lines as the console prints them, each field's state and message, and
// the table's cells, the header's at row -1.
let last = null;
const said = {
  lines: () => last.lines.map(([words, value, unit]) =>
    (value === undefined ? words : `${words} = ${value}${unit ? ' ' + unit : ''}`) + '\n').join(''),
  state: (i) => core.names.states[last.fields[i][0]],
  message: (i) => last.fields[i][1],
  rows: () => last.rows,
  cell: (row, column) => (row < 0 ? last.head[column] : (core.cells(row, 1)[0] || ['', '', ''])[column]),
  // a column's cells of count rows from first, each followed by a newline
  column: (column, first = 0, count = last.rows) => core.cells(first, count).map((row) => row[column] + '\n').join(''),
};

// Answers case c, each field typed in the case's units; gives the
// answer's status.
function compute(core, c, fields = c.fields.map((text) => ({ text, units: c.units }))) {
  last = core.answer(calculatorOf(core, c), formOf(core, c), c.units === 'mm' ? 1 : 0, fields);
  return last.status;
}

function coreAnswer(core, c) {
  const status = compute(core, c);
  if (status === 'alert') return { alert: last.alert };
  assert.equal(status, 'lines', `${describe(c)}: every field reads`);
  if (c.question !== 'table' || said.rows() === 0) return { lines: said.lines().replace(/\n$/, '') };
  const rows = [];
  for (let r = -1; r < said.rows(); ++r) {
    const row = [0, 1, 2].map((column) => said.cell(r, column)).filter((cell) => cell !== '');
    rows.push(row);
  }
  const lines = said.lines().replace(/\n$/, '');
  return lines ? { rows, lines } : { rows };
}

assert.ok(nativeBuilt(), 'the console programs are built (cmake --build build)');
const core = await loadCore();

// The page's answer, with the words the page's alert puts its message in.
function pageWords(c) {
  const want = pageAnswer(c);
  return want.alert ? { alert: pageAlerts[want.alert] } : want;
}

test('every case answers as the console does', () => {
  for (const c of cases) assert.deepEqual(coreAnswer(core, c), pageWords(c), describe(c));
});

test('what cannot be computed names the field that keeps it from being', () => {
  const { ok, too_large: large, step_not_positive: zero, step_too_small: small, below_first: below } = core.names.states;
  const marked = [
    [{ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1e155', '0.28125'] }, [ok, large, ok]],
    [{ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '-1.3e308'] }, [ok, ok, large]],
    [{ calc: 'tube', question: 'tube', units: 'in', fields: ['1e155', '0.1'] }, [large, ok]],
    [{ calc: 'tube', question: 'tube', units: 'in', fields: ['1e155', '1e155'] }, [large, large]],
    // a huge length below zero is as large as one above it
    [{ calc: 'tube', question: 'tube', units: 'in', fields: ['1e155', '-1e155'] }, [large, large]],
    [{ calc: 'tube', question: 'tube', units: 'in', fields: ['1e155', '-2e155'] }, [ok, large]],
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1e155', '0.03125', '0.5', '0.03125'] },
     [ok, large, ok, ok, ok]],
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0', '0.1', '0.0001'] }, [ok, ok, ok, ok, small]],
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0', '0.1', '0'] }, [ok, ok, ok, ok, zero]],
    // in millimetres each field is tried at its millimetre default: a step
    // of 0.5 mm still overflows (a step of 0.03125 would give no rows at all)
    [{ calc: 'packing', question: 'table', units: 'mm', fields: ['3.175', '1e155', '0', '100', '1'] },
     [ok, large, ok, ok, ok]],
    [{ calc: 'tube', question: 'table', units: 'in', fields: ['1', '0.5', '0.25', '0.05'] }, [ok, ok, below, ok]],
  ];
  for (const [c, states] of marked) {
    assert.equal(compute(core, c), 'alert', describe(c));
    assert.deepEqual(c.fields.map((_, i) => said.state(i)), states, describe(c));
  }
  assert.equal(said.message(2), 'The last offset is below the first.');
});

test('a size below zero and a set-up that cannot be are marked, and the answer says what is wrong', () => {
  const { ok, below_zero: below, cannot_be: cannot } = core.names.states;
  const jaws = 'Jaws this wide cannot close on work this small.';
  const none = 'No eccentric of that offset can be turned from this stock.';
  const falls = 'Work will fall through unpacked jaws.';
  const packing = (question, units, ...fields) => ({ calc: 'packing', question, units, fields });
  const tube = (question, units, ...fields) => ({ calc: 'tube', question, units, fields });
  // each case: its lines (a table's besides its rows), its fields' states,
  // and the message under a field marked as making the set-up impossible
  const marked = [
    [packing('packing', 'in', '-1', '1.5625', '0.1'), `${falls}\nWidth of chuck jaws is never below zero.`,
     [below, ok, ok]],
    [packing('correct', 'in', '0.125', '1', '0.1', '-0.4', '-0.3'),
     'Packing used is never below zero.\nA dial indicator reading is never below zero.', [ok, ok, ok, below, below]],
    [packing('table', 'in', '0.125', '1', '-0.1', '0.3', '0.1'), 'First offset is never below zero.', [ok, ok, below, ok, ok]],
    // past the limit, the limit: an offset, or from a packing a packing
    [packing('packing', 'in', '0.125', '1', '0.6'), `${falls}\nThe largest offset these jaws hold is 0.3608 in.`, [ok, ok, ok]],
    [packing('packing', 'mm', '3.175', '25.4', '15.24'), `${falls}\nThe largest offset these jaws hold is 9.165 mm.`, [ok, ok, ok]],
    [packing('offset', 'in', '0.125', '1.5625', '0.7'), `${falls}\nThe largest packing these jaws hold is 0.6802 in.`, [ok, ok, ok]],
    [packing('correct', 'in', '0.125', '1', '0.6', '0.4006', '0.5625'), `${falls}\nThe largest offset these jaws hold is 0.3608 in.`,
     [ok, ok, ok, ok, ok]],
    [packing('table', 'in', '0.125', '1', '0.05', '0.4', '0.05'), 'The largest offset these jaws hold is 0.3608 in.', [ok, ok, ok, ok, ok]],
    // jaws too wide to close: the line alone, the jaws' width marked, in
    // every question; the plain dialogue's lines are not the page's
    [packing('packing', 'in', '3', '1', '0.1'), jaws, [cannot, ok, ok]],
    [packing('packing', 'mm', '76.2', '25.4', '2.54'), jaws, [cannot, ok, ok]],
    [packing('offset', 'in', '3', '1', '0.1'), jaws, [cannot, ok, ok]],
    [packing('correct', 'in', '3', '1', '0.1', '0.15', '0.2'), jaws, [cannot, ok, ok, ok, ok]],
    // 1.65 in jaws close on 1 in work at 0.8 in, on the faces, and meet at 1.2 in
    [packing('table', 'in', '1.65', '1', '0', '1.2', '0.4'), jaws, [cannot, ok, ok, ok, ok]],
    [packing('table', 'in', '1.65', '1', '0', '0.8', '0.4'), '', [ok, ok, ok, ok, ok]],
    // at no offset they meet past sqrt 3 times the work's diameter
    [packing('packing', 'in', '1.732', '1', '0'), 'Required Packing Size = 0.0000 in', [ok, ok, ok]],
    [packing('packing', 'in', '1.7321', '1', '0'), jaws, [cannot, ok, ok]],
    // a size below zero says what is wrong: no limit, no closing, no mark of them
    [packing('packing', 'in', '3', '1', '-0.1'), 'Required Packing Size = -0.1500 in\nRequired eccentric offset is never below zero.',
     [ok, ok, below]],
    [packing('packing', 'in', '0.125', '-1', '0.6'), `${falls}\nDiameter of workpiece is never below zero.`,
     [ok, below, ok]],
    // no number that shows as zero has a sign
    [packing('packing', 'in', '0.125', '1.5625', '-0'), 'Required Packing Size = 0.0000 in', [ok, ok, ok]],
    [packing('packing', 'mm', '3.175', '39.6875', '-0'), 'Required Packing Size = 0.000 mm', [ok, ok, ok]],
    [packing('packing', 'in', '0.125', '1.5625', '-0.00001'),
     'Required Packing Size = 0.0000 in\nRequired eccentric offset is never below zero.', [ok, ok, below]],
    // no eccentric: the line alone, the offset (or the tube) marked
    [tube('tube', 'in', '2', '1.5'), none, [ok, cannot]],
    [tube('tube', 'in', '1', '0.5'), none, [ok, cannot]],
    [tube('tube', 'mm', '50.8', '38.1'), none, [ok, cannot]],
    [tube('offset', 'in', '1', '3'), none, [ok, cannot]],
    [tube('tube', 'in', '1', '0.4999'), 'Diameter of required tube = 2.6454 in', [ok, ok]],
    [tube('tube', 'in', '-1', '0.1'), 'Diameter of required tube = 0.7211 in\nDiameter of parent stock is never below zero.',
     [below, ok]],
  ];
  for (const [c, lines, states] of marked) {
    assert.equal(compute(core, c), 'lines', describe(c));
    assert.equal(said.lines(), lines && lines + '\n', describe(c));
    assert.deepEqual(c.fields.map((_, i) => said.state(i)), states, describe(c));
    const messages = states.map((state) => (state === cannot ? lines : state === below ? 'Never below zero.' : ''));
    assert.deepEqual(c.fields.map((_, i) => said.message(i)), messages, describe(c));
  }
  // and each is the console's answer where the console says the same
  for (const [c, lines] of marked) if (c.question !== 'table') assert.deepEqual(pageAnswer(c), { lines }, describe(c));
  compute(core, { calc: 'tube', question: 'tube', units: 'in', fields: ['2', '1.5'] });
  assert.equal(last.drawing.kind, 'tube');
  assert.match(last.description, /^The parent stock and the offset from its centre\. No eccentric is drawn: an offset of the stock's radius or more leaves none inside it\. Stock \u00d8 2\.0000 in, offset 1\.5000 in\.$/);
  // the stock and the offset drawn, the eccentric not, and why, by the offset's end
  const d = drawing({ calc: 'tube', question: 'tube', units: 'in', fields: ['2', '1.5'] });
  assert.equal(d.eccentric_radius, null);
  assert.ok(d.find('stock', 'stock'));
  assert.ok(!d.find('eccentric', 'eccentric'));
  assert.deepEqual([d.labels.diameter, d.labels.offset, d.labels.eccentric_diameter, d.labels.no_eccentric],
                   ['\u00d8 2.0000 in', '1.5000 in', undefined, 'no eccentric: offset \u2265 stock radius']);
  // a size below zero: the lines refuse it, and nothing is drawn
  for (const c of [{ calc: 'tube', question: 'tube', units: 'in', fields: ['-1', '0.1'] },
                   { calc: 'packing', question: 'correct', units: 'in', fields: ['0.125', '1', '0.1', '-0.4', '-0.3'] },
                   { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '-0.1', '0.3', '0.1'] }]) {
    const refused = drawing(c);
    assert.equal(refused.kind, 'none', describe(c));
    assert.equal(refused.sketch.shapes.length, 0, describe(c));
    assert.equal(refused.description, 'No drawing: a length below zero is no set-up to draw', describe(c));
  }
  // a table refused after one shown keeps no row and no header of it
  compute(core, { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0.1', '0.3', '0.1'] });
  assert.equal(said.cell(-1, 0), 'Offset (in)');
  compute(core, { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '-0.1', '0.3', '0.1'] });
  assert.equal(said.rows(), 0);
  assert.deepEqual([0, 1, 2].map((column) => said.cell(-1, column)), ['', '', '']);
});

test('a table says in words what it is for, and how many rows it has', () => {
  const tables = [
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0.05', '0.4', '0.05'] },
     'Packing under one jaw for 0.125 in jaws and 1 in work, offsets 0.05 to 0.4 in', '8 rows'],
    [{ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1.5625', '0.1', '0.2', '1e10'] },
     'Packing under one jaw for 0.125 in jaws and 1.5625 in work, offsets 0.1 to 0.2 in', '1 row'],
    [{ calc: 'tube', question: 'table', units: 'mm', fields: ['25.4', '1', '12', '1'] },
     'Tube for 25.4 mm parent stock, offsets 1 to 12 mm', '12 rows'],
  ];
  for (const [c, title, rows] of tables) {
    coreAnswer(core, c);
    assert.equal(last.caption, title);
    assert.equal(last.summary, `${title}: ${rows}.`);
  }
  // each language's form for one row and for more, after its caption
  const counted = {
    de: [': 1 Zeile.', ': 8 Zeilen.'],
    fr: ['\u00a0: 1 ligne.', '\u00a0: 8 lignes.'],
    es: [': 1 fila.', ': 8 filas.'],
    zh_CN: ['\uff1a1 \u884c\u3002', '\uff1a8 \u884c\u3002'],
    ja: ['\uff1a1 \u884c\u3002', '\uff1a8 \u884c\u3002'],
  };
  for (const [language, [one, eight]] of Object.entries(counted)) {
    assert.ok(core.setLanguage(language), language);
    for (const [c, , , want] of [[...tables[1], one], [...tables[0], eight]]) {
      coreAnswer(core, c);
      assert.equal(last.summary, last.caption + want, language);
    }
  }
  assert.ok(core.setLanguage('en'));
});

// A catalog as msgmerge writes one, with the Plural-Forms header given
// and a plural message of the core's sources.
function catalogWith(pluralForms, forms) {
  return ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', pluralForms, '',
    '#: web/answering.cpp', '#, c-format', 'msgid "%s: %d row."', 'msgid_plural "%s: %d rows."',
    ...forms.map((form, i) => `msgstr[${i}] "${form}"`), ''].join('\n');
}

test('the page reads each plural rule of the catalogs as a rule it knows, and refuses any other', () => {
  const sources = ['web/answering.cpp'];
  const read = (header, forms) => readCatalog('xx.po', catalogWith(header, forms), sources);
  // each form under the English text the core asks for it by
  const known = [
    ['"Plural-Forms: nplurals=2; plural=(n != 1);\\n"', ['%s: %d Zeile.', '%s: %d Zeilen.'], 'not_one'],
    ['"Plural-Forms: nplurals=2; plural=n != 1;\\n"', ['%s: %d Zeile.', '%s: %d Zeilen.'], 'not_one'],
    ['"Plural-Forms: nplurals=2; plural=(n > 1);\\n"', ['%s : %d ligne.', '%s : %d lignes.'], 'above_one'],
    ['"Plural-Forms: nplurals=1; plural=0;\\n"', ['%s：%d 行。'], 'one_form'],
  ];
  for (const [header, forms, rule] of known) {
    const catalog = read(header, forms);
    assert.equal(catalog.plural, rule, header);
    assert.deepEqual([...catalog.messages], [['%s: %d row.', forms[0]], ['%s: %d rows.', forms[1]]].slice(0, forms.length),
      header);
  }
  // a rule whose forms the core could not choose, or none, stops the build:
  // no expression of a catalog is ever run
  for (const header of [
    '"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\\n"',
    '"Plural-Forms: nplurals=1; plural=(n != 1);\\n"',
    '"Plural-Forms: nplurals=2; plural=(n != 1) + globalThis.process.exit(3);\\n"',
    '"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"',
    '',
  ]) {
    assert.throws(() => read(header, ['a', 'b']), /Plural-Forms|plural rule/, header);
  }
});

test('a keystroke on a table gives the console\'s rows, read whole, a block at a time or a cell at a time', () => {
  // each set-up follows the last, as keystrokes do: the same offsets with
  // another jaw or stock, a row that falls through, jaws that cannot close
  // between two, other offsets, a single answer between two tables, and a
  // size below zero refused between two; one table is not read at all
  // before the next, as when keystrokes come faster than rows out of view
  // are set
  const packing = (jaws, work, first = '0.3', last = '0.3999') =>
    ({ calc: 'packing', question: 'table', units: 'in', fields: [jaws, work, first, last, '0.0001'] });
  const steps = [
    packing('0.125', '1.5625'), packing('0.25', '1.5625'), packing('0.25', '0.8'), packing('3', '1'), packing('0.25', '1.5625'),
    { calc: 'packing', question: 'packing', units: 'in', fields: ['0.25', '1.5625', '0.1'] },
    packing('0.5', '1.5625'), { ...packing('0.75', '1.5625'), unread: true }, packing('0.75', '1.5625', '0.31'),
    packing('-0.75', '1.5625', '0.31'), packing('0.75', '1.5625', '0.31'),
    { calc: 'tube', question: 'table', units: 'mm', fields: ['25.4', '0.01', '10', '0.01'] },
    { calc: 'tube', question: 'table', units: 'mm', fields: ['51', '0.01', '10', '0.01'] },
  ];
  const reads = [
    () => [0, 1, 2].map((column) => said.column(column).split('\n').slice(0, -1)),
    () => [0, 1, 2].map((column) => {
      const cells = [];
      for (let first = 0; first < said.rows(); first += 24) cells.push(...said.column(column, first, 24).split('\n').slice(0, -1));
      return cells;
    }),
    () => [0, 1, 2].map((column) => Array.from({ length: said.rows() }, (_, r) => said.rows() - 1 - r)
      .map((r) => said.cell(r, column)).reverse()),
  ];
  steps.forEach((c, i) => {
    compute(core, c);
    if (c.unread) return;
    const want = consoleAnswer(c);
    if (!want.rows) {
      assert.equal(said.rows(), 0, describe(c));
      return;
    }
    const [offsets, middles, readings] = reads[i % reads.length]();
    const rows = offsets.map((offset, r) => [offset, middles[r], readings[r]].filter((cell) => cell !== ''));
    const header = [0, 1, 2].map((column) => said.cell(-1, column)).filter((cell) => cell !== '');
    assert.deepEqual([header, ...rows], want.rows, `${describe(c)}, read the ${['whole', 'block', 'cell'][i % reads.length]} way`);
  });
  // the same table in another language is composed again whole, as one
  // that follows other offsets is
  const whole = () => [-1, ...Array.from({ length: said.rows() }, (_, r) => r)].map((r) => [0, 1, 2].map((column) => said.cell(r, column)));
  try {
    const c = packing('0.75', '1.5625', '0.31');
    for (const language of ['de', 'en']) {
      assert.ok(core.setLanguage(language));
      compute(core, c);
      const spoken = whole();
      compute(core, packing('0.75', '1.5625', '0.32'));
      compute(core, c);
      assert.deepEqual(spoken, whole(), `${language}: ${describe(c)}`);
    }
    assert.equal(said.cell(-1, 0), 'Offset (in)');
  } finally {
    core.setLanguage('en');
  }
  // rows past the table are left out
  assert.equal(said.column(1, said.rows() - 1, 24).split('\n').length, 2);
  assert.equal(said.column(1, said.rows(), 24), '');
});

test('every question shows the console default in each unit', () => {
  let compared = 0;
  for (const calc of Object.keys(questions)) {
    const calculator = core.names.calculators[questions[calc].program];
    for (const question of Object.keys(questions[calc]).filter((key) => key !== 'program')) {
      for (const units of ['in', 'mm']) {
        const c = { calc, question, units, fields: [] };
        const form = formOf(core, c);
        const shown = [];
        for (let i = 0; i < core.questions(calculator, form); ++i) shown.push(core.dflt(calculator, form, i, units === 'mm' ? 1 : 0));
        assert.deepEqual(shown, consoleDefaults(c), `${calc} ${question} ${units}`);
        ++compared;
      }
    }
  }
  assert.equal(compared, 20);
});

test('the page\'s list offers every form of each program once, each question in a group', () => {
  for (const c of core.list.calculators) {
    const calculator = core.names.calculators[c.program];
    const forms = c.questions.map((q) => q.form).sort();
    const asked = [...Array(core.forms(calculator)).keys()];
    assert.deepEqual(forms, asked, c.key);
    assert.ok(asked.length >= 3, c.key);
    for (const q of c.questions) {
      for (let i = 0; i < core.questions(calculator, q.form); ++i) {
        assert.notEqual(c.groups[core.questionQuantity(calculator, q.form, i)], '', `${c.key} ${q.key} ${i}`);
      }
    }
  }
  assert.deepEqual(core.list.keys.map(([key]) => key), ['/', ' ', 'mm', 'in']);
  // a link keeps a field by its quantity's name: within a calculator each
  // question, in whichever form it is asked, has one quantity, its own
  const quantities = Object.keys(core.names.quantities);
  for (const c of core.list.calculators) {
    const calculator = core.names.calculators[c.program], of = new Map();
    for (let form = 0; form < core.forms(calculator); ++form) {
      for (let i = 0; i < core.questions(calculator, form); ++i) {
        const text = core.question(calculator, form, i), name = quantities[core.questionQuantity(calculator, form, i)];
        assert.equal(of.get(text) ?? name, name, `${c.key}: ${text}`);
        of.set(text, name);
      }
    }
    assert.equal(new Set(of.values()).size, of.size, `${c.key}: ${[...of]}`);
    assert.ok([...of.values()].every((name) => /^[a-z][a-z0-9_]*$/.test(name) && !['calc', 'question', 'units', 'lang'].includes(name)));
  }
});

test('how to measure is the programs\' own text: every dial paragraph --help prints, and only those', () => {
  for (const program of Object.keys(core.names.calculators)) {
    const calculator = core.names.calculators[program];
    const help = consoleHelp(program);
    // each paragraph after a "How to measure, for --OPTION...:" line
    const told = [...help.matchAll(/^How to measure, for [^\n]*:\n((?:.+\n)+)/gm)].map((m) => m[1]);
    const dials = new Set();
    for (let form = 0; form < core.forms(calculator); ++form) {
      const dial = core.dial(calculator, form);
      if (dial) dials.add(dial);
    }
    assert.ok(told.length > 0, program);
    assert.deepEqual([...dials].sort(), told.sort(), program);
  }
  // the questions that read a dial, and only those
  const jawpack = core.names.calculators.jawpack;
  const asked = core.list.calculators.find((c) => c.program === 'jawpack').questions
    .filter((q) => core.dial(jawpack, q.form)).map((q) => q.mode);
  assert.deepEqual(asked, ['reverse', 'table', 'correct', 'true_up', 'angle']);
});

test('fields read as the console reads answers, whole, with a unit allowed', () => {
  const { ok, empty, not_a_number: no, beyond_range: beyond, too_long: long } = core.names.states;
  const reads = [
    ['0.125', ok], ['1 9/16', ok], ['3,175', ok], [' 2.5 ', ok], ['-.5', ok], ['1e-3', ok], ['2.5 in', ok],
    ['25 mm', ok], ['1/8"', ok], ['1 9/16 IN', ok], ['3\t', ok],
    ['', empty], ['   ', empty], ['abc', no], ['2.5 in thick', no], ['3 mmm', no], ['1,234.5', no], ['1.234,5', no],
    ['1,234,567', no], ['0x10', no], ['nan', no], ['inf', no], ['1+9/16', no],
    // a control character anywhere, a NUL included, is no length
    ['0.5\n', no], ['0.5\v', no], ['0.5\u0000abc', no], ['\u00000.5', no], ['0.5\u007f', no],
    // before the number too, where the console's reader takes it as a blank
    ['\n0.5', no], [' \r0.5', no], ['\t\f1 9/16', no],
    ['1e999', beyond], ['1' + '0'.repeat(400) + '/3', beyond],
    // longer than the core holds: never cut, and never a trap
    ['1'.repeat(4095), beyond], ['1'.repeat(4096), long], ['0.5' + ' '.repeat(1_600_000), long],
    ['é'.repeat(2048), long],
  ];
  for (const [text, state] of reads) assert.equal(core.read(text, 0), state, JSON.stringify(text.slice(0, 40)));
});

test('a list of shims reads as a list, and each of its lengths keeps its units across a switch', () => {
  const { ok, empty, not_a_list: no, beyond_range: beyond, too_long: long } = core.names.states;
  const reads = [
    ['0.125', ok], ['3/8 in; 1/4"; 25 thou; 0.5 mm', ok], [';1/4  1/8;;', ok], ['1 9/16', ok], ['1-9/16 0,5', ok],
    ['', empty], [' ', empty], [';', no], ['key steel', no], ['0.1-0.2', no], ['0.1 abc', no], ['0.5\n0.2', no],
    ['0.1 1e999', beyond], ['1 '.repeat(2048), long],
  ];
  for (const [text, state] of reads) assert.equal(core.readList(text, 0), state, JSON.stringify(text.slice(0, 40)));
  // a length alone is no list for the length reader
  assert.equal(core.read('0.1 0.2', 0), core.names.states.not_a_number);
  // typed in one unit, each length given the unit it lacks, to read in the
  // other; an angle is read as typed, in degrees, in either
  const typedIn = (c, units) => c.fields.map((text) => ({ text, units }));
  const list = { calc: 'packing', question: 'shims', units: 'mm', fields: ['1/8', '1 9/16', '9/32', '1/2; 0.025 mm 1-9/16'] };
  const withUnits = { ...list, fields: ['1/8 in', '1 9/16 in', '9/32 in', '1/2 in; 0.025 mm 1-9/16 in'] };
  assert.equal(compute(core, list, typedIn(list, 'in')), 'lines');
  assert.deepEqual({ lines: said.lines().replace(/\n$/, '') }, consoleAnswer(withUnits));
  const angle = typedAngleCase(['30'], 'mm');
  assert.equal(compute(core, angle, typedIn(angle, 'mm').map((f, i) => (i === 3 ? { ...f, units: 'in' } : f))), 'lines');
  assert.deepEqual({ lines: said.lines().replace(/\n$/, '') }, consoleAnswer(angle));
  assert.equal(core.convert('10 0.2', 1), '10 mm 0.2 mm');
  assert.equal(core.convert('10', 1), '0.393701');
});

test('a text reads the same on the console and in the core', () => {
  const same = [
    { calc: 'packing', question: 'packing', units: 'mm', fields: ['3,175', '39,6875', '7,14375'] },
    { calc: 'packing', question: 'packing', units: 'in', fields: ['3.175 mm', '1 9/16 in', '9/32"'] },
    { calc: 'packing', question: 'packing', units: 'mm', fields: ['1/8 in', '1.5625 inches', '7.14375 mm'] },
    { calc: 'tube', question: 'tube', units: 'mm', fields: ['1 in', '2,54'] },
    // a list of shims, with units, semicolons, repeats and a hyphened mixed number
    { calc: 'packing', question: 'shims', units: 'in', fields: ['1/8', '1 9/16', '9/32', '3/8 in; 1/4"; 25 thou; 0.5 mm'] },
    { calc: 'packing', question: 'shims', units: 'in', fields: ['0.5', '1', '0.1', '0.1;0.05 0.05  1-9/16'] },
    { calc: 'packing', question: 'shims', units: 'mm', fields: ['3,175', '39,6875', '7,14375', '10 0,2; 0.15 1/8 in'] },
    { calc: 'packing', question: 'shims', units: 'in', fields: ['0.125', '1.5625', '0.5', '1/2 1/4'] },
  ];
  for (const c of same) assert.deepEqual(coreAnswer(core, c), consoleAnswer(c), describe(c));
});
test('an answer is a length on the page exactly when it is one on the console, and then answers alike', () => {
  const { ok, not_a_number: no } = core.names.states;
  for (const entry of typed) {
    const [text, units, reads] = entry;
    const c = typedCase(entry);
    const what = `${JSON.stringify(text)} in ${units}`;
    const said = consoleAnswer(c).lines.includes('Width of chuck jaws was not read as a length');
    assert.equal(!said, reads, `the console, ${what}`);
    assert.equal(core.read(text, units === 'mm' ? 1 : 0), reads ? ok : no, `the page, ${what}`);
    if (reads) assert.deepEqual(coreAnswer(core, c), consoleAnswer(c), what);
  }
});

test('an angle reads on the page exactly when it does on the console, in either units alike, and then answers alike', () => {
  const { ok, not_an_angle: no } = core.names.states;
  const angle = core.names.quantities.angle;
  const packing = core.names.calculators.jawpack;
  const form = core.list.calculators.find((c) => c.key === 'packing').questions.find((q) => q.key === 'angle').form;
  assert.equal(core.questionQuantity(packing, form, 3), angle);
  for (const millimetres of [0, 1]) {
    assert.equal(core.questionUnit(packing, form, 3, millimetres), 'deg');
    assert.equal(core.questionUnit(packing, form, 2, millimetres), millimetres ? 'mm' : 'in');
  }
  for (const entry of typedAngles) {
    const [text, reads] = entry;
    for (const units of ['in', 'mm']) {
      const c = typedAngleCase(entry, units);
      const what = `${JSON.stringify(text)} in ${units}`;
      const refused = consoleAnswer(c).lines.includes('Angle of the offset from jaw 1 was not read as an angle');
      assert.equal(!refused, reads, `the console, ${what}`);
      assert.equal(core.read(text, units === 'mm' ? 1 : 0, true), reads ? ok : no, `the page, ${what}`);
      if (reads) {
        assert.deepEqual(coreAnswer(core, c), consoleAnswer(c), what);
      } else {
        // marked, with words of its own, and nothing answered
        assert.equal(compute(core, c), 'invalid_fields', what);
        assert.equal(said.state(3), no, what);
        assert.equal(said.message(3), 'Write the angle in degrees, such as 30 or 30\u00b0.', what);
        assert.equal(said.lines(), '', what);
      }
    }
  }
  // an empty angle is marked as one that does not read
  assert.equal(core.read('', 0, true), no);
});

test('a field that does not read gives no answer and says which', () => {
  for (const bad of ['', 'abc', '1e999']) {
    const c = { calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', bad, '0.28125'] };
    assert.equal(compute(core, c), 'invalid_fields', JSON.stringify(bad));
    assert.equal(said.state(0), core.names.states.ok);
    assert.notEqual(said.state(1), core.names.states.ok);
    assert.equal(said.lines(), '');
    assert.equal(last.drawing.kind, 'none');
  }
  // each field's text handed in one document: one with a NUL, one too long
  // to hold, one of characters of several bytes, none of them moves the
  // fields after it
  const { ok, not_a_number: no, too_long: long } = core.names.states;
  for (const [bad, state] of [['0.5\u0000abc', no], ['1'.repeat(4096), long], ['\u00e9\u4e00\u{1f600}', no], ['', core.names.states.empty]]) {
    const c = { calc: 'packing', question: 'packing', units: 'in', fields: [bad, '1.5625', '0.28125'] };
    compute(core, c);
    assert.deepEqual([0, 1, 2].map(said.state), [state, ok, ok], JSON.stringify(bad.slice(0, 20)));
  }
  // a field not typed takes its default, one typed in the other units its own unit
  const c = { calc: 'packing', question: 'packing', units: 'mm' };
  compute(core, c, [null, { text: '1 9/16', units: 'in' }, { text: '7.14375', units: 'mm' }]);
  assert.equal(said.lines(), 'Required Packing Size = 10.175 mm\n');
});

test('units convert as the console converts a length typed with its unit, in a sensible number of digits', () => {
  const conversions = [
    ['0.125', 0, '3.175'], ['1.5625', 0, '39.6875'], ['0.28125', 0, '7.14375'], ['0.4006', 0, '10.17524'],
    ['3.175', 1, '0.125'], ['7.14375', 1, '0.28125'], ['1 9/16', 0, '39.6875'], ['1', 1, '0.03937'],
    ['25.4 mm', 0, '25.4'], ['1 in', 1, '1'],
    ['abc', 0, 'abc'], ['', 1, ''],
    // a length the other units cannot hold shows as typed, with its unit
    ['1e308', 0, '1e308 in'], ['1e307', 0, '1e307 in'],
    // no length but zero shows as zero, and a zero has no minus sign
    ['0.00001', 1, '3.93701e-07'], ['-0.00000001', 0, '-2.54e-07'], ['-0', 1, '0'],
    // below a thousandth in six significant digits, not six decimals
    ['0.01', 1, '0.000393701'],
    // the console's own conversion of the text typed, with its unit
    ['22/103', 0, '5.425243'], ['1e-300', 1, '3.93701e-302'],
  ];
  for (const [text, fromMillimetres, want] of conversions) assert.equal(core.convert(text, fromMillimetres), want, text);
});

test('a unit switch answers from each fraction as typed: every a/b in up to b = 200, shown in millimetres', () => {
  // jaws 0.125 in and work 1.5625 in, the offset a/b in, answered in millimetres
  const c = { calc: 'packing', question: 'packing', units: 'mm' };
  // each typed in inches, and each as the digits in millimetres show it
  const answer = (offset) => {
    compute(core, c, ['0.125', '1.5625', offset].map((text) => ({ text, units: 'in' })));
    return said.lines();
  };
  const shown = (offset) => {
    compute(core, c, ['0.125', '1.5625', offset].map((text) => ({ text: core.convert(text, 0), units: 'mm' })));
    return said.lines();
  };
  const differ = [];
  for (let b = 2; b <= 200; ++b) {
    for (let a = 1; a < b; ++a) if (answer(`${a}/${b}`) !== shown(`${a}/${b}`)) differ.push(`${a}/${b}`);
  }
  // the digits shown would give another answer for some, and the console
  // given each with its unit agrees with the page
  assert.ok(differ.includes('22/103'), differ.join(' '));
  for (const offset of [...differ, '9/32', '1/3']) {
    const c = { calc: 'packing', question: 'packing', units: 'mm', fields: ['1/8 in', '1 9/16 in', `${offset} in`] };
    assert.equal(answer(offset), consoleAnswer(c).lines + '\n', offset);
  }
  assert.match(answer('22/103'), /= 7\.892 mm/);
});

// --- the drawing: the geometry the core measured for each set-up ---

function drawing(c) {
  const status = compute(core, c);
  assert.equal(status, 'lines', describe(c));
  const slots = { kind: last.drawing.kind, description: last.description, sketch: last.sketch };
  Object.assign(slots, last.drawing.set_up);
  // the texts by the part they label, and the shapes by style and part
  slots.labels = {};
  for (const [k, , part, words] of slots.sketch.shapes) if (k === 'text') slots.labels[part] = words;
  slots.find = (style, part, list = slots.sketch.shapes) => list.find((s) => s[1] === style && s[2] === part);
  return slots;
}

const close = (got, want, what) => assert.ok(Math.abs(got - want) <= 1e-12 * Math.max(1, Math.abs(want)),
  `${what}: ${got} is not ${want}`);
// The sketch's numbers are written with nine digits, a float's and more.
const near = (got, want, what) => assert.ok(Math.abs(got - want) <= 1e-8 * Math.max(1, Math.abs(want)),
  `${what}: ${got} is not ${want}`);

test('the drawing places the set-up the answer describes', () => {
  // the defaults: the packing under jaw 1, all three jaws closed alike
  let d = drawing({ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '0.28125'] });
  assert.equal(d.kind, 'chuck');
  close(d.work_radius, 0.78125, 'radius');
  close(d.work_offset, 0.28125, 'offset');
  close(d.packing_1, 0.40060220112303147, 'packing');
  for (const face of [d.face_1, d.face_2, d.face_3]) close(face, 0.78125 - 0.28125 + d.packing_1, 'face');
  assert.equal(d.packing_2, 0);
  assert.equal(d.trial, null);
  assert.equal(d.limit, null);
  assert.match(d.description, /packing under jaw 1/);
  // its dimensions in the answer's digits, and no detail where all is thick enough to see
  assert.deepEqual([d.labels.packing, d.labels.offset, d.labels.diameter, d.labels.jaw_width, d.labels.trial],
                   ['0.4006 in', '0.2812 in', 'Ø 1.5625 in', '0.1250 in', undefined]);
  assert.deepEqual([d.labels.jaw_1, d.labels.jaw_2, d.labels.jaw_3], ['1', '2', '3']);
  assert.deepEqual(d.sketch.detail, []);
  assert.match(d.description, /Packing 0\.4006 in, offset 0\.2812 in, work Ø 1\.5625 in, jaws 0\.1250 in wide\.$/);
  // the work below the axis, away from jaw 1 at the top: y runs down;
  // the view's units a power of two times the lengths'
  let k = d.sketch.scale;
  assert.equal(Math.log2(k) % 1, 0);
  assert.deepEqual(d.find('work', 'work').slice(4), [0, 0.28125 * k, 0.78125 * k]);
  // the view holds the work and the jaws
  const [left, top, width, height] = d.sketch.view.map((v) => v / k);
  assert.ok(left < -0.78125 && left + width > 0.78125);
  assert.ok(top < -(d.face_1 + 0.6 * 0.78125) && top + height > 0.28125 + 0.78125);
  // 0.5 mm of packing on 100 mm work: a detail of it, enlarged in a round step, centred on it
  d = drawing({ calc: 'packing', question: 'packing', units: 'mm', fields: ['10', '100', String(0.5 / 1.5)] });
  assert.equal(d.labels.packing, '0.500 mm');
  assert.equal(d.labels.detail, 'detail x 100');
  const [fx, fy, fw, fh] = d.sketch.frame;
  const packing = d.find('packing', 'jaw_1', d.sketch.detail).slice(4);
  k = d.sketch.scale;
  near(packing[1], fy + fh / 2 + 100 * 0.25 * k, 'the packing\'s face in the detail');
  near(packing[5], fy + fh / 2 - 100 * 0.25 * k, 'the jaw\'s face in the detail');
  near((packing[0] + packing[2]) / 2, fx + fw / 2, 'the packing centred across');
  assert.match(d.description, /The packing is shown enlarged 100 times in the detail\.$/);
  // past the limit: the jaws as they are at the limit, no packing, the work where it would be
  d = drawing({ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1', '0.6'] });
  close(d.work_offset, 0.6, 'offset');
  close(d.limit, (0.5 + 0.125) / Math.sqrt(3), 'limit');
  assert.match(d.description, /falls through/);
  assert.match(d.description, /the limit, 0\.3608 in\. Offset 0\.6000 in where the work would be/);
  assert.equal(d.labels.limit, 'limit 0.3608 in');
  assert.equal(d.labels.packing, undefined);
  assert.ok(!d.sketch.shapes.some((s) => s[1] === 'packing'));
  near(d.find('work falls', 'work')[5] / d.sketch.scale, 0.6, 'where the work would be');
  // the other two jaws: jaw 1 bare, the work at the offset wanted, away from jaw 1
  d = drawing({ calc: 'packing', question: 'correct', units: 'in', fields: ['0.5', '1', '0.05', '0.1', '0.3'] });
  close(d.work_offset, 0.05, 'offset');
  assert.equal(d.packing_1, 0);
  close(d.face_1, 0.5 - 0.05, 'jaw 1');
  close(d.packing_2, 0.05, 'packing 2');
  close(d.packing_3, 0.05, 'packing 3');
  close(d.face_2, 0.5 - 0.05 + 0.075 + 0.05, 'jaw 2');
  assert.match(d.description, /jaw 1 bare, the packing under jaws 2 and 3/);
  assert.match(d.description, /The chuck's error: jaw 1 stands 0\.1250 in proud of the other two\./);
  assert.equal(d.labels.error, 'jaw 1 proud 0.1250 in');
  assert.equal(d.sketch.shapes.filter((s) => s[2] === 'push' && s[1] === 'arrow').length, 2);
  // the corrected packing, the trial outlined: jaws 2 and 3 where the
  // formula puts them, jaw 1 out by the error the trial found
  d = drawing({ calc: 'packing', question: 'correct', units: 'in', fields: ['0.125', '1.5625', '0.28125', '0.4006', '0.540'] });
  close(d.trial, 0.4006, 'trial');
  close(d.face_2, 0.5 + 0.40060220112303147, 'jaw 2');
  close(d.face_1 - d.packing_1, 0.5, 'jaw 1 on the work');
  assert.equal(d.labels.trial, 'trial 0.4006 in');
  assert.equal(d.labels.error, 'jaw 1 back 0.0146 in');
  // the error in the same place for both outcomes: beside jaw 1, on its left
  for (const fields of [['0.125', '1.5625', '0.28125', '0.4006', '0.540'], ['0.125', '1.5625', '0.28125', '0.4006', '0.6'],
                        ['0.5', '1', '0.05', '0.1', '0.3']]) {
    d = drawing({ calc: 'packing', question: 'correct', units: 'in', fields });
    const line = d.find('dimension', 'error').slice(4).map((v) => v / d.sketch.scale);
    const w = Number(fields[0]);
    near(line[0], -w / 2, 'from jaw 1\'s edge');
    near(line[1], -d.face_1, 'at jaw 1\'s face');
    near(line[5], -d.face_2, 'to the others\'');
  }
  // a trial of nothing is outlined and named too
  d = drawing({ calc: 'packing', question: 'correct', units: 'in', fields: ['0.125', '1.5625', '0.28125', '0', '0.5625'] });
  assert.equal(d.labels.trial, 'trial 0.0000 in');
  assert.ok(d.find('trial', 'trial'));
  // the true-up: the thickest jaw drawn at a fifth of the work, a zero at none
  d = drawing({ calc: 'packing', question: 'centre', units: 'in', fields: ['0', '0.003', '0.0015'] });
  assert.equal(d.kind, 'centring');
  const drawn = (j) => {
    const p = d.find('packing', `jaw_${j}`);
    return p ? Math.hypot(p[4] - p[10], p[5] - p[11]) / d.sketch.scale : 0;
  };
  assert.deepEqual([drawn(1), drawn(2), drawn(3)].map((v) => Math.round(v * 1e6) / 1e6), [0, 0.2, 0.1]);
  assert.deepEqual(d.sketch.shapes.filter((s) => s[0] === 'text' && s[1] === 'label packing').map((s) => s[3]),
                   ['0.0000 in', '0.0030 in', '0.0015 in']);
  // a table shows its last held row, and says so in its own calculator's words
  d = drawing({ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0.05', '0.4', '0.05'] });
  close(d.work_offset, 0.35, 'last held');
  assert.match(d.description, /^The row at offset 0\.3500 in, the last the jaws hold\. The chuck/);
  d = drawing({ calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0.1', '0.2', '1e10'] });
  close(d.work_offset, 0.1, 'one row');
  // the tube: the stock and the largest eccentric of the offset inside it
  d = drawing({ calc: 'tube', question: 'tube', units: 'in', fields: ['1', '0.1'] });
  assert.equal(d.kind, 'tube');
  close(d.stock_radius, 0.5, 'stock');
  close(d.eccentric_radius, 0.4, 'eccentric');
  close(d.offset, 0.1, 'offset');
  assert.match(d.description, /largest eccentric of the offset/);
  assert.doesNotMatch(d.description, /The row at offset/);
  assert.deepEqual([d.labels.diameter, d.labels.eccentric_diameter, d.labels.offset], ['Ø 1.0000 in', 'eccentric Ø 0.8000 in', '0.1000 in']);
  d = drawing({ calc: 'tube', question: 'offset', units: 'in', fields: ['2', '2.7839'] });
  assert.ok(Math.abs(d.offset - 0.25) < 1e-4, `largest offset ${d.offset}`);
  close(d.eccentric_radius, 1 - d.offset, 'eccentric');
  d = drawing({ calc: 'tube', question: 'table', units: 'mm', fields: ['25', '1', '12', '1'] });
  assert.match(d.description, /^The row at offset 12\.000 mm, the last of the table\. The parent stock/);
  // a tube table whose last rows leave no eccentric shows the last that does
  d = drawing({ calc: 'tube', question: 'table', units: 'in', fields: ['1', '0', '0.75', '0.05'] });
  close(d.offset, 0.45, 'last with an eccentric');
  assert.match(d.description, /^The row at offset 0\.4500 in, the last that leaves an eccentric\. The parent stock/);
  // a thin offset of the tube: the detail centred between the two centres
  d = drawing({ calc: 'tube', question: 'tube', units: 'in', fields: ['1', '0.001'] });
  const [tx, ty, tw, th] = d.sketch.frame;
  const stock = d.find('axis', 'stock', d.sketch.detail).slice(4), eccentric = d.find('axis', 'eccentric', d.sketch.detail).slice(4);
  near((stock[0] + stock[2]) / 2 + (eccentric[0] + eccentric[2]) / 2, 2 * (tx + tw / 2), 'centred between the centres');
  near(stock[1], ty + th / 2, 'on the centres\' line');
});

test('a drawing draws and names only what the set-up has', () => {
  // no offset: no packing, and so no packing dimension
  let d = drawing({ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '0'] });
  assert.equal(d.labels.packing, undefined);
  assert.ok(!d.find('packing', 'jaw_1'));
  assert.match(d.description, /\. Packing none, offset 0\.0000 in, work/);
  // the offset a packing gives, held on that packing
  d = drawing({ calc: 'packing', question: 'offset', units: 'in', fields: ['0.125', '1.5625', '0.4006'] });
  assert.equal(d.labels.packing, '0.4006 in');
  assert.equal(d.labels.offset, '0.2812 in');
  // past the limit, the jaws closed as they are at it, not at the offset
  for (const question of ['packing', 'correct']) {
    const fields = question === 'packing' ? ['0.125', '1', '0.6'] : ['0.125', '1', '0.6', '0.4', '0.5'];
    d = drawing({ calc: 'packing', question, units: 'in', fields });
    const limit = (0.5 + 0.125) / Math.sqrt(3);
    close(d.limit, limit, 'limit');
    // on the edges at the limit: P = 1.5L - R + sqrt(R^2 - (s3 L - W)^2 / 4)
    const p = 1.5 * limit - 0.5 + Math.sqrt(0.25 - (Math.sqrt(3) * limit - 0.125) ** 2 / 4);
    for (const face of [d.face_1, d.face_2, d.face_3]) assert.ok(Math.abs(face - (0.5 - limit + p)) < 1e-12, `${question} face ${face}`);
    assert.match(d.description, /where the work would be/);
  }
});

test('lengths an SVG cannot hold are not drawn, and say so', () => {
  for (const [fields, why] of [[['0.125', '1e39', '0.28125'], /too large/], [['1e-35', '1e-35', '0'], /too small/],
                               [['0.125', '1e37', '0.28125'], /too large/]]) {
    const d = drawing({ calc: 'packing', question: 'packing', units: 'in', fields });
    assert.equal(d.kind, 'none', fields.join(' '));
    assert.match(d.description, why);
  }
  const d = drawing({ calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1e35', '0.28125'] });
  assert.equal(d.kind, 'chuck');
});

test('in each language of the catalogs the core answers as the console does in its locale', (t) => {
  const locales = { de: 'de_DE.UTF-8', fr: 'fr_FR.UTF-8', es: 'es_ES.UTF-8', zh_CN: 'zh_CN.UTF-8', ja: 'ja_JP.UTF-8' };
  const generated = execFileSync('locale', ['-a'], { encoding: 'utf8' }).split('\n');
  const missing = Object.values(locales).filter((l) => !generated.includes(l.replace('UTF-8', 'utf8')));
  if (missing.length > 0) {
    t.skip(`locales ${missing.join(', ')} are not generated: scripts/test.sh generates them as root`);
    return;
  }
  const saved = process.env.LC_ALL;
  try {
    for (const [language, locale] of Object.entries(locales)) {
      assert.ok(core.setLanguage(language), language);
      process.env.LC_ALL = locale;
      let compared = 0;
      for (const c of cases) {
        const want = pageAnswer(c);
        if (want.alert) continue;  // the page words its alerts its own way
        assert.deepEqual(coreAnswer(core, c), want, `${language}: ${describe(c)}`);
        ++compared;
      }
      assert.ok(compared > 20, language);
      // the questions' defaults in the language's decimal sign, as the console shows them
      for (const [calc, question] of [['packing', 'packing'], ['packing', 'table'], ['tube', 'tube']]) {
        for (const units of ['in', 'mm']) {
          const c = { calc, question, units, fields: [] };
          const calculator = calculatorOf(core, c), form = formOf(core, c);
          const shown = [];
          for (let i = 0; i < core.questions(calculator, form); ++i) shown.push(core.dflt(calculator, form, i, units === 'mm' ? 1 : 0));
          assert.deepEqual(shown, consoleDefaults(c), `${language}: ${calc} ${question} ${units}`);
        }
      }
    }
  } finally {
    process.env.LC_ALL = saved;
    assert.ok(core.setLanguage('en'));
  }
  assert.equal(core.setLanguage('xx'), false);
  assert.ok(core.setLanguage('en'));
});

test('in every language of the catalogs the page\'s words are its own, and a length reads as in English', () => {
  const packing = core.names.calculators.jawpack;
  // what each case's drawing shows, the start of its name
  const shows = () => cases.map((c) => (compute(core, c), last.description.split(/[.。]/)[0]));
  const english = { words: core.words, list: JSON.stringify(core.list), dial: core.dial(packing, 1), shows: shows() };
  assert.deepEqual(core.languages.map(([name]) => name), ['en', 'de', 'es', 'fr', 'ja', 'zh_CN']);
  const c = { calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '0.28125'] };
  const withComma = { ...c, fields: ['0,125', '1,5625', '0,28125'] };
  try {
    for (const [language, , tag] of core.languages.slice(1)) {
      assert.ok(core.setLanguage(language), language);
      const point = ['de', 'es', 'fr'].includes(language) ? ',' : '.';
      // every word there, nearly all in words of the language's own
      const keys = Object.keys(english.words);
      assert.deepEqual(Object.keys(core.words), keys, language);
      for (const key of keys) assert.notEqual(core.words[key], '', `${language}: ${key}`);
      const own = keys.filter((key) => core.words[key] !== english.words[key]);
      assert.ok(own.length >= keys.length - 1, `${language}: ${keys.filter((key) => !own.includes(key))}`);
      assert.notEqual(JSON.stringify(core.list), english.list, language);
      for (const calculator of core.list.calculators) assert.notEqual(calculator.name, '', language);
      assert.notEqual(core.dial(packing, 1), english.dial, language);
      assert.notEqual(core.questionWords(packing, 0, 0), core.question(packing, 0, 0), language);
      assert.equal(core.question(packing, 0, 0), 'Width of chuck jaws', `${language}: a link's key stays English`);
      assert.match(tag, /^[a-z]{2}(-[A-Z]{2})?$/);
      // numbers shown in the language's sign, never grouped; read back the same
      assert.equal(core.dflt(packing, 0, 0, 0), `0${point}125`, language);
      assert.equal(core.convert('100', 0), `2540`, language);
      assert.equal(core.convert('1.5', 0), `38${point}1`, language);
      assert.equal(core.read(`38${point}1`, 1), core.names.states.ok, language);
      assert.deepEqual(coreAnswer(core, withComma), coreAnswer(core, c), language);
      assert.match(coreAnswer(core, c).lines, new RegExp(`= 0\\${point}4006 in$`), language);
      // a field's message and the drawing's name in it too
      compute(core, { ...c, fields: ['abc', ...c.fields.slice(1)] });
      assert.notEqual(said.message(0), 'Not a length: write a number such as 0.125, 3,175, 1 9/16 or 25 mm.', language);
      compute(core, c);
      assert.ok(!last.description.startsWith('The chuck'), `${language}: ${last.description}`);
      shows().forEach((start, i) => assert.notEqual(start, english.shows[i], `${language}: ${describe(cases[i])}`));
    }
  } finally {
    assert.ok(core.setLanguage('en'));
  }
  assert.deepEqual(core.words, english.words);
  assert.equal(core.dflt(packing, 0, 0, 0), '0.125');
});

test('a table draws the row chosen, and the last row with a size when none is, or one past the table', () => {
  const table = { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1.5625', '0.1', '0.7', '0.1'] };
  const fields = table.fields.map((text) => ({ text, units: 'in' }));
  // a choice lasts the one answer it is handed to: the last case chooses none
  for (const [row, words, offset] of [
    [-1, 'The row at offset 0.5000 in, the last the jaws hold. ', 0.5],
    [0, 'The row at offset 0.1000 in, chosen. ', 0.1],
    [6, 'The row at offset 0.7000 in, chosen. ', 0.7],
    [7, 'The row at offset 0.5000 in, the last the jaws hold. ', 0.5],
    [6, 'The row at offset 0.7000 in, chosen. ', 0.7],
    [-1, 'The row at offset 0.5000 in, the last the jaws hold. ', 0.5],
  ]) {
    const answer = core.answer(calculatorOf(core, table), formOf(core, table), 0, fields, row);
    assert.equal(answer.row_words, words, `row ${row}`);
    assert.ok(Math.abs(answer.drawing.set_up.work_offset - offset) < 1e-12, `row ${row}: work at ${answer.drawing.set_up.work_offset}`);
  }
});

// The page's own words are the core's alone: page.html holds none, and the
// built page shows the core's English in each element that names one, so
// that it reads before its script starts, or when it cannot.
test('the built page holds the core\'s English words where page.html names them, and page.html none', async () => {
  const { default: fs } = await import('node:fs');
  const { default: path } = await import('node:path');
  const { fileURLToPath } = await import('node:url');
  const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
  const built = process.env.WEB_BUILD_DIR || path.join(top, 'build-web');
  const named = /<(\w+)\b[^>]*\bdata-word="(\w+)"[^>]*>([^<]*)<\/\1>/g;
  const labelled = /\baria-label="([^"]*)" data-label-word="(\w+)"/g;
  const source = fs.readFileSync(path.join(top, 'web/page.html'), 'utf8');
  const own = [...source.matchAll(named)].filter(([, , , text]) => text !== '').map(([, , key]) => key);
  assert.deepEqual(own, [], 'page.html holds words of its own');
  assert.doesNotMatch(source, /aria-label="[^"]*" data-label-word/);
  assert.ok(core.setLanguage('en'));
  const page = fs.readFileSync(path.join(built, 'eccentric-calculators.html'), 'utf8');
  const unescaped = (text) => text.replace(/&#(\d+);/g, (_, n) => String.fromCharCode(Number(n)));
  const shown = [...page.matchAll(named)].map(([, , key, text]) => [key, unescaped(text)]);
  assert.equal(shown.length, source.split('data-word=').length - 1);
  for (const [key, text] of shown) assert.equal(text, core.words[key], key);
  const names = [...page.matchAll(labelled)].map(([, text, key]) => [key, unescaped(text)]);
  assert.equal(names.length, source.split('data-label-word=').length - 1);
  for (const [key, text] of names) assert.equal(text, core.words[key], key);
  assert.deepEqual(shown.map(([key]) => key).slice(0, 2), ['title', 'title']);
});

test('the page\'s core holds the entry points the page binds and no other; the tests\' adds only their own', () => {
  const entries = (glue) => [...new Set(glue.match(/\b_ec_[a-z_]+/g).map((name) => name.slice(1)))].sort();
  const bound = [...new Set(source('bindings.js').match(/'ec_[a-z_]+'/g).map((name) => name.slice(1, -1)))].sort();
  assert.deepEqual(entries(built('core.js')), bound);
  assert.deepEqual(entries(built('core-test.js')), [...bound, 'ec_read', 'ec_read_list'].sort());
});
