// Texts across the boundary with the program: UTF-8 bytes in its memory.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Calls use(address, size) with `text` in the program's memory as UTF-8 with a NUL after it,
// and frees it afterwards; returns what use returns. A null text is passed as address 0.
export function withText(program, text, use) {
  if (text === null || text === undefined) return use(0, 0);
  const bytes = encoder.encode(text);
  const address = program._Allocate(bytes.length + 1);
  try {
    program.HEAPU8.set(bytes, address);
    program.HEAPU8[address + bytes.length] = 0;
    return use(address, bytes.length);
  } finally {
    program._Release(address);
  }
}

// Calls use(...addresses) with each of `texts` in the program's memory (see withText).
export function withTexts(program, texts, use, addresses = []) {
  if (addresses.length === texts.length) return use(...addresses);
  return withText(program, texts[addresses.length], (address) =>
    withTexts(program, texts, use, [...addresses, address]));
}

// The UTF-8 text at `address`: `size` bytes, or up to its NUL.
export function readText(program, address, size) {
  const heap = program.HEAPU8; // taken afresh: the memory may have grown
  const end = size === undefined ? heap.indexOf(0, address) : address + size;
  return decoder.decode(heap.subarray(address, end));
}
