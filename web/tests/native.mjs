// What the console programs print for a case: their result lines, a
// table's cells, or the message of a run that stops, and the defaults
// their questions show.
import { execFileSync, spawnSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { questions } from './cases.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const build = process.env.NATIVE_BUILD_DIR || path.join(top, 'build');

function programPath(name) {
  return path.join(build, name, name);
}

// Runs the case's program, in the locale named (LC_ALL) or the caller's.
function run(c, input, locale) {
  const q = questions[c.calc];
  const args = [...q[c.question], ...(c.units === 'mm' ? ['--mm'] : [])];
  const env = locale ? { ...process.env, LC_ALL: locale } : process.env;
  const result = spawnSync(programPath(q.program), args, { input, encoding: 'utf8', env });
  if (result.error) throw result.error;
  return result;
}

// { lines } for result lines, { rows } (the header first) for a table, or
// { alert } for a run that ends with a message; in the locale named, when
// one is (de_DE.UTF-8), or the caller's.
export function consoleAnswer(c, locale) {
  const result = run(c, c.fields.join('\n') + '\n', locale);
  if (result.status !== 0) {
    const message = result.stderr.trim();
    return { alert: message.slice(message.indexOf(': ') + 2) };
  }
  const out = result.stdout;
  // what follows the last question: its default and unit in brackets,
  // then the language's question mark with the blanks around it
  const asked = [...out.matchAll(/\[[^\]\n]* (?:in|mm)\][ \u202f]?[?\uff1f] ?/g)].at(-1);
  const after = asked ? out.slice(asked.index + asked[0].length) : out;
  // a table starts with an empty line; a refused one has lines instead
  if (c.question === 'table' && after.startsWith('\n')) {
    const rows = after.split('\n').filter((line) => line.trim() !== '');
    return { rows: rows.map((line) => line.trim().split(/\s{2,}/)) };
  }
  return { lines: after.replace(/^\n/, '').replace(/\n$/, '') };
}

// What a program's --help prints.
export function consoleHelp(program) {
  return execFileSync(programPath(program), ['--help'], { encoding: 'utf8' });
}

// The default of each question as the console shows it, in order: what
// stands in its brackets before the unit, whatever marks the language
// asks the question with.
export function consoleDefaults(c) {
  const result = run(c, '');
  return [...result.stdout.matchAll(/\[([^\] ]*) (?:in|mm)\]/g)].map((m) => m[1]);
}

export function nativeBuilt() {
  try {
    execFileSync(programPath('jawpack'), ['--version']);
    return true;
  } catch {
    return false;
  }
}
