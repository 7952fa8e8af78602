// The cases both test sets share: a calculator, a question, the units and
// the text of each field in order. What each must show comes from running
// the console program on the same answers (native.mjs).
import { loadCore } from './core.mjs';

export const cases = [
  // packing under one jaw
  { calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '0.28125'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['0.5', '1', '0.1'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1', '0.6'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['1/8', '1 9/16', '9/32'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '-0.1'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['0', '0', '0'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['30659.575278982866', '2.8523170470499405e-07', '17701.314040561305'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1e155', '0.28125'] },
  { calc: 'packing', question: 'packing', units: 'mm', fields: ['3.175', '39.6875', '7.14375'] },
  { calc: 'packing', question: 'packing', units: 'mm', fields: ['12.7', '25.4', '2.54'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['3.175 mm', '1 9/16 in', '9/32"'] },
  { calc: 'packing', question: 'packing', units: 'mm', fields: ['3,175', '1,5625 in', '7,14375'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['3', '20', '9 / 32'] },
  { calc: 'packing', question: 'packing', units: 'mm', fields: ['1 in', '1 9 / 16 in', '9/32"'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['3 thou', '2.5 cm', '0.1'] },
  { calc: 'packing', question: 'packing', units: 'mm', fields: ['3THOU', '2.5CM', '1 cm'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['12.7\u00a0mm', '25.4\u202fmm', '2.54\u3000mm\u00a0'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['-1', '1.5625', '0.1'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['-1', '-1', '-1'] },
  { calc: 'packing', question: 'packing', units: 'mm', fields: ['-1', '25', '1'] },
  // the limit after a fall-through, jaws too wide to close, and zeros with no sign
  { calc: 'packing', question: 'packing', units: 'mm', fields: ['3.175', '25.4', '15.24'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['3', '1', '0.1'] },
  { calc: 'packing', question: 'packing', units: 'mm', fields: ['76.2', '25.4', '2.54'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['3', '1', '-0.1'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '-0'] },
  { calc: 'packing', question: 'packing', units: 'mm', fields: ['3.175', '39.6875', '-0'] },
  { calc: 'packing', question: 'packing', units: 'in', fields: ['0.125', '1.5625', '-0.00001'] },
  { calc: 'packing', question: 'offset', units: 'in', fields: ['0.125', '1.5625', '0.7'] },
  { calc: 'packing', question: 'offset', units: 'in', fields: ['3', '1', '0.1'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['3', '1', '0.1', '0.15', '0.2'] },
  { calc: 'packing', question: 'table', units: 'in', fields: ['1.65', '1', '0', '1.2', '0.4'] },
  { calc: 'packing', question: 'table', units: 'in', fields: ['1.65', '1', '0', '0.8', '0.4'] },
  { calc: 'packing', question: 'offset', units: 'in', fields: ['0.125', '1.5625', '0.4006'] },
  { calc: 'packing', question: 'offset', units: 'in', fields: ['0.5', '1', '0.15'] },
  { calc: 'packing', question: 'offset', units: 'in', fields: ['0.125', '1', '1'] },
  { calc: 'packing', question: 'offset', units: 'in', fields: ['1.7e308', '1.7e308', '1.35e308'] },
  { calc: 'packing', question: 'offset', units: 'mm', fields: ['3.175', '39.6875', '10.175'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['0.125', '1.5625', '0.28125', '0.4006', '0.5625'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['0.125', '1.5625', '0.28125', '0.4006', '0.540'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['0.5', '1', '0.05', '0', '0.12'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['0.125', '1', '0.28125', '0.4006', '1.2'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['0.125', '1', '0.6', '0.4006', '0.5625'] },
  { calc: 'packing', question: 'correct', units: 'mm', fields: ['3.175', '39.6875', '7.14375', '10.175', '14.2875'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['0.5', '1', '0.05', '0.1', '0.3'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['0.5', '1', '0.05', '0.01', '0.11334'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['0.5', '1', '0.05', '0.1', '-0.3'] },
  { calc: 'packing', question: 'correct', units: 'in', fields: ['-0.125', '1', '-0.1', '-0.4', '-0.3'] },
  { calc: 'packing', question: 'offset', units: 'in', fields: ['-6.87e307', '4.65e307', '-3.35e306'] },
  { calc: 'packing', question: 'centre', units: 'in', fields: ['0', '0', '0'] },
  { calc: 'packing', question: 'centre', units: 'in', fields: ['0', '0.003', '0.0015'] },
  { calc: 'packing', question: 'centre', units: 'in', fields: ['-0.001', '-0.004', '-0.002'] },
  { calc: 'packing', question: 'centre', units: 'mm', fields: ['0', '0.076', '0.038'] },
  // the stack of shims: units and semicolons, a stack past the limit, the
  // default drawer in millimetres, and a piece below zero
  { calc: 'packing', question: 'shims', units: 'in', fields: ['0.125', '1.5625', '0.28125', '3/8 in; 1/4"; 25 thou; 0.5 mm'] },
  { calc: 'packing', question: 'shims', units: 'in', fields: ['0.125', '1.5625', '0.5', '1/2 1/4'] },
  { calc: 'packing', question: 'shims', units: 'mm', fields: ['3.175', '39.6875', '7.14375', '10 8 6 5 4 3 0.5 0.4 0.3 0.25 0.2 0.15 0.1 0.05'] },
  { calc: 'packing', question: 'shims', units: 'in', fields: ['0.125', '1.5625', '0.28125', '0.375 -0.025'] },
  { calc: 'packing', question: 'centre', units: 'in', fields: ['0', '0.003', '-0'] },
  { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1.5625', '0.03125', '0.5', '0.03125'] },
  { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '0.05', '0.4', '0.05'] },
  { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1.5625', '0', '0.25', '0'] },
  { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1.5625', '0', '0.1', '0.0001'] },
  { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1e155', '0.03125', '0.5', '0.03125'] },
  { calc: 'packing', question: 'table', units: 'mm', fields: ['3.175', '39.6875', '0.5', '12.5', '0.5'] },
  { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1.5625', '0.1', '0.2', '1e10'] },
  { calc: 'packing', question: 'table', units: 'in', fields: ['0.125', '1', '-0.9', '0.3', '0'] },
  // packings at an angle: degrees as the console reads them, the same in
  // either units; the faces' edges, half a turn on, past a turn and below
  // zero; the fall-through with that angle's limit, jaws that cannot
  // close, and a size below zero
  { calc: 'packing', question: 'angle', units: 'in', fields: ['0.125', '1.5625', '0.1', '30'] },
  { calc: 'packing', question: 'angle', units: 'in', fields: ['0.125', '1.5625', '0.28125', '0'] },
  { calc: 'packing', question: 'angle', units: 'in', fields: ['0.125', '1.5625', '0.2', '60\u00b0'] },
  { calc: 'packing', question: 'angle', units: 'in', fields: ['0.125', '1.5625', '0.28125', '200 deg'] },
  { calc: 'packing', question: 'angle', units: 'mm', fields: ['3.175', '39.6875', '2.54', '30'] },
  { calc: 'packing', question: 'angle', units: 'mm', fields: ['3.175', '39.6875', '7.14375', '-120'] },
  { calc: 'packing', question: 'angle', units: 'in', fields: ['1/8', '1 9/16', '0.1', '390'] },
  { calc: 'packing', question: 'angle', units: 'in', fields: ['0.125', '1.5625', '0.7', '30'] },
  { calc: 'packing', question: 'angle', units: 'mm', fields: ['3.175', '39.6875', '17.78', '90'] },
  { calc: 'packing', question: 'angle', units: 'in', fields: ['3', '1', '0.1', '30'] },
  { calc: 'packing', question: 'angle', units: 'in', fields: ['0.125', '1.5625', '-0.1', '30'] },
  { calc: 'packing', question: 'angle', units: 'in', fields: ['0.125', '1e155', '0.1', '1e300'] },
  // tube for an eccentric
  { calc: 'tube', question: 'tube', units: 'in', fields: ['1', '0.1'] },
  { calc: 'tube', question: 'tube', units: 'in', fields: ['2', '0.25'] },
  { calc: 'tube', question: 'tube', units: 'in', fields: ['1', '-0.1'] },
  { calc: 'tube', question: 'tube', units: 'in', fields: ['1e155', '0.1'] },
  { calc: 'tube', question: 'tube', units: 'mm', fields: ['50.8', '6.35'] },
  { calc: 'tube', question: 'tube', units: 'mm', fields: ['1 in', '2,54'] },
  { calc: 'tube', question: 'tube', units: 'in', fields: ['2', '1.5'] },
  { calc: 'tube', question: 'tube', units: 'in', fields: ['1', '0.5'] },
  { calc: 'tube', question: 'tube', units: 'in', fields: ['-1', '0.1'] },
  { calc: 'tube', question: 'tube', units: 'mm', fields: ['-25.4', '-1'] },
  { calc: 'tube', question: 'tube', units: 'mm', fields: ['50.8', '38.1'] },
  { calc: 'tube', question: 'offset', units: 'in', fields: ['1', '3'] },
  { calc: 'tube', question: 'offset', units: 'in', fields: ['1', '1.3115'] },
  { calc: 'tube', question: 'offset', units: 'in', fields: ['1', '0.5'] },
  { calc: 'tube', question: 'offset', units: 'in', fields: ['1e15', '1000000000760962.5'] },
  { calc: 'tube', question: 'offset', units: 'mm', fields: ['25.4', '33.312'] },
  { calc: 'tube', question: 'table', units: 'in', fields: ['1', '0.05', '0.5', '0.05'] },
  { calc: 'tube', question: 'table', units: 'in', fields: ['1', '-0.06', '0.06', '0.03'] },
  { calc: 'tube', question: 'table', units: 'in', fields: ['1', '0.5', '0.25', '0.05'] },
  { calc: 'tube', question: 'table', units: 'mm', fields: ['25.4', '1', '12', '1'] },
];

// Answers as a machinist, a phone or an input method types them, each a
// length or not, typed as the jaws' width with the other fields at their
// defaults: the page reads each as the console does (which takes the
// default for one that is not, and says so).
export const typed = [
  // [text, units, reads as a length]
  ['0.125', 'in', true], ['1/8 in.', 'in', true], ['1/8"', 'in', true], ['1/8\u201d', 'in', true],
  ['1/8\u2033', 'in', true], ['1\u20448', 'in', true], ['125 mils', 'in', true], ['125 MIL', 'in', true],
  ['0.125 inch;', 'in', true], ['(1/8").', 'in', false], ['\uff10.\uff11\uff12\uff15', 'in', true],
  ['\uff11\uff0f\uff18', 'in', true], ['\ufeff0.125', 'in', true], ['3.175 mm', 'in', true],
  ['3175 \u00b5m', 'in', true], ['3175 \u03bcm', 'in', true], ['3175 um', 'in', true],
  ['3,175', 'mm', true], ['3175 \u00b5m', 'mm', true], ['\uff13\uff0c\uff11\uff17\uff15', 'mm', true],
  ['1/8 in.', 'mm', true], ['1 \u201d', 'mm', true], ['\u00a03.175\u3000mm\u00a0', 'mm', true],
  ['o.28', 'in', false], ['0.5 ft', 'in', false], ['0.3 m', 'in', false], ["0.1'", 'in', false],
  ['1.5/2', 'in', false], ['1/2.5', 'in', false], ['0x10', 'in', false], ['1 inchs', 'in', false],
  ['3 ft', 'in', false], ['1 \u201d\u201d', 'in', false], ['0.125 in thick', 'in', false], ['1 9', 'in', false],
  ['75 \u00b5', 'mm', false], ['1 inchs', 'mm', false], ['0.125\ufeff', 'in', false], ['0.125 in. 2', 'in', false],
];

// Angles as they are typed, each read as one or not, as the angle of the
// packings at an angle with the other fields at their defaults: the page
// reads each as the console does, in either units alike.
export const typedAngles = [
  // [text, reads as an angle]
  ['30', true], ['30\u00b0', true], ['30 deg', true], ['30 degrees', true], [' 30.5 ', true], ['3,5', true],
  ['-30', true], ['1e3', true], ['1/2', true],
  ['abc', false], ['30 in', false], ['30 mm', false], ['30\u00b0\u00b0', false], ['30\u00ba', false],
];

// The case of a typed answer: the jaws' width of the packing for an offset.
export function typedCase([text, units]) {
  const defaults = units === 'mm' ? ['39.6875', '7.14375'] : ['1.5625', '0.28125'];
  return { calc: 'packing', question: 'packing', units, fields: [text, ...defaults] };
}

// The case of a typed angle, in the units given.
export function typedAngleCase([text], units) {
  const defaults = units === 'mm' ? ['3.175', '39.6875', '7.14375'] : ['0.125', '1.5625', '0.28125'];
  return { calc: 'packing', question: 'angle', units, fields: [...defaults, text] };
}

// The page's questions by calculator, from the core's list, each with the
// options of the console program that ask it.
const { list } = await loadCore();
export const questions = Object.fromEntries(list.calculators.map((c) => [c.key, {
  program: c.program,
  ...Object.fromEntries(c.questions.map((q) => [q.key, q.option ? ['--' + q.option] : []])),
}]));

export const names = {
  calc: { packing: 'Packing under one jaw', tube: 'Tube for an eccentric' },
  question: {
    packing: { packing: 'Packing for an offset', offset: 'Offset from a packing', correct: 'Correct a trial packing', centre: 'Bring work to centre', table: 'Table',
               angle: 'Packings for an offset at an angle', shims: 'Shims' },
    tube: { tube: 'Tube for an offset', offset: 'Largest offset for a tube', table: 'Table' },
  },
  units: { in: 'Inches', mm: 'Millimetres' },
};

export function describe(c) {
  return `${c.calc} ${c.question} ${c.units} [${c.fields.join(' | ')}]`;
}

// What the page's alert says for each message a console run stops with:
// the same, put for people.
export const pageAlerts = {
  'floating-point overflow': 'These lengths are too large to compute with: make the marked ones smaller.',
  'the step must be greater than zero': 'The step must be greater than zero.',
  'the last offset is below the first': 'The last offset is below the first.',
  'the table would have more than 1000 rows': 'Too small a step: the table would have more than 1000 rows.',
};
