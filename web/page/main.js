// The page's side of butterflies: it wires the page's events to the program compiled to
// WebAssembly and shows what the program asks it to show. Every rule lives in the program.
// The page's state is on <html data-state>: loading, ready, ended or error.

import { wireContrast } from "./contrast.js";
import { wirePictureEdge } from "./edge.js";
import { wireFields } from "./fields.js";
import { pictureKeeper } from "./keep.js";
import { wireKeys } from "./keys.js";
import { loadProgram } from "./load.js";
import { wireLongPress } from "./long_press.js";
import { pictureMenu } from "./picture_menu.js";
import { picturePrinter } from "./print.js";
import { readText, withText, withTexts } from "./texts.js";
import { watchForUpdates } from "./update.js";
import { warmUp } from "./warm.js";

const root = document.documentElement;
const status = document.getElementById("status");
const canvas = document.getElementById("Image1");
const edits = { 1: document.getElementById("Edit1"), 2: document.getElementById("Edit2") };
const report = document.getElementById("report");
const message = document.getElementById("keep-failure");
const pictureDescription = document.getElementById("Image1-description");

let program = null; // the module's exports
let timer = null;
let pictureStale = false;
let image = null; // ImageData over the program's RGBA copy of the picture
// The page's parts the program's requests go to, once the program has loaded.
let menu = null;
let keeper = null;
let printPicture = null;
let pointer = { x: 0, y: 0 }; // where the picture was last right-clicked or held

function setState(state, message) {
  root.dataset.state = state;
  status.hidden = !message;
  status.textContent = message ?? "";
}

// Calls into the program, then shows the picture if it changed: the window repaints once
// the event is handled. Returns what the call returns.
function call(into) {
  const result = into();
  if (pictureStale) showPicture();
  return result;
}

// A handler of the window's controls and timer: nothing once the program has ended.
function handle(handler) {
  if (root.dataset.state !== "ready") return undefined;
  return call(handler);
}

function showPicture() {
  pictureStale = false;
  const address = program._PictureRgba();
  const heap = program.HEAPU8; // replaced when the memory grows
  if (!image || image.data.buffer !== heap.buffer) {
    const width = program._PictureWidth();
    const height = program._PictureHeight();
    const bytes = new Uint8ClampedArray(heap.buffer, address, width * height * 4);
    image = new ImageData(bytes, width, height);
  }
  canvas.getContext("2d").putImageData(image, 0, 0);
}

function showDialog(dialog, caption, text) {
  dialog.querySelector("[id$=-caption]").textContent = caption;
  dialog.querySelector("[id$=-text]").textContent = text.replaceAll("\r\n", "\n");
  dialog.returnValue = "";
  dialog.showModal();
}

// A report the user did not ask for at that moment takes no key or click for its first
// moments, its buttons disabled, so nothing meant for what was there before answers it.
let reportQuietUntil = 0;
function showReport(caption, text, quietMs) {
  const buttons = report.querySelectorAll("button");
  reportQuietUntil = performance.now() + quietMs;
  for (const button of buttons) button.disabled = quietMs > 0;
  showDialog(report, caption, text);
  if (quietMs <= 0) return;
  setTimeout(() => {
    for (const button of buttons) button.disabled = false;
    if (report.open) document.getElementById("report-ok").focus();
  }, quietMs);
}
const reportQuiet = () => performance.now() < reportQuietUntil;
report.addEventListener("cancel", (event) => {
  if (reportQuiet()) event.preventDefault();
});
report.addEventListener("keydown", (event) => {
  if (reportQuiet()) event.preventDefault();
});

// OK carries on; Cancel, Escape and the close box all end the program.
report.addEventListener("close", () => {
  if (!program) return;
  call(() => program._ReportAnswered(report.returnValue === "ok" ? 1 : 0));
});
message.addEventListener("close", () => {
  if (program) call(() => program._MessageClosed());
});

function setTimerEnabled(enabled) {
  clearInterval(timer);
  timer = enabled ? setInterval(() => handle(() => program._Timer1Timer()),
    program._TimerInterval()) : null;
}

function endProgram() {
  setTimerEnabled(false);
  if (report.open) report.close();
  setState("ended", readText(program, program._ProgramEndedText()));
}

// How a save, copy or print went, as the program takes it: the error's name (none when
// done) and the browser's words for it.
const answerOutcome = (entry, error) =>
  call(() => withTexts(program, error ? [error.name || "Error", error.message ?? String(error)] :
    [null, null], (name, text) => program[entry](name, text)));

