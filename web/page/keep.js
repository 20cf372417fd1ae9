// Keeping the picture: the page's side of saving it as a PNG file and copying it to the
// clipboard. The program asks (what to suggest, when, what to tell the user after); this
// only carries it out with the browser's save picker, a download or the clipboard, and
// answers how it went: null when done, else the error.

import { pictureData } from "./picture.js";
import { encodePng } from "./png.js";

// The picture as a file of `type`: a PNG is all the program asks for.
async function encoded(program, type) {
  if (type !== "image/png") throw new Error(`no ${type} encoder`);
  return encodePng(pictureData(program));
}

// `answers`: savePathChosen(name or null), pictureWritten(error), pictureCopied(error).
export function pictureKeeper(program, answers) {
  // The file the save picker handed out; null to download; { error } when the picker failed.
  let file = null;
  let mimeType = "";

  function askSavePath(question) {
    mimeType = question.mimeType;
    if (!window.showSaveFilePicker) {
      // The browser asks where downloads go, if its user wants it to.
      file = null;
      queueMicrotask(() => answers.savePathChosen(question.fileName));
      return;
    }
    // The id makes the browser start where the last picture of this page was saved.
    window.showSaveFilePicker({
      id: "butterflies-picture",
      startIn: "pictures",
      suggestedName: question.fileName,
      types: [{ description: question.typeName,
        accept: { [question.mimeType]: [`.${question.extension}`] } }],
    }).then((handle) => {
      file = handle;
      answers.savePathChosen(handle.name || question.fileName);
    }, (error) => {
      if (error?.name === "AbortError") {
        answers.savePathChosen(null);
        return;
      }
      // A picker that cannot open is a save that failed: the user is told why.
      file = { error };
      answers.savePathChosen(question.fileName);
    });
  }

  async function write(name) {
    const png = await encoded(program, mimeType);
    if (file?.error) throw file.error;
    if (!file) {
      const url = URL.createObjectURL(png);
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      link.click();
      // The download has its own reference to the bytes once it has started.
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      return;
    }
    // The browser writes to a file of its own and moves it over the chosen one on close, so
    // a failure leaves whatever was there whole.
    const writable = await file.createWritable();
    try {
      await writable.write(png);
      await writable.close();
    } catch (error) {
      await writable.abort().catch(() => {});
      throw error;
    }
  }

  function writePicturePng(name) {
    write(name).then(() => answers.pictureWritten(null), (error) => answers.pictureWritten(error));
  }

  function copyPicture(type) {
    // Taken now, while the key or click that asked still lets the page write the clipboard.
    const png = encoded(program, type);
    navigator.clipboard.write([new ClipboardItem({ [type]: png })])
      .then(() => answers.pictureCopied(null), (error) => answers.pictureCopied(error));
  }

  return { askSavePath, writePicturePng, copyPicture };
}
