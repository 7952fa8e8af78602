// Turns the programs' catalogs in po/ into what the page's core reads its
// words from: a C++ table of each language's messages, in the order of
// po/LINGUAS, for web/language.cpp to include. Only the messages of the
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
// of its references ("#: calc/src/table.cpp:131") names one of them, or a
// header, which they may include.
function ofTheCore(entry) {
  const references = [...entry.matchAll(/^#: (.*)$/gm)].flatMap((m) => m[1].split(' '));
  return references.map((reference) => reference.replace(/:\d+$/, ''))
    .some((file) => sources.includes(file) || file.endsWith('.h'));
}

// The translated messages of a catalog, the header and fuzzy ones left out.
function messages(file) {
  const found = [];
  for (const entry of fs.readFileSync(file, 'utf8').split(/\n\s*\n/)) {
    if (/^#, .*fuzzy/m.test(entry) || !ofTheCore(entry)) continue;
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
// JSON's escapes of a string are C++'s too, for the characters a catalog holds.
const literal = (text) => JSON.stringify(text);
const lines = ['// Made by web/catalogs.mjs from po/: do not edit.'];
for (const language of languages) {
  const name = language.replace(/\W/g, '_');
  lines.push(`constexpr Message kMessages_${name}[] = {`);
  for (const [id, text] of messages(path.join(top, 'po', `${language}.po`))) {
    lines.push(`    {${literal(id)}, ${literal(text)}},`);
  }
  lines.push('};');
}
lines.push('constexpr Catalog kCatalogs[] = {');
for (const language of languages) {
  const name = language.replace(/\W/g, '_');
  lines.push(`    {${literal(language)}, kMessages_${name}, sizeof kMessages_${name} / sizeof kMessages_${name}[0]},`);
}
lines.push('};', '');
fs.writeFileSync(outPath, lines.join('\n'));
