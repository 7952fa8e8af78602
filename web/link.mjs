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

// The keys of a link the page reads, spelt as it writes them, each to
// its first value. Only those are decoded, so that a long link opens in
// a time that grows with its length and little more.
const LINK_KEY = /^(?:calc|question|units|lang)=|^(?:[a-z]+\.)?[fu]\./;
export function linkKeys(hash) {
  const decoded = (text) => {
    try {
      return decodeURIComponent(text.replace(/\+/g, ' '));
    } catch {
      return null;  // not a text the page wrote
    }
  };
  const keys = new Map();
  for (const part of hash.replace(/^#/, '').split('&')) {
    if (!LINK_KEY.test(part)) continue;
    const equals = part.indexOf('=');
    const key = decoded(equals < 0 ? part : part.slice(0, equals));
    const value = equals < 0 ? '' : decoded(part.slice(equals + 1));
    if (key !== null && value !== null && !keys.has(key)) keys.set(key, value);
  }
  return keys;
}

// The fragment of state s: its calculator, question, units and language,
// and every field typed whose text kept(text) lets into a link, in either
// calculator, the one shown first, each with its units where they are not
// the state's.
export function linkOf(s, kept) {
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
    const prefix = calc === s.calc ? '' : calc + '.';
    params.set(prefix + 'f.' + text, entry.text);
    if (entry.units !== s.units) params.set(prefix + 'u.' + text, entry.units);
  }
  return '#' + params.toString();
}

// The state a link names, as the page knows it: page.language is the one
// spoken when the link names none the page speaks (page.languages),
// page.calculators its calculators by key, page.asked(calc) the texts of
// every question a calculator asks, page.reads(text, units, calc,
// question) whether a field's text reads as what the question asks, and page.startUnits(language) the units
// a page in that language starts in where the link names none. A key the page does not know, and a
// field it cannot read, are dropped.
export function stateOfLink(hash, page) {
  const s = { calc: 'packing', question: 'packing', units: 'in', lang: page.language, fields: new Map() };
  const given = linkKeys(hash);
  if (page.languages.includes(given.get('lang'))) s.lang = given.get('lang');
  if (page.calculators.has(given.get('calc'))) s.calc = given.get('calc');
  const questions = page.calculators.get(s.calc).questions;
  s.question = questions.some((q) => q.key === given.get('question')) ? given.get('question') : questions[0].key;
  s.units = given.get('units') === 'mm' || given.get('units') === 'in' ? given.get('units') : page.startUnits(s.lang);
  for (const [key, value] of given) {
    // f.TEXT for the calculator shown, CALC.f.TEXT for another one
    const match = /^(?:([a-z]+)\.)?f\.(.+)$/.exec(key);
    if (!match || (match[1] !== undefined && !page.calculators.has(match[1]))) continue;
    const calc = match[1] || s.calc, text = match[2];
    if (!page.asked(calc).has(text)) continue;
    // a field's own units only as the page names them
    const named = given.get((match[1] ? match[1] + '.' : '') + 'u.' + text);
    const units = named === 'mm' || named === 'in' ? named : s.units;
    // a bad value keeps the field's default
    if (page.reads(value, units, calc, text)) s.fields.set(fieldKey(calc, text), { text: value, units });
  }
  return s;
}
