// The page's packed parts: its style, the core's glue, its bindings, the
// page's script and the core's WebAssembly, deflated together at build
// time (as zlib's format, whose checksum tells damaged bytes) and held in
// the page as text, which the page inflates with the browser's own
// DecompressionStream. The build writes the text with toText; the page
// reads it back with unpack.
//
// Six bytes are seven characters of an alphabet of 120: every ASCII
// character but NUL, line feed and carriage return, which an HTML parser
// changes, and " & ' < \, so that the text can close no element or string
// wherever it is put. Seven for six is a twelfth shorter than five for
// four of an alphabet of 85, and a seventh shorter than base64's four for
// three; 120^7 is above 2^48, so a group's value is a whole double.
const ALPHABET = Array.from({ length: 127 }, (_, i) => String.fromCharCode(i + 1))
  .filter((c) => !'\n\r"&\'<\\'.includes(c)).join('');
const BASE = ALPHABET.length;
const GROUP = 2 ** 48;

// The text of bytes (a Uint8Array), padded with zero bytes to whole
// groups of six: the reader is told how many bytes there were.
export function toText(bytes) {
  const out = [];
  for (let g = 0; g < bytes.length; g += 6) {
    let value = 0;
    for (let k = 0; k < 6; ++k) value = value * 256 + (bytes[g + k] ?? 0);
    const seven = new Array(7);
    for (let k = 6; k >= 0; --k) {
      seven[k] = ALPHABET[value % BASE];
      value = Math.floor(value / BASE);
    }
    out.push(seven.join(''));
  }
  return out.join('');
}

// A packed part that cannot be read: what is wrong with it, said plainly,
// for the browser's console and the tests.
const damaged = (what) => new Error(`The page's packed core is damaged: ${what}; the page cannot start`);

// The length bytes that text holds, as toText wrote them; a text of
// another length than theirs, a character not of the alphabet or a group
// no six bytes give throws.
export function fromText(text, length) {
  const groups = Math.ceil(length / 6);
  if (text.length !== 7 * groups) {
    throw damaged(`${text.length} characters where ${length} bytes are ${7 * groups}`);
  }
  const digit = new Uint8Array(128).fill(BASE);
  for (let i = 0; i < BASE; ++i) digit[ALPHABET.charCodeAt(i)] = i;
  const bytes = new Uint8Array(6 * groups);
  for (let g = 0; g < groups; ++g) {
    let value = 0;
    for (let k = 0; k < 7; ++k) {
      const code = text.charCodeAt(7 * g + k);
      const d = code < 128 ? digit[code] : BASE;
      if (d === BASE) throw damaged(`character ${7 * g + k} (U+${code.toString(16).padStart(4, '0')}) is not of its alphabet`);
      value = value * BASE + d;
    }
    if (value >= GROUP) throw damaged(`group ${g} holds no six bytes`);
    const high = Math.floor(value / 2 ** 32), low = value - high * 2 ** 32;
    bytes.set([high >>> 8, high & 255, low >>> 24, (low >>> 16) & 255, (low >>> 8) & 255, low & 255], 6 * g);
  }
  return bytes.subarray(0, length);
}

// The bytes of the packed parts that text holds: packed bytes deflated,
// size bytes inflated. It rejects, never waits for ever, on a text cut
// short or damaged: a stream cut short, a checksum that does not match,
// or another number of bytes than size.
export async function unpack(text, packed, size) {
  const bytes = fromText(text, packed);
  let whole;
  try {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
    whole = new Uint8Array(await new Response(stream).arrayBuffer());
  } catch (error) {
    throw damaged(`it does not inflate (${error.message})`);
  }
  if (whole.length !== size) throw damaged(`it inflates to ${whole.length} bytes, not ${size}`);
  return whole;
}
