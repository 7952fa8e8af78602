// Writes the page: web/page.html with the style, the core, its bindings and
// the script put inline, so that it is one file that needs nothing else,
// and its Content-Security-Policy naming each of them by its hash.
//   node web/assemble.mjs CORE_JS OUT_HTML
import crypto from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [corePath, outPath] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, 'utf8');

// A script's text may not hold "</script" inside an inline element.
function inlineScript(text) {
  return text.replace(/<\/(script)/gi, '<\\/$1');
}

// Debian's terser, found through NODE_PATH, shrinks the page's own script;
// the core comes shrunk from emcc.
const { minify } = createRequire(import.meta.url)('terser');
const shrink = async (file) => (await minify(read(file), { compress: true, mangle: true })).code;

let page = read(path.join(here, 'page.html'));
const parts = {
  '/*@STYLE@*/': read(path.join(here, 'page.css')),
  '/*@CORE@*/': inlineScript(read(corePath)),
  '/*@BINDINGS@*/': inlineScript(await shrink(path.join(here, 'bindings.js'))),
  '/*@SCRIPT@*/': inlineScript(await shrink(path.join(here, 'page.js'))),
};
for (const [mark, text] of Object.entries(parts)) {
  if (!page.includes(mark)) throw new Error(`page.html has no ${mark}`);
  page = page.split(mark).join(text);
}
// The policy names each inline script and style by the hash of its text,
// so that nothing else inline runs.
const hashes = (tag) => [...page.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))]
  .map((m) => `'sha256-${crypto.createHash('sha256').update(m[1], 'utf8').digest('base64')}'`).join(' ');
const scripts = hashes('script'), styles = hashes('style');
for (const [mark, text] of [['/*@SCRIPT_HASHES@*/', scripts], ['/*@STYLE_HASHES@*/', styles]]) {
  if (!page.includes(mark)) throw new Error(`page.html has no ${mark}`);
  page = page.split(mark).join(text);
}
fs.writeFileSync(outPath, page);
