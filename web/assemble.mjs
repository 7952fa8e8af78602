// Writes the page: web/page.html with the style, the core, its bindings and
// the script put inline, so that it is one file that needs nothing else.
//   node web/assemble.mjs CORE_JS OUT_HTML
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [corePath, outPath] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, 'utf8');

// A script's text may not hold "</script" inside an inline element.
function inlineScript(text) {
  return text.replace(/<\/(script)/gi, '<\\/$1');
}

let page = read(path.join(here, 'page.html'));
const parts = {
  '/*@STYLE@*/': read(path.join(here, 'page.css')),
  '/*@CORE@*/': inlineScript(read(corePath)),
  '/*@BINDINGS@*/': inlineScript(read(path.join(here, 'bindings.js'))),
  '/*@SCRIPT@*/': inlineScript(read(path.join(here, 'page.js'))),
};
for (const [mark, text] of Object.entries(parts)) {
  if (!page.includes(mark)) throw new Error(`page.html has no ${mark}`);
  page = page.split(mark).join(text);
}
fs.writeFileSync(outPath, page);
