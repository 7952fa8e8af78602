// Writes the page: web/page.html with the style, the core, its bindings and
// the script packed inside it with the loader that starts them, so that it
// is one file that needs nothing else, and its Content-Security-Policy
// naming each of them by its hash; and beside it, what a served copy needs
// to install as an app. It fails when the page is 100 KB or more.
//   node web/assemble.mjs CORE_JS CORE_WASM OUT_HTML
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { iconPng, iconSvg, THEME } from './icons.mjs';
import { manifestOf } from './install.mjs';
import { toText } from './unpack.mjs';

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
const shrinkText = async (text) => (await minify(text, { compress: true, mangle: true })).code;
const shrink = (file) => shrinkText(read(file));
const shrinkStyle = (text) => text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ')
  .replace(/ ?([{};,>]) ?/g, '$1').trim();

// The page's script with its modules inside it, in order, each one's
// exports made the script's own functions and its imports of the others
// dropped: the page is one file, and its script one scope.
const MODULES = ['link.mjs', 'state.mjs', 'table.mjs', 'words.mjs', 'dom.mjs', 'kept.mjs', 'drawing.mjs',
                 'fields.mjs', 'answer.mjs', 'rows.mjs', 'print.mjs', 'install.mjs'];
function pageScript() {
  const script = read(path.join(here, 'page.js'));
  if (!script.includes('/*@MODULES@*/')) throw new Error('page.js has no /*@MODULES@*/');
  const ours = new RegExp(`^import \\{[^}]*\\} from '\\./(?:${MODULES.join('|').replace(/\./g, '\\.')})';\n`, 'gm');
  const inlined = MODULES.map((name) => {
    const text = read(path.join(here, name)).replace(ours, '').replace(/^export /gm, '');
    if (/^\s*(?:import|export)\b/m.test(text)) throw new Error(`${name} imports or exports other than the page's modules`);
    return text;
  });
  return script.split('/*@MODULES@*/').join(inlined.join('\n'));
}

// A module's text with its exports made plain declarations, for a
// script that holds it.
const unexported = (name) => read(path.join(here, name)).replace(/^export /gm, '');

