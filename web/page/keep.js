// Keeping the picture: saving it as a PNG file and copying it to the clipboard. The texts,
// keys and file name are the program's, carried by the generated menu (#picture-menu).
// Neither command touches the program's state: both read the picture as it is when asked.

// The program's picture now, on a canvas of its own at one canvas pixel per picture pixel,
// whatever the page does to show it on the screen.
function pictureCanvas(program) {
  const width = program._PictureWidth();
  const height = program._PictureHeight();
  const address = program._PictureRgba();
  const rgba = new Uint8ClampedArray(program.HEAPU8.buffer, address, width * height * 4);
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  canvas.getContext("2d", { alpha: false }).putImageData(new ImageData(rgba.slice(), width,
    height), 0, 0);
  return canvas;
}

function encoded(canvas, type) {
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error(`no ${type} encoder`))),
      type);
  });
}

// `menu` carries the texts; `failed(command, reason)` tells the user a command failed.
export function pictureKeeper(program, menu, failed) {
  const { fileName, fileType, fileExtension, mimeType } = menu.dataset;

  async function save() {
    const canvas = pictureCanvas(program); // before anything else can change the picture
    if (!window.showSaveFilePicker) {
      const url = URL.createObjectURL(await encoded(canvas, mimeType));
      const link = document.createElement("a");
      link.href = url;
      link.download = fileName;
      link.click();
      // The download has its own reference to the bytes once it has started.
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      return;
    }
    let file;
    try {
      // The id makes the browser start where the last picture of this page was saved.
      file = await window.showSaveFilePicker({
        id: "butterflies-picture",
        startIn: "pictures",
        suggestedName: fileName,
        types: [{ description: fileType, accept: { [mimeType]: [`.${fileExtension}`] } }],
      });
    } catch (error) {
      if (error.name === "AbortError") return; // cancelled
      throw error;
    }
    // The browser writes to a file of its own and moves it over the chosen one on close, so
    // a failure leaves whatever was there whole.
    const writable = await file.createWritable();
    try {
      await writable.write(await encoded(canvas, mimeType));
      await writable.close();
    } catch (error) {
      await writable.abort().catch(() => {});
      throw error;
    }
  }

  async function copy() {
    const png = encoded(pictureCanvas(program), mimeType);
    await navigator.clipboard.write([new ClipboardItem({ [mimeType]: png })]);
  }

  const commands = { save, copy };
  // Runs the command named `name` ("save" or "copy"), telling the user when it fails.
  return (name) =>
    commands[name]().catch((error) => failed(name, error?.message ?? String(error)));
}
