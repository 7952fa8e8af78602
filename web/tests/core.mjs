// The WebAssembly core under Node, bound as the page binds it.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const out = process.env.WEB_BUILD_DIR || path.join(top, 'build-web');

export async function loadCore() {
  const source = fs.readFileSync(path.join(out, 'core.js'), 'utf8');
  const factory = new Function(`${source}\nreturn EccentricCore;`)();
  const module = await factory({ wasmBinary: fs.readFileSync(path.join(out, 'core.wasm')) });
  const bind = new Function(`${fs.readFileSync(path.join(top, 'web/bindings.js'), 'utf8')}\nreturn bindEccentricCore;`)();
  return bind(module);
}

