// The answer's display: its lines, each with its value and unit kept
// together, and each field marked with its problem or not. lineParts and
// answerSize are the page's logic, which the Node tests import; the build
// puts all of it inside the page's script (see assemble.mjs).
import { $, setAttributes, setText, setWords } from './dom.mjs';
import { unbroken } from './words.mjs';

// The most characters a value prints in at full size, about what half an
// A4 or Letter sheet holds at 22 pt.
const LONG_VALUE = 16;

// The answer's lines as the core gives them, [words] or [words, value,
// unit], as shown: [words before the value, the value with its unit] or
// [words, null], each number kept with its unit.
export const lineParts = (lines) => lines.map(([words, value, unit]) =>
  value === undefined ? [unbroken(words), null] : [unbroken(words + ' = '), unit ? value + ' ' + unit : value]);

// How the parts are set: long, a number too long for its half of a
// printed card, printed smaller; lines, an answer of several lines, set
// smaller on a phone; many, a long answer, as the stack of shims gives,
// smaller still, so that the answer and the fields fit one screen.
export function answerSize(parts) {
  const length = parts.reduce((sum, [words, value]) => sum + words.length + (value === null ? 0 : value.length) + 1, 0);
  return {
    long: parts.some(([, value]) => value !== null && value.length > LONG_VALUE),
    lines: parts.length > 2,
    many: parts.length > 3 && length > 160,
  };
}

// The answer shown in #result, and the fields' marks.
export function makeAnswer() {
  // each line shown: its words before the value, and the value's element
  let shownParts = [];
  return {
    // Each line a line of its own, so that a narrow screen breaks a line
    // before its value and never between the number and its unit. Lines
    // that say the same before their values as those shown keep their
    // elements, and only the values that changed are set.
    showLines(lines) {
      const result = $('result');
      const parts = lineParts(lines);
      const size = answerSize(parts);
      result.classList.toggle('long', size.long);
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
      result.replaceChildren(...nodes);
      result.classList.toggle('lines', size.lines);
      result.classList.toggle('many', size.many);
    },
    // Each field marked as the core found it: fields are [state, message].
    markFields(fields) {
      fields.forEach(([state, message], i) => {
        const input = $('field-' + i);
        const bad = state !== 'ok';
        setWords($('problem-' + i), bad ? message : '');
        if (bad) {
          setAttributes(input, { 'aria-invalid': 'true', 'aria-describedby': `unit-${i} problem-${i}` });
        } else {
          if (input.hasAttribute('aria-invalid')) input.removeAttribute('aria-invalid');
          setAttributes(input, { 'aria-describedby': 'unit-' + i });
        }
      });
    },
  };
}