// The view the program calls (see wasm/web_view.cpp).
const view = {
  editText: (field) => edits[field].value,
  edit2HasFocus: () => document.activeElement === edits[2],
  windowActive: () => document.visibilityState === "visible" && document.hasFocus(),
  setTimerEnabled,
  showPicture: () => {
    pictureStale = true;
  },
  // The live region: a listening screen reader says the new text.
  describePicture: (text) => {
    pictureDescription.textContent = text;
  },
  showReport,
  showMessage: (caption, text) => showDialog(message, caption, text),
  // At `at` in picture pixels from the picture's top-left corner, or at the pointer.
  showPictureMenu: (enabled, at) => {
    const box = canvas.getBoundingClientRect();
    const place = at ? { x: box.left + at.x * box.width / canvas.width,
      y: box.top + at.y * box.height / canvas.height } : pointer;
    menu.show(enabled, place.x, place.y);
  },
  askSavePath: (question) => keeper.askSavePath(question),
  writePicturePng: (name) => keeper.writePicturePng(name),
  copyPicture: (type) => keeper.copyPicture(type),
  printPicture: (documentName, landscape) => printPicture(documentName, landscape),
  endProgram,
  tickCount: () => Date.now(),
};

function wireEvents() {
  // A report may have waited for the user to come back to the page.
  const activated = () => handle(() => program._WindowActivated());
  addEventListener("focus", activated);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") activated();
  });

  // The program knows which controls have a click handler.
  for (const control of document.querySelectorAll(".control"))
    control.addEventListener("click", () =>
      handle(() => withText(program, control.id, (address) => program._Click(address))));

  wireFields(document.querySelectorAll("input.control"), {
    insertion: (text, numbersOnly) =>
      withText(program, text, (address, size) => {
        const kept = program._FieldInsertion(address, size, numbersOnly ? 1 : 0);
        return kept < 0 ? null : readText(program, address, kept);
      }),
  });

  wireKeys((key) => call(() => withTexts(program, [key.key, key.code, key.focus, key.focusId],
    (k, code, focus, focusId) => program._KeyPressed(k, code, key.ctrl, key.shift, key.alt,
      key.repeat, focus, focusId, key.selected)) !== 0));

  menu = pictureMenu(document.getElementById("picture-menu"),
    (item) => call(() => program._PictureMenuClosed(item ?? -1)));
  const openMenuAt = (x, y) => {
    pointer = { x, y };
    return call(() => program._PictureMenuRequested()) !== 0;
  };
  // A touch screen has no right button: a finger held still opens the menu where it rests.
  const longPress = wireLongPress(canvas, program._LongPressMilliseconds(),
    program._LongPressSlop(), (x, y) => {
      if (!menu.isOpen()) openMenuAt(x, y);
    });
  canvas.addEventListener("contextmenu", (event) => {
    // Some browsers send this for a long press too: one menu, where the finger is.
    longPress.cancel();
    if (menu.isOpen() || openMenuAt(event.clientX, event.clientY)) event.preventDefault();
  });

  keeper = pictureKeeper(program, {
    savePathChosen: (name) =>
      call(() => withText(program, name, (address) => program._SavePathChosen(address))),
    pictureWritten: (error) => answerOutcome("_PictureWritten", error),
    pictureCopied: (error) => answerOutcome("_PictureCopied", error),
  });
  printPicture = picturePrinter(program, (error) => answerOutcome("_PictureGivenToPrinter", error));

  wirePictureEdge(canvas, document.querySelector(".window"), (forced, more, windowColour) =>
    program._PictureNeedsFrame(forced, more, windowColour) !== 0);
  wireContrast(document.querySelectorAll(".client .control:not(canvas)"),
    (name, forced, more, background, systemText) => withText(program, name,
      (address) => program._CaptionColour(address, forced, more, background, systemText)));
}

// Lets the page answer input and paint before going on. The program's first calls are slow
// (the engine compiles each function as it is first called), so the start is cut in steps
// that each stay well within a frame's budget of 50 ms.
function nextTask() {
  return globalThis.scheduler?.yield?.() ?? new Promise((resolve) => setTimeout(resolve));
}

async function start() {
  program = await loadProgram(view);
  if (!program) return; // the window says which file failed and why
  await nextTask();
  wireEvents();
  await nextTask();
  program._FormCreate();
  await nextTask();
  call(() => {}); // shows the white picture FormCreate made
  setState("ready");
  warmUp(program, showPicture);
}

watchForUpdates();

start();
