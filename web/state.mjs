// The page's state: the calculator, question, units and language shown,
// and every field typed, each with the units it was typed in. A state is
// never changed in place: each change makes a new one, which the page
// shows and the link follows. Nothing here touches the page or the core,
// so that the Node tests import it; the build puts it inside the page's
// script (see assemble.mjs).
import { fieldKey } from './link.mjs';

// A field's text in state s: what was typed for question text, or dflt()
// where nothing was. One typed in the other units than the state's is
// given as inOther(text, units it was typed in) gives it, unless
// fits(text) says it is too long to read: that one is given as typed, to
// be marked.
export function entryText(s, text, dflt, fits, inOther) {
  const entry = s.fields.get(fieldKey(s.calc, text));
  if (!entry) return dflt();
  return entry.units === s.units || !fits(entry.text) ? entry.text : inOther(entry.text, entry.units);
}

// State s with question text's field typed as value, in the state's units.
export function typed(s, text, value) {
  const fields = new Map(s.fields);
  fields.set(fieldKey(s.calc, text), { text: value, units: s.units });
  return { ...s, fields };
}

// State s after a choice of name ('calc', 'question', 'units' or 'lang')
// as value, of calculators by key; null for a choice that changes nothing
// or names no calculator. Another calculator opens on its question of the
// same kind as the one shown, else on its first; a field typed keeps its
// text and its units whatever is chosen.
export function chosen(s, name, value, calculators) {
  if (name === 'calc' && value !== s.calc && calculators.has(value)) {
    const mode = calculators.get(s.calc).questions.find((q) => q.key === s.question).mode;
    const questions = calculators.get(value).questions;
    const same = questions.find((q) => q.mode === mode) || questions[0];
    return { ...s, calc: value, question: same.key };
  }
  if (name === 'question') return { ...s, question: value };
  if (name === 'units' && value !== s.units) return { ...s, units: value === 'mm' ? 'mm' : 'in' };
  if (name === 'lang' && value !== s.lang) return { ...s, lang: value };
  return null;
}
