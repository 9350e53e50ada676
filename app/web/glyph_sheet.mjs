// Turns an 8 x 16 PC console font (PSF 1, with its Unicode table) into the
// page's glyph sheet: a PNG of the 256 code page 437 characters, 16 to a row,
// white on transparent. Each character takes the font's glyph for its Unicode
// form in the game's own table (platform/cp437.cpp), so the screen shows what
// the text stream says.
//
//   node glyph_sheet.mjs FONT.psf[.gz] platform/cp437.cpp OUT.png
import { readFileSync, writeFileSync } from 'node:fs';
import { gunzipSync, deflateSync } from 'node:zlib';

const [fontFile, tableFile, outFile] = process.argv.slice(2);

function fail(message) {
    console.error(`glyph_sheet: ${message}`);
    process.exit(2);
}

let font = readFileSync(fontFile);
if (font[0] === 0x1f && font[1] === 0x8b) font = gunzipSync(font);
if (font[0] !== 0x36 || font[1] !== 0x04) fail(`${fontFile}: not a PSF 1 font`);
const mode = font[2];
const height = font[3];
if (height !== 16) fail(`${fontFile}: glyphs are ${height} rows high, not 16`);
const glyphCount = mode & 1 ? 512 : 256;
if (font.length < 4 + glyphCount * height) fail(`${fontFile}: shorter than its glyphs`);

// The font's Unicode table: which glyph shows each code point.
const glyphOf = new Map();
if (mode & 2) {
    let at = 4 + glyphCount * height;
    for (let glyph = 0; glyph < glyphCount && at + 1 < font.length; ++glyph) {
        let inSequence = false;
        for (; at + 1 < font.length; at += 2) {
            const u = font.readUInt16LE(at);
            if (u === 0xffff) break;
            if (u === 0xfffe) inSequence = true;
            else if (!inSequence && !glyphOf.has(u)) glyphOf.set(u, glyph);
        }
        at += 2;
    }
}

const source = readFileSync(tableFile, 'utf8');
const table = source.slice(source.indexOf('UNICODE_OF'), source.indexOf('};', source.indexOf('UNICODE_OF')));
const unicodeOf = [...table.matchAll(/0x([0-9A-Fa-f]+)/g)].map((m) => parseInt(m[1], 16));
if (unicodeOf.length !== 256) fail(`${tableFile}: no table of 256 characters`);

// A character the Unicode table does not name keeps the glyph at its own
// place: the font is in the PC's order.
const missing = [];
const glyphs = unicodeOf.map((u, ch) => {
    if (glyphOf.has(u)) return glyphOf.get(u);
    missing.push(ch);
    return ch;
});
if (missing.length > 8) fail(`${fontFile}: no glyphs for ${missing.length} characters; not a code page 437 font`);

const WIDTH = 16 * 8, HEIGHT = 16 * height;
const rows = Buffer.alloc(HEIGHT * (1 + WIDTH * 4));
glyphs.forEach((glyph, ch) => {
    for (let y = 0; y < height; ++y) {
        const bits = font[4 + glyph * height + y];
        const row = (ch >> 4) * height + y;
        for (let x = 0; x < 8; ++x) {
            if (!(bits & (0x80 >> x))) continue;
            const at = row * (1 + WIDTH * 4) + 1 + ((ch & 15) * 8 + x) * 4;
            rows.fill(0xff, at, at + 4);
        }
    }
});

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'ascii');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])));
    return Buffer.concat([head, data, crc]);
}
const header = Buffer.alloc(13);
header.writeUInt32BE(WIDTH, 0);
header.writeUInt32BE(HEIGHT, 4);
header.set([8, 6, 0, 0, 0], 8); // 8 bits, RGBA
writeFileSync(outFile, Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
]));
