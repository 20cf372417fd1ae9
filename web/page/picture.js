// The program's picture as it is now, for what keeps it (a file, the clipboard, the printer):
// one canvas pixel per picture pixel, whatever the page does to show it on the screen.

// The picture's pixels, copied out of the program's memory.
export function pictureData(program) {
  const width = program._PictureWidth();
  const height = program._PictureHeight();
  const address = program._PictureRgba();
  const rgba = new Uint8ClampedArray(program.HEAPU8.buffer, address, width * height * 4);
  return new ImageData(rgba.slice(), width, height);
}

// Draws the picture on `canvas`, sizing the canvas to it.
export function drawPicture(program, canvas) {
  const data = pictureData(program);
  canvas.width = data.width;
  canvas.height = data.height;
  canvas.getContext("2d", { alpha: false }).putImageData(data, 0, 0);
  return canvas;
}
