// The form: the calculators' and questions' choices, and a form's fields
// in groups by what they measure, each with its label, its unit, its
// problem and the keys a decimal keypad lacks. keyWords and fieldGroups
// are the page's logic, which the Node tests import; the build puts all of
// it inside the page's script (see assemble.mjs).
import { paragraph, unbroken } from './words.mjs';

// What a key of text types after before, the field's text up to the
// caret: a word ("in", "mm") a blank after the number it follows.
export const keyWords = (before, text) => (text.length > 1 && before !== '' && !before.endsWith(' ') ? ' ' + text : text);

// The questions in groups, by their group's name, each group once for a
// run of questions of one group: [name, [question, its index]...].
export function fieldGroups(questions) {
  const groups = [];
  questions.forEach((question, i) => {
    const last = groups.at(-1);
    if (last && last[0] === question.group) last[1].push([question, i]);
    else groups.push([question.group, [[question, i]]]);
  });
  return groups;
}

// A radio button named name for each of the choices, by key.
export function buildChoices(box, name, choices) {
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

// The keys under a field, which type into it as the keyboard would: keys
// as the core lists them, [text, name], in a group named label.
function keysFor(input, keys, label) {
  const box = document.createElement('div');
  box.className = 'keys';
  box.hidden = true;
  box.setAttribute('role', 'group');
  box.setAttribute('aria-label', label);
  for (const [text, name] of keys) {
    const key = document.createElement('button');
    key.type = 'button';
    key.textContent = text === ' ' ? '␣' : text;
    key.setAttribute('aria-label', name);
    // the field keeps its focus, and so the phone its keyboard
    key.addEventListener('pointerdown', (event) => event.preventDefault());
    key.addEventListener('click', () => {
      const words = keyWords(input.value.slice(0, input.selectionStart), text);
      input.setRangeText(words, input.selectionStart, input.selectionEnd, 'end');
      input.focus();
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    box.appendChild(key);
  }
  return box;
}

// The fields of form in box: form.questions each { text, group, words,
// value, unit }, the field i's input "field-i", its unit "unit-i" and its
// problem "problem-i", and form.measure, where the dial goes in the
// program's own words as its --help says, or ''. keys and words (the
// core's more_keys and measure) are the core's, in the language spoken.
export function buildFields(box, form, keys, words) {
  box.replaceChildren();
  for (const [name, questions] of fieldGroups(form.questions)) {
    const group = document.createElement('fieldset');
    group.className = 'group';
    const legend = document.createElement('legend');
    legend.textContent = name;
    group.appendChild(legend);
    box.appendChild(group);
    for (const [question, i] of questions) {
      const field = document.createElement('div');
      field.className = 'field';
      const label = document.createElement('label');
      label.htmlFor = 'field-' + i;
      label.textContent = question.words;
      const input = document.createElement('input');
      input.id = 'field-' + i;
      input.type = 'text';
      input.inputMode = 'decimal';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.dataset.question = question.text;
      input.value = question.value;
      const unit = document.createElement('span');
      unit.className = 'unit';
      unit.textContent = question.unit;
      unit.setAttribute('aria-hidden', 'true');
      input.setAttribute('aria-describedby', 'unit-' + i);
      unit.id = 'unit-' + i;
      const problem = document.createElement('p');
      problem.className = 'problem';
      problem.id = 'problem-' + i;
      field.append(label, input, unit, problem, keysFor(input, keys, words.more_keys));
      group.appendChild(field);
    }
  }
  if (form.measure) {
    const details = document.createElement('details');
    details.className = 'measure';
    const summary = document.createElement('summary');
    summary.textContent = words.measure;
    const text = document.createElement('p');
    text.textContent = unbroken(paragraph(form.measure));
    details.append(summary, text);
    box.appendChild(details);
  }
}
