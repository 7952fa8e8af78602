// What the device keeps for the next page whose link does not say: the
// units last chosen, and the shims at hand last typed. storage is the
// browser's localStorage, or null where the page may keep nothing, and
// may refuse any call; nothing kept then is kept for this page alone.
// Nothing here touches the page or the core, so that the Node tests import
// it; the build puts it inside the page's script (see assemble.mjs).
import { fieldKey, keyParts } from './link.mjs';

const UNITS_KEPT = 'eccentric-calculators.units';
const SHIMS_KEPT = 'eccentric-calculators.shims';

// What storage holds under key, or null.
function keptAt(storage, key) {
  try {
    return storage ? storage.getItem(key) : null;
  } catch {
    return null;  // a browser that keeps nothing for the page
  }
}

function keepAt(storage, key, text) {
  try {
    if (storage) storage.setItem(key, text);
  } catch {
    // kept for this page alone
  }
}

// The units a page in language starts in where no link names them: the
// ones last chosen on this device, else the shop's own, millimetres in
// every language but English.
export function startUnits(language, storage) {
  const kept = keptAt(storage, UNITS_KEPT);
  return kept === 'mm' || kept === 'in' ? kept : language === 'en' ? 'in' : 'mm';
}

export const keepUnits = (units, storage) => keepAt(storage, UNITS_KEPT, units);

// The shims at hand are the machinist's own drawer: the list last typed is
// kept, with its units (entry, a field as a state holds it).
export function keepShims(entry, storage) {
  if (entry) keepAt(storage, SHIMS_KEPT, JSON.stringify({ text: entry.text, units: entry.units }));
}

// State s with the shims kept on the device in every calculator's shims
// field, where s has none typed: page.calculators names the calculators
// by key, page.asked(calc) each question's text with the name of its
// quantity (a Map), and page.fits(text) whether a text can stand in a
// field. What is kept but not as the page keeps it is left out.
export function withKeptShims(s, storage, page) {
  const isShims = (calc, text) => page.asked(calc).get(text) === 'shims';
  if ([...s.fields.keys()].some((key) => isShims(...keyParts(key)))) return s;
  let kept = null;
  try {
    kept = JSON.parse(keptAt(storage, SHIMS_KEPT));
  } catch {
    // not as the page keeps it
  }
  if (!kept || typeof kept.text !== 'string' || !page.fits(kept.text) || (kept.units !== 'in' && kept.units !== 'mm')) {
    return s;
  }
  const fields = new Map(s.fields);
  for (const calc of page.calculators.keys()) {
    for (const text of page.asked(calc).keys()) {
      if (isShims(calc, text)) fields.set(fieldKey(calc, text), { text: kept.text, units: kept.units });
    }
  }
  return { ...s, fields };
}
