// The page's side of butterflies: it wires the page's events to the program compiled to
// WebAssembly and shows what the program asks it to show. Every rule lives in the program.
// The page's state is on <html data-state>: loading, ready, ended or error.

import { wireFields } from "./fields.js";
import { pictureKeeper } from "./keep.js";
import { wirePictureMenu } from "./picture_menu.js";
import { readText, textToText, withText } from "./texts.js";
import { loadProgram } from "./load.js";
import { watchForUpdates } from "./update.js";
import { warmUp } from "./warm.js";

const root = document.documentElement;
const status = document.getElementById("status");
const canvas = document.getElementById("Image1");
const edits = { 1: document.getElementById("Edit1"), 2: document.getElementById("Edit2") };
const report = document.getElementById("report");
const pictureDescription = document.getElementById("Image1-description");

let program = null; // the module's exports
let timer = null;
let pictureStale = false;
let image = null; // ImageData over the program's RGBA copy of the picture

function setState(state, message) {
  root.dataset.state = state;
  status.hidden = !message;
  status.textContent = message ?? "";
}

// Runs one handler of the program, then shows the picture if it changed: the window repaints
// once the event is handled. Returns what the handler returns.
function handle(handler) {
  if (root.dataset.state !== "ready") return undefined;
  const result = handler();
  afterEvent();
  return result;
}

function afterEvent() {
  if (pictureStale) showPicture();
  describePicture();
}

// The picture's description, which the live region announces when it changes.
function describePicture() {
  const text = readText(program, program._PictureDescription());
  if (pictureDescription.textContent !== text) pictureDescription.textContent = text;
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

function showReport(caption, text) {
  document.getElementById("report-caption").textContent = caption;
  document.getElementById("report-text").textContent = text.replaceAll("\r\n", "\n");
  report.returnValue = "";
  report.showModal();
}

// OK carries on; Cancel, Escape and the close box all end the program.
report.addEventListener("close", () => {
  if (root.dataset.state !== "ready") return;
  program._ReportAnswered(report.returnValue === "ok" ? 1 : 0);
  afterEvent();
});

function setTimerEnabled(enabled) {
  clearInterval(timer);
  timer = enabled ? setInterval(() => handle(() => program._Timer1Timer()),
    program._TimerInterval()) : null;
}

function endProgram() {
  setTimerEnabled(false);
  if (report.open) report.close();
  setState("ended", "butterflies has ended. Reload the page to start it again.");
}

// The view the program calls (see wasm/web_view.cpp).
const view = {
  editText: (field) => edits[field].value,
  setTimerEnabled,
  showPicture: () => {
    pictureStale = true;
  },
  showReport,
  endProgram,
  tickCount: () => Date.now(),
};

// A handler of the program that takes a control's name.
const byName = (handler, name) =>
  handle(() => withText(program, name, (address) => program[handler](address)) !== 0);

function wireEvents() {
  // The program knows which controls have a click handler.
  for (const control of document.querySelectorAll(".control"))
    control.addEventListener("click", () => byName("_Click", control.id));

  wireFields(document.querySelectorAll("input.control"), {
    enter: (name) => byName("_EnterPressed", name) === true,
    insertion: (text, numbersOnly) =>
      withText(program, text, (address, size) => {
        const kept = program._FieldInsertion(address, size, numbersOnly ? 1 : 0);
        return kept < 0 ? null : readText(program, address, kept);
      }),
  });

  const menu = document.getElementById("picture-menu");
  const failure = document.getElementById("keep-failure");
  const keep = pictureKeeper(program, menu, (command, reason) => {
    const message = command === "save" ? "_SaveFailedMessage" : "_CopyFailedMessage";
    document.getElementById("keep-failure-text").textContent =
      textToText(program, message, reason);
    failure.showModal();
  });
  const enabled = () => root.dataset.state === "ready" && !document.querySelector("dialog[open]");
  wirePictureMenu(canvas, menu, keep, enabled);
}

async function start() {
  program = await loadProgram(view);
  if (!program) return; // the window says which file failed and why
  wireEvents();
  program._FormCreate();
  showPicture();
  describePicture();
  setState("ready");
  warmUp(program);
}

watchForUpdates();

start();