// The parts the page packs, in the order the loader takes them: the style
// (in the theme's colour), the core's glue, its bindings, the page's script
// (each as the text the policy hashes) and the core's WebAssembly.
const texts = [
  shrinkStyle(read(path.join(here, 'page.css'))).split('@THEME@').join(THEME.colour),
  await shrink(corePath),
  await shrink(path.join(here, 'bindings.js')),
  await shrinkText(pageScript()),
];
const wasm = fs.readFileSync(wasmPath);
const parts = [...texts.map((text) => Buffer.from(text, 'utf8')), wasm];
// Deflated in zlib's format, whose checksum the browser checks: Debian's
// zopfli writes a stream a tenth smaller than zlib's best.
function deflate(bytes) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'eccentric-page-'));
  try {
    const file = path.join(folder, 'parts');
    fs.writeFileSync(file, bytes);
    return execFileSync('zopfli', ['--zlib', '-c', '--i15', file], { maxBuffer: 1 << 26 });
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
const packed = deflate(Buffer.concat(parts));
const loader = await shrinkText(read(path.join(here, 'loader.js')).replace('/*@UNPACK@*/', () => unexported('unpack.mjs'))
  .replace('/*@PARTS@*/', () => JSON.stringify({ packed: packed.length, sizes: parts.map((part) => part.length) })));

// The core, as the page's script binds it: the page's words are its, and
// an installed app's name and description.
const core = await (async () => {
  const factory = new Function(`${read(corePath)}\nreturn EccentricCore;`)();
  const module = await factory({ wasmBinary: fs.readFileSync(wasmPath) });
  return new Function(`${read(path.join(here, 'bindings.js'))}\nreturn bindEccentricCore;`)()(module);
})();

// The page's own words in English, the core's, put in the elements of
// page.html that name them (data-word, and data-label-word for an
// element's name alone), which hold none of their own: the page shows
// them before its script starts, or if it cannot start, and the script
// puts in the language's. HTML's five signs are written as references.
const escaped = (text) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
function withWords(html, words) {
  const word = (key) => {
    if (typeof words[key] !== 'string') throw new Error(`page.html names a word the core has not: ${key}`);
    return escaped(words[key]);
  };
  let filled = 0;
  const put = html.replace(/(<(\w+)\b[^>]*\bdata-word="(\w+)"[^>]*>)([^<]*)(<\/\2>)/g, (_, open, tag, key, text, close) => {
    if (text !== '') throw new Error(`page.html holds words of its own for ${key}: ${text}`);
    ++filled;
    return open + word(key) + close;
  });
  if (filled !== put.split('data-word=').length - 1) throw new Error('page.html has a data-word on an element that is not empty and closed');
  return put.replace(/\bdata-label-word="(\w+)"/g, (whole, key) => `aria-label="${word(key)}" ${whole}`);
}
if (!core.setLanguage('en')) throw new Error('assemble.mjs: the core does not speak English');
let page = withWords(read(path.join(here, 'page.html')), core.words);
// The policy names each script and the style by the hash of its text,
// so that nothing else inline runs: the loader, and the texts it puts in.
const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const script = inlineScript(loader);
// the packed text last, so that no mark is looked for inside it
for (const [mark, text] of [['/*@LOADER@*/', script], ['/*@SCRIPT_HASHES@*/', [script, ...texts.slice(1)].map(hash).join(' ')],
                            ['/*@STYLE_HASHES@*/', hash(texts[0])], ['@THEME@', THEME.colour],
                            ['/*@PACKED@*/', toText(packed)]]) {
  if (!page.includes(mark)) throw new Error(`page.html has no ${mark}`);
  page = page.split(mark).join(text);
}
// The build is named by the hash of its page: the worker's cache, and the
// worker's address, which the page registers under that name, so that a
// new build's worker is fetched anew even where a server's dates say the
// old one is not modified.
const build = crypto.createHash('sha256').update(page, 'utf8').digest('hex').slice(0, 16);
page = page.replace('data-build="@BUILD@"', `data-build="${build}"`);
fs.writeFileSync(outPath, page);

// The page stays one file under 100 KB: its size, and what each part
// takes of it, deflated alone (together they are a little smaller), in
// characters of the page's text.
const LIMIT = 100 * 1024;
const size = Buffer.byteLength(page, 'utf8');
const inText = (bytes) => Math.ceil(bytes / 6) * 7;
const alone = ['style', 'glue', 'bindings', 'script', 'wasm']
  .map((name, i) => `${name} ${inText(deflate(parts[i]).length)}`).join(', ');
const loaderSize = Buffer.byteLength(loader, 'utf8');
console.log(`assemble.mjs: ${path.basename(outPath)} is ${size} bytes (it must stay under ${LIMIT}): the packed parts ` +
            `${inText(packed.length)} (alone: ${alone}), the loader ${loaderSize}, ` +
            `the rest ${size - inText(packed.length) - loaderSize}`);
if (size >= LIMIT) {
  console.error(`assemble.mjs: ${outPath} is ${size} bytes, not under ${LIMIT}: the page must stay one file under 100 KB`);
  process.exit(1);
}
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
// An app installed from the page is named and described in the language
// the page was in, and opens in it: a manifest for each language the
// core speaks, its words from the core's own catalogs, English's
// manifest.webmanifest and another's manifest-NAME.webmanifest, as
// install.mjs names the one the page links.
const manifests = [];
for (const [language, , tag] of core.languages) {
  if (!core.setLanguage(language)) throw new Error(`assemble.mjs: the core does not speak ${language}`);
  const name = manifestOf(language);
  manifests.push(name);
  write(name, JSON.stringify({
    id: './',
    name: core.words.title,
    short_name: core.words.app_short_name,
    description: core.words.app_description,
    lang: tag,
    dir: 'ltr',
    start_url: `./#lang=${language}`,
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
}
const files = ['./', 'index.html', path.basename(outPath), ...manifests, 'icon.svg', 'icon-192.png', 'icon-512.png',
               'apple-touch-icon.png'];
write('sw.js', read(path.join(here, 'sw.js')).replace('/*@HASH@*/', build).replace('/*@FILES@*/', JSON.stringify(files)));
