// The page's icon, drawn once from one list of shapes: as SVG, and as PNG
// at any size (a supersampled raster, encoded here with zlib), so that the
// icons a phone's home screen needs are made by the build itself.
import zlib from 'node:zlib';

// On a square of side 1, y down: the chuck's three jaws about round work
// held off centre, the packing under the top jaw.
const INK = [27, 31, 36], PAPER = [255, 255, 255], METAL = [140, 149, 159], WORK = [208, 168, 92];
const PACKING = [46, 133, 64], ACCENT = [11, 92, 173];
const SHAPES = [
  { kind: 'rect', x: 0, y: 0, w: 1, h: 1, r: 0.18, fill: ACCENT },
  { kind: 'circle', cx: 0.5, cy: 0.5, r: 0.4, fill: PAPER },
  ...[0, 120, 240].map((turn) => ({ kind: 'rect', x: 0.44, y: 0.12, w: 0.12, h: 0.13, turn, fill: METAL })),
  { kind: 'rect', x: 0.44, y: 0.25, w: 0.12, h: 0.05, turn: 0, fill: PACKING },
  { kind: 'circle', cx: 0.5, cy: 0.56, r: 0.26, fill: WORK },
  { kind: 'circle', cx: 0.5, cy: 0.56, r: 0.035, fill: INK },
];

const hex = (rgb) => '#' + rgb.map((v) => v.toString(16).padStart(2, '0')).join('');

export function iconSvg() {
  const parts = SHAPES.map((s) => {
    if (s.kind === 'circle') return `<circle cx="${s.cx}" cy="${s.cy}" r="${s.r}" fill="${hex(s.fill)}"/>`;
    const turn = s.turn ? ` transform="rotate(${s.turn} 0.5 0.5)"` : '';
    return `<rect x="${s.x}" y="${s.y}" width="${s.w}" height="${s.h}" rx="${s.r || 0}" fill="${hex(s.fill)}"${turn}/>`;
  });
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1">${parts.join('')}</svg>\n`;
}

// Whether the point (x, y) of the unit square lies inside shape s.
function inside(s, x, y) {
  if (s.kind === 'circle') return (x - s.cx) ** 2 + (y - s.cy) ** 2 <= s.r * s.r;
  if (s.turn) {
    // turn the point back about the centre, as SVG's rotate turns the shape
    const a = (-s.turn * Math.PI) / 180, dx = x - 0.5, dy = y - 0.5;
    [x, y] = [0.5 + dx * Math.cos(a) - dy * Math.sin(a), 0.5 + dx * Math.sin(a) + dy * Math.cos(a)];
  }
  if (x < s.x || x > s.x + s.w || y < s.y || y > s.y + s.h) return false;
  const r = s.r || 0;
  const cx = Math.min(Math.max(x, s.x + r), s.x + s.w - r), cy = Math.min(Math.max(y, s.y + r), s.y + s.h - r);
  return (x - cx) ** 2 + (y - cy) ** 2 <= r * r;
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// The icon as an opaque PNG of size x size pixels, each the mean of 4 x 4
// samples.
export function iconPng(size) {
  const n = 4;
  const rows = Buffer.alloc(size * (1 + 3 * size));
  for (let py = 0; py < size; ++py) {
    const row = py * (1 + 3 * size);
    rows[row] = 0;  // no filter
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < n; ++sy) {
        for (let sx = 0; sx < n; ++sx) {
          const x = (px + (sx + 0.5) / n) / size, y = (py + (sy + 0.5) / n) / size;
          let colour = PAPER;
          for (const s of SHAPES) if (inside(s, x, y)) colour = s.fill;
          for (let c = 0; c < 3; ++c) sum[c] += colour[c];
        }
      }
      for (let c = 0; c < 3; ++c) rows[row + 1 + 3 * px + c] = Math.round(sum[c] / (n * n));
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits a channel
  header[9] = 2;  // truecolour
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
                        chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

export const THEME = { colour: hex(ACCENT), background: hex(PAPER) };
