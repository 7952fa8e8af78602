// The core's gzipped WebAssembly as text the page can hold in a string:
// four bytes in five characters of an alphabet of 85, a sixteenth shorter
// than base64's four in three. It is ZeroMQ's Z85 with _ for <, so that
// no quote, backslash or < is in it: nothing in the text can close the
// page's script or change how it is parsed.
const Z85 = '0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&_>()[]{}@%$#';

// The text of bytes (a Uint8Array), padded with zero bytes to whole
// groups of four: the reader is told how many bytes there were.
export function toZ85(bytes) {
  const groups = Math.ceil(bytes.length / 4);
  const padded = new Uint8Array(groups * 4);
  padded.set(bytes);
  const view = new DataView(padded.buffer);
  const out = [];
  for (let g = 0; g < groups; ++g) {
    let value = view.getUint32(4 * g);
    const five = new Array(5);
    for (let k = 4; k >= 0; --k) {
      five[k] = Z85[value % 85];
      value = Math.floor(value / 85);
    }
    out.push(five.join(''));
  }
  return out.join('');
}

// The first length bytes of what text holds, as toZ85 wrote it.
export function fromZ85(text, length) {
  const digit = new Uint8Array(128);
  for (let i = 0; i < Z85.length; ++i) digit[Z85.charCodeAt(i)] = i;
  const bytes = new Uint8Array(text.length / 5 * 4);
  for (let i = 0, j = 0; i < text.length; i += 5, j += 4) {
    let value = 0;  // below 85^5, which a double holds exactly
    for (let k = 0; k < 5; ++k) value = value * 85 + digit[text.charCodeAt(i + k)];
    bytes[j] = value >>> 24;
    bytes[j + 1] = (value >>> 16) & 255;
    bytes[j + 2] = (value >>> 8) & 255;
    bytes[j + 3] = value & 255;
  }
  return bytes.subarray(0, length);
}
