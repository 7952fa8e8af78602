// Turns the programs' catalogs in po/ into what the page's core reads its
// words from: a C++ table of each message's hash and its text in each
// language, in the order of po/LINGUAS, for web/language.cpp to include. Only the messages of the
// core's own sources are taken (not the console's --help, say).
//   node web/catalogs.mjs OUT_FILE SOURCE...
// The page's tests read catalogs with its readCatalog.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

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
function ofTheCore(entry, sources) {
  const references = [...entry.matchAll(/^#: (.*)$/gm)].flatMap((m) => m[1].split(' '));
  return references.map((reference) => reference.replace(/:\d+$/, ''))
    .some((file) => sources.includes(file) || file.endsWith('.h'));
}

// Whether a translator's comment says the console alone shows the message
// ("TRANSLATORS: (console only) ..."): a title or --help's text, which the
// page leaves out to stay small.
const consoleOnly = (entry) => /^#\. TRANSLATORS: \(console only\)/m.test(entry);

// The plural rules the page's core knows, by the expression of a
// catalog's Plural-Forms header, with the forms each has; another rule
// stops the build, as the page could not choose its forms.
const pluralRules = {
  '0': ['one_form', 1],
  'n != 1': ['not_one', 2],
  'n > 1': ['above_one', 2],
};

// A catalog's plural rule, from its header's Plural-Forms.
function pluralRule(file, text) {
  const m = text.match(/^"Plural-Forms: nplurals=(\d+); plural=\(?(.*?)\)?;\\n"$/m);
  if (!m) throw new Error(`catalogs.mjs: ${file} has no Plural-Forms the page reads`);
  const rule = pluralRules[m[2]];
  if (!rule || rule[1] !== Number(m[1])) throw new Error(`catalogs.mjs: ${file}: a plural rule the page lacks: ${m[0]}`);
  return rule[0];
}

// The translated messages of a catalog, the header and fuzzy ones left
// out: a plural message as its forms, the first by its English singular,
// the second, where the language has one, by its English plural.
function messages(text, sources) {
  const found = [];
  for (const entry of text.split(/\n\s*\n/)) {
    if (/^#, .*fuzzy/m.test(entry) || !ofTheCore(entry, sources) || consoleOnly(entry)) continue;
    const quoted = (pieces) => unquote(pieces.trim().split('\n'));
    const plural = entry.match(/^msgid ((?:".*"\n)+)msgid_plural ((?:".*"\n)+)((?:msgstr\[\d\] (?:".*"\n?)+)+)/m);
    if (plural) {
      const forms = [...plural[3].matchAll(/^msgstr\[\d\] ((?:".*"\n?)+)/gm)].map((m) => quoted(m[1]));
      const ids = [quoted(plural[1]), quoted(plural[2])];
      forms.forEach((form, i) => { if (form !== '') found.push([ids[i], form]); });
      continue;
    }
    const m = entry.match(/^msgid ((?:".*"\n)+)msgstr ((?:".*"\n?)+)/m);
    if (!m) continue;
    const id = quoted(m[1]);
    const translated = quoted(m[2]);
    if (id !== '' && translated !== '') found.push([id, translated]);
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

// The catalog in text, of the file named, as the page reads it: its
// messages of the core's sources, each English text to its translation,
// and the plural rule of its Plural-Forms.
export function readCatalog(file, text, sources) {
  const found = messages(text, sources);
  const catalog = new Map(found);
  // a plural form held by an English text another message has too would
  // give that message the form's words
  if (catalog.size !== found.length) throw new Error(`catalogs.mjs: ${file} holds a text as two messages`);
  return { messages: catalog, plural: pluralRule(file, text) };
}

// Writes the table of the catalogs of po/LINGUAS to outPath.
function writeTable(outPath, sources) {
  const read = languages.map((language) => {
    const file = path.join(top, 'po', `${language}.po`);
    return readCatalog(file, fs.readFileSync(file, 'utf8'), sources);
  });
  const catalogs = read.map((catalog) => catalog.messages);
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
  languages.forEach((language, i) => {
    lines.push(`    {${literal(language)}, kTexts_${nameOf(language)}, PluralRule::${read[i].plural}},`);
  });
  lines.push('};', '');
  fs.writeFileSync(outPath, lines.join('\n'));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [outPath, ...sources] = process.argv.slice(2);
  writeTable(outPath, sources);
}
