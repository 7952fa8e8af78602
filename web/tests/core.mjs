// The WebAssembly core under Node, bound as the page binds it: the tests'
// build of it, core-test.js, which also holds the entry points only the
// tests call.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const out = process.env.WEB_BUILD_DIR || path.join(top, 'build-web');

// The text of a file of the page's build, or of the page's sources.
export const built = (name) => fs.readFileSync(path.join(out, name), 'utf8');
export const source = (name) => fs.readFileSync(path.join(top, 'web', name), 'utf8');

export async function loadCore() {
  const source = fs.readFileSync(path.join(out, 'core-test.js'), 'utf8');
  const factory = new Function(`${source}\nreturn EccentricCore;`)();
  const module = await factory({ wasmBinary: fs.readFileSync(path.join(out, 'core-test.wasm')) });
  const bind = new Function(`${fs.readFileSync(path.join(top, 'web/bindings.js'), 'utf8')}\nreturn bindEccentricCore;`)();
  const core = bind(module);
  // A text reaches the core as the page's fields do: with its length in
  // UTF-8, and empty when it is too long for a field.
  const limit = module.ccall('ec_field_limit', 'number', [], []);
  const bytesOf = (text) => (text.length > limit ? limit + 1 : module.lengthBytesUTF8(text));
  const readText = module.cwrap('ec_read', 'number', ['string', 'number', 'number', 'number']);
  const readListText = module.cwrap('ec_read_list', 'number', ['string', 'number', 'number']);
  // how a text reads, in the units given or as an angle
  core.read = (text, millimetres, angle = false) => {
    const bytes = bytesOf(text);
    return readText(bytes > limit ? '' : text, bytes, millimetres, angle ? 1 : 0);
  };
  // how a text reads as a list of lengths, in the units given
  core.readList = (text, millimetres) => {
    const bytes = bytesOf(text);
    return readListText(bytes > limit ? '' : text, bytes, millimetres);
  };
  return core;
}

