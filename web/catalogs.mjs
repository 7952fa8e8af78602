// Turns the programs' catalogs in po/ into what the page's core reads its
// words from: a C++ table of each message's hash and its text in each
// language, in the order of po/LINGUAS, for web/language.cpp to include. Only the messages of the
// core's own sources are taken (not the console's --help, say).
//   node web/catalogs.mjs OUT_FILE SOURCE...
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const [outPath, ...sources] = process.argv.slice(2);

// A PO string's text: its quoted pieces joined, with the C escapes msgfmt reads.
function unquote(pieces) {
  const escapes = { n: '\n', t: '\t', '"': '"', '\\': '\\' };
  return pieces.map((piece) => piece.slice(1, -1).replace(/\\(.)/g, (_, c) => {
    if (!(c in escapes)) throw new Error(`catalogs.mjs: an escape \\${c} the page's table does not take`);
    return escapes[c];
  })).join('');
}

// Whether a catalog's entry is of a message the core's sources hold: one
// of its references ("#: calc/src/table.cpp", a line number after it or not) names one of them, or a
// header, which they may include.
function ofTheCore(entry) {
  const references = [...entry.matchAll(/^#: (.*)$/gm)].flatMap((m) => m[1].split(' '));
  return references.map((reference) => reference.replace(/:\d+$/, ''))
    .some((file) => sources.includes(file) || file.endsWith('.h'));
}

// Whether a translator's comment says the console alone shows the message
// ("TRANSLATORS: (console only) ..."): a title or --help's text, which the
// page leaves out to stay small.
const consoleOnly = (entry) => /^#\. TRANSLATORS: \(console only\)/m.test(entry);

// The translated messages of a catalog, the header and fuzzy ones left out.
function messages(file) {
  const found = [];
  for (const entry of fs.readFileSync(file, 'utf8').split(/\n\s*\n/)) {
    if (/^#, .*fuzzy/m.test(entry) || !ofTheCore(entry) || consoleOnly(entry)) continue;
    const m = entry.match(/^msgid ((?:".*"\n)+)msgstr ((?:".*"\n?)+)/m);
    if (!m) continue;
    const id = unquote(m[1].trim().split('\n'));
    const text = unquote(m[2].trim().split('\n'));
    if (id !== '' && text !== '') found.push([id, text]);
  }
  return found;
}

const languages = fs.readFileSync(path.join(top, 'po/LINGUAS'), 'utf8').split('\n')
  .filter((line) => !line.startsWith('#')).join(' ').split(/\s+/).filter(Boolean);

// The 32-bit FNV-1a hash of a text's UTF-8, as web/language.cpp reckons it:
// the table holds each message by it, not by its English text, which the
// core's sources hold already.
function hash(text) {
  let h = 0x811c9dc5;
  for (const byte of Buffer.from(text, 'utf8')) h = Math.imul(h ^ byte, 0x01000193) >>> 0;
  return h;
}

const catalogs = languages.map((language) => new Map(messages(path.join(top, 'po', `${language}.po`))));
const ids = new Map();
for (const catalog of catalogs) {
  for (const id of catalog.keys()) {
    const h = hash(id);
    if (ids.has(h) && ids.get(h) !== id) throw new Error(`catalogs.mjs: two messages of one hash: ${JSON.stringify(id)}`);
    ids.set(h, id);
  }
}
// in the catalogs' order, that of the sources, so that texts alike lie
// together and compress together
const order = [...ids.keys()];
// JSON's escapes of a string are C++'s too, for the characters a catalog holds.
const literal = (text) => JSON.stringify(text);
const lines = ['// Made by web/catalogs.mjs from po/: do not edit.'];
lines.push(`constexpr std::size_t kMessages = ${order.length};`);
lines.push('// each message of the catalogs by the hash of its English text');
lines.push(`constexpr std::uint32_t kIds[kMessages] = {${order.map((h) => `0x${h.toString(16)}u`).join(', ')}};`);
// Each language's texts in one array, each ended by a NUL, an empty one
// where the catalog has none: kept together, so that they compress as the
// language's own text, and the English where a text is empty.
const nameOf = (language) => language.replace(/\W/g, '_');
languages.forEach((language, i) => {
  const name = nameOf(language);
  lines.push(`// the ${language} text of each message, in the order of kIds`);
  lines.push(`constexpr char kTexts_${name}[] =`);
  for (const h of order) lines.push(`    ${literal(catalogs[i].get(ids.get(h)) ?? '')} "\\0"`);
  lines.push('    "";');
});
lines.push('constexpr Catalog kCatalogs[] = {');
for (const language of languages) lines.push(`    {${literal(language)}, kTexts_${nameOf(language)}},`);
lines.push('};', '');
fs.writeFileSync(outPath, lines.join('\n'));
