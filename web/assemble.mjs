// Writes the page: web/page.html with the style, the core, its bindings and
// the script put inline, so that it is one file that needs nothing else,
// and its Content-Security-Policy naming each of them by its hash; and
// beside it, what a served copy needs to install as an app.
//   node web/assemble.mjs CORE_JS CORE_WASM OUT_HTML
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { iconPng, iconSvg, THEME } from './icons.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [corePath, wasmPath, outPath] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, 'utf8');

// A script's text may not hold "</script" inside an inline element.
function inlineScript(text) {
  return text.replace(/<\/(script)/gi, '<\\/$1');
}

// Debian's terser, found through NODE_PATH, shrinks the scripts, the
// core's glue with them (emcc leaves its names whole), and comments and
// runs of blanks go from the style.
const { minify } = createRequire(import.meta.url)('terser');
const shrink = async (file) => (await minify(read(file), { compress: true, mangle: true })).code;
const shrinkStyle = (text) => text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ')
  .replace(/ ?([{};,>]) ?/g, '$1').trim();

let page = read(path.join(here, 'page.html'));
const parts = {
  '/*@STYLE@*/': shrinkStyle(read(path.join(here, 'page.css'))),
  // the core's WebAssembly, gzipped and in base64, which the page inflates
  // with the browser's own DecompressionStream: a third of its size raw.
  // Debian's zopfli writes a gzip stream a fifteenth smaller than zlib's
  // best, which keeps the page and its catalogs under 100 KB.
  '/*@CORE@*/': inlineScript(await shrink(corePath)) +
    `\nconst ECCENTRIC_CORE_WASM = '${execFileSync('zopfli', ['-c', '--i15', wasmPath]).toString('base64')}';`,
  '/*@BINDINGS@*/': inlineScript(await shrink(path.join(here, 'bindings.js'))),
  '/*@SCRIPT@*/': inlineScript(await shrink(path.join(here, 'page.js'))),
};
for (const [mark, text] of Object.entries(parts)) {
  if (!page.includes(mark)) throw new Error(`page.html has no ${mark}`);
  page = page.split(mark).join(text);
}
// the theme colour, the icon's own, in the style and the page's meta
page = page.split('@THEME@').join(THEME.colour);
// The policy names each inline script and style by the hash of its text,
// so that nothing else inline runs.
const hashes = (tag) => [...page.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))]
  .map((m) => `'sha256-${crypto.createHash('sha256').update(m[1], 'utf8').digest('base64')}'`).join(' ');
const scripts = hashes('script'), styles = hashes('style');
for (const [mark, text] of [['/*@SCRIPT_HASHES@*/', scripts], ['/*@STYLE_HASHES@*/', styles]]) {
  if (!page.includes(mark)) throw new Error(`page.html has no ${mark}`);
  page = page.split(mark).join(text);
}
// The build is named by the hash of its page: the worker's cache, and the
// worker's address, which the page registers under that name, so that a
// new build's worker is fetched anew even where a server's dates say the
// old one is not modified.
const hash = crypto.createHash('sha256').update(page, 'utf8').digest('hex').slice(0, 16);
page = page.split('@BUILD@').join(hash);
fs.writeFileSync(outPath, page);
const out = path.dirname(outPath);
const write = (name, data) => fs.writeFileSync(path.join(out, name), data);

// A served copy's page should carry its policy as a response header too,
// where frame-ancestors, which a <meta> policy cannot give, forbids
// framing it: the policy a server sends with the page, on one line.
const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(page)[1];
write('content-security-policy.txt', `${policy}; frame-ancestors 'none'\n`);

// What a served copy needs to install as an app beside the single file:
// the same page as index.html, its manifest and icons, and the worker that
// keeps them, its cache named by the build.
write('index.html', page);
write('icon.svg', iconSvg());
for (const [name, size] of [['icon-192.png', 192], ['icon-512.png', 512], ['apple-touch-icon.png', 180]]) {
  write(name, iconPng(size));
}
write('manifest.webmanifest', JSON.stringify({
  name: 'Eccentric-turning calculators',
  short_name: 'Eccentrics',
  description: 'Packing under one jaw of a three-jaw chuck, and the tube for an eccentric',
  start_url: './',
  scope: './',
  display: 'standalone',
  theme_color: THEME.colour,
  background_color: THEME.background,
  icons: [
    { src: 'icon.svg', sizes: 'any', type: 'image/svg+xml' },
    { src: 'icon-192.png', sizes: '192x192', type: 'image/png' },
    { src: 'icon-512.png', sizes: '512x512', type: 'image/png' },
  ],
}, null, 2) + '\n');
const files = ['./', 'index.html', path.basename(outPath), 'manifest.webmanifest', 'icon.svg', 'icon-192.png',
               'icon-512.png', 'apple-touch-icon.png'];
write('sw.js', read(path.join(here, 'sw.js')).replace('/*@HASH@*/', hash).replace('/*@FILES@*/', JSON.stringify(files)));
