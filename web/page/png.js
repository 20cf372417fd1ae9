// The picture as a PNG file, byte for byte the same in every browser: 8-bit RGB, as the
// picture is opaque, each row unfiltered and compressed by the browser's own deflate. The
// browsers' canvas encoders differ (Firefox writes an alpha channel whatever the canvas).

const kSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// Made on the first save or copy, not while the page loads.
let crcTable;

function crc32(bytes) {
  crcTable ??= Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// One chunk: its length, type, data and the CRC of type and data.
function chunk(type, data) {
  const out = new Uint8Array(12 + data.length);
  const view = new DataView(out.buffer);
  view.setUint32(0, data.length);
  for (let i = 0; i < 4; ++i) out[4 + i] = type.charCodeAt(i);
  out.set(data, 8);
  view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
  return out;
}

// A PNG Blob of `image` (ImageData), its alpha dropped.
export async function encodePng(image) {
  const { width, height, data } = image;
  const rowBytes = 1 + width * 3; // the filter byte (0: none), then R, G, B
  const raw = new Uint8Array(height * rowBytes);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const from = (y * width + x) * 4;
      raw.set(data.subarray(from, from + 3), y * rowBytes + 1 + x * 3);
    }
  }
  const zlib = new Uint8Array(await new Response(
    new Blob([raw]).stream().pipeThrough(new CompressionStream("deflate"))).arrayBuffer());
  const header = new Uint8Array(13);
  const view = new DataView(header.buffer);
  view.setUint32(0, width);
  view.setUint32(4, height);
  header.set([8, 2, 0, 0, 0], 8); // 8 bits, RGB, deflate, no filter set, no interlace
  return new Blob([new Uint8Array(kSignature), chunk("IHDR", header), chunk("IDAT", zlib),
    chunk("IEND", new Uint8Array(0))], { type: "image/png" });
}
