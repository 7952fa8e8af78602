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

// Runs a program, in the locale named (LC_ALL) or the caller's.
function runProgram(program, args, input, locale) {
  const env = locale ? { ...process.env, LC_ALL: locale } : process.env;
  const result = spawnSync(programPath(program), args, { input, encoding: 'utf8', env });
  if (result.error) throw result.error;
  return result;
}

// Runs the case's program.
function run(c, input, locale) {
  const q = questions[c.calc];
  return runProgram(q.program, [...q[c.question], ...(c.units === 'mm' ? ['--mm'] : [])], input, locale);
}

// { lines } for result lines, { rows } (the header first) for a table,
// with { lines } too for the line after its rows, or { alert } for a run
// that ends with a message; in the locale named, when one is
// (de_DE.UTF-8), or the caller's.
export function consoleAnswer(c, locale) {
  const result = run(c, c.fields.join('\n') + '\n', locale);
  if (result.status !== 0) {
    const message = result.stderr.trim();
    return { alert: message.slice(message.indexOf(': ') + 2) };
  }
  const out = result.stdout;
  // what follows the last question: its default and unit in brackets,
  // then the language's question mark with the blanks around it
  const asked = [...out.matchAll(/\[[^\]\n]* (?:in|mm|deg)\][ \u202f]?[?\uff1f] ?/g)].at(-1);
  const after = asked ? out.slice(asked.index + asked[0].length) : out;
  // a table starts with an empty line; a refused one has lines instead
  if (c.question === 'table' && after.startsWith('\n')) {
    // a row has two columns or three; a line after the rows is a sentence
    const cells = after.split('\n').filter((line) => line.trim() !== '').map((line) => line.trim().split(/\s{2,}/));
    const rows = cells.filter((row) => row.length > 1);
    const said = cells.filter((row) => row.length === 1).map(([line]) => line);
    return said.length ? { rows, lines: said.join('\n') } : { rows };
  }
  return { lines: after.replace(/^\n/, '').replace(/\n$/, '') };
}

// The lines that say a set-up cannot be, as each program prints them last
// in its plain dialogue, in the locale named or the caller's: jaws too wide
// to close on the work, and an offset that leaves no eccentric.
const refusals = new Map();
function setUpRefusals(locale) {
  const key = locale || process.env.LC_ALL || '';
  if (!refusals.has(key)) {
    const last = (program, input) => runProgram(program, [], input, locale).stdout.trimEnd().split('\n').pop();
    refusals.set(key, [last('jawpack', '3\n1\n0.1\n'), last('ecctube', '2\n1.5\n')]);
  }
  return refusals.get(key);
}

// What the page answers for a case: the console's answer, but where the
// plain dialogue (no option, in inches) prints its result lines and then
// that the set-up cannot be, the page says that line alone, as every other
// question of the console does.
export function pageAnswer(c, locale) {
  const want = consoleAnswer(c, locale);
  const plain = questions[c.calc][c.question].length === 0 && c.units === 'in';
  if (!plain || want.lines === undefined) return want;
  const last = want.lines.split('\n').pop();
  return setUpRefusals(locale).includes(last) ? { lines: last } : want;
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
  return [...result.stdout.matchAll(/\[([^\]]*) (?:in|mm|deg)\]/g)].map((m) => m[1]);
}

export function nativeBuilt() {
  try {
    execFileSync(programPath('jawpack'), ['--version']);
    return true;
  } catch {
    return false;
  }
}
