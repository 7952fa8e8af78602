// The page's link: the keys under which its state keeps each field typed,
// the fragment it writes for a state, and the state it reads back from one.
// Nothing here touches the page or the core, so that the Node tests import
// it; the build puts it inside the page's script (see assemble.mjs).

// The fields typed are kept for each calculator, each with the units it
// was typed in: its questions' defaults are its own.
export function fieldKey(calc, text) {
  return calc + '|' + text;
}

// The calculator and the question of a field's key.
export function keyParts(key) {
  const bar = key.indexOf('|');
  return [key.slice(0, bar), key.slice(bar + 1)];
}

// A field's key in a link: the name of the quantity its question asks
// for, after its calculator's key for a calculator not shown, and the
// units it was typed in under that name and ".units". Links written
// before kept a field by its question's English text, as f.TEXT and
// u.TEXT, which are read still.
const FIELD_KEY = /^(?:([a-z]+)\.)?([a-z][a-z0-9_]*)$/;
const unitsKey = (prefix, name) => prefix + name + '.units';

// The keys of a link the page reads, spelt as it writes them, each to
// its first value: of the fields' keys, those whose quantity named(name)
// says the page has (none by default). Only those are decoded, so that a
// long link opens in a time that grows with its length and little more.
const LINK_KEY = /^(?:calc|question|units|lang)=|^(?:[a-z]+\.)?[fu]\./;
// NAME.units, or NAME, CALC.NAME or CALC.NAME.units: the quantity's name
const NAMED_KEY = [/^([a-z][a-z0-9_]*)\.units(?:=|$)/, /^(?:[a-z]+\.)?([a-z][a-z0-9_]*)(?:\.units)?(?:=|$)/];
export function linkKeys(hash, named = () => false) {
  const decoded = (text) => {
    try {
      return decodeURIComponent(text.replace(/\+/g, ' '));
    } catch {
      return null;  // not a text the page wrote
    }
  };
  const keys = new Map();
  for (const part of hash.replace(/^#/, '').split('&')) {
    if (!LINK_KEY.test(part) && !NAMED_KEY.some((key) => named((key.exec(part) || [])[1]))) continue;
    const equals = part.indexOf('=');
    const key = decoded(equals < 0 ? part : part.slice(0, equals));
    const value = equals < 0 ? '' : decoded(part.slice(equals + 1));
    if (key !== null && value !== null && !keys.has(key)) keys.set(key, value);
  }
  return keys;
}

// The fragment of state s: its calculator, question, units and language,
// and every field typed whose text kept(text) lets into a link, in either
// calculator, the one shown first, each under the name of its quantity,
// nameOf(calc, text), with its units where they are not the state's.
export function linkOf(s, kept, nameOf) {
  const params = new URLSearchParams();
  params.set('calc', s.calc);
  params.set('question', s.question);
  params.set('units', s.units);
  params.set('lang', s.lang);
  const shownFirst = ([key]) => (keyParts(key)[0] === s.calc ? 0 : 1);
  const entries = [...s.fields].sort((a, b) => shownFirst(a) - shownFirst(b));
  for (const [key, entry] of entries) {
    if (!kept(entry.text)) continue;
    const [calc, text] = keyParts(key);
    const prefix = calc === s.calc ? '' : calc + '.', name = nameOf(calc, text);
    params.set(prefix + name, entry.text);
    if (entry.units !== s.units) params.set(unitsKey(prefix, name), entry.units);
  }
  return '#' + params.toString();
}

// The state a link names, as the page knows it: page.language is the one
// spoken when the link names none the page speaks (page.languages),
// page.calculators its calculators by key, page.asked(calc) the text of
// every question a calculator asks and the name of the quantity it asks
// for, as a Map, page.named(name) whether a name is a quantity's,
// page.keeps(text) whether a field's text can stand in its box, and
// page.startUnits(language) the units a page in that language starts in
// where the link names none. A key the page does not know is dropped; a
// field is kept as it was typed, whether it reads or not, so that the page
// opens with it as it was left.
export function stateOfLink(hash, page) {
  const s = { calc: 'packing', question: 'packing', units: 'in', lang: page.language, fields: new Map() };
  const given = linkKeys(hash, page.named);
  if (page.languages.includes(given.get('lang'))) s.lang = given.get('lang');
  if (page.calculators.has(given.get('calc'))) s.calc = given.get('calc');
  const questions = page.calculators.get(s.calc).questions;
  s.question = questions.some((q) => q.key === given.get('question')) ? given.get('question') : questions[0].key;
  s.units = given.get('units') === 'mm' || given.get('units') === 'in' ? given.get('units') : page.startUnits(s.lang);
  for (const [key, value] of given) {
    // NAME for the calculator shown, CALC.NAME for another one; as links
    // written before, f.TEXT and CALC.f.TEXT
    const old = /^(?:([a-z]+)\.)?f\.(.+)$/.exec(key);
    const match = old || FIELD_KEY.exec(key);
    if (!match || (match[1] !== undefined && !page.calculators.has(match[1]))) continue;
    const calc = match[1] || s.calc, prefix = match[1] ? match[1] + '.' : '', asked = page.asked(calc);
    const text = old ? match[2] : [...asked].find(([, name]) => name === match[2])?.[0];
    if (text === undefined || !asked.has(text) || s.fields.has(fieldKey(calc, text))) continue;
    // a field's own units only as the page names them
    const named = given.get(old ? prefix + 'u.' + text : unitsKey(prefix, match[2]));
    const units = named === 'mm' || named === 'in' ? named : s.units;
    if (page.keeps(value)) s.fields.set(fieldKey(calc, text), { text: value, units });
  }
  return s;
}
