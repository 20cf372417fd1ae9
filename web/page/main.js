// The page's side of butterflies: it wires the page's events to the program compiled to
// WebAssembly and shows what the program asks it to show. Every rule lives in the program.
// The page's state is on <html data-state>: loading, ready, ended or error.

import { fitWindow } from "./fit.js";
import { watchForUpdates } from "./update.js";
import { warmUp } from "./warm.js";

const root = document.documentElement;
const status = document.getElementById("status");
const canvas = document.getElementById("Image1");
const edits = { 1: document.getElementById("Edit1"), 2: document.getElementById("Edit2") };
const report = document.getElementById("report");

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
// once the event is handled.
function handle(name) {
  if (root.dataset.state !== "ready") return;
  program[name]();
  if (pictureStale) showPicture();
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
  if (pictureStale) showPicture();
});

function setTimerEnabled(enabled) {
  clearInterval(timer);
  timer = enabled ? setInterval(() => handle("_Timer1Timer"), 1000) : null;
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

function wireEvents() {
  const clicks = {
    Button1: "_Button1Click",
    Button2: "_Button2Click",
    Button3: "_Button3Click",
    Button4: "_Button4Click",
    Image1: "_Image1Click",
    Label2: "_Label2Click",
  };
  for (const [id, handler] of Object.entries(clicks))
    document.getElementById(id).addEventListener("click", () => handle(handler));

  // Enter in a count field does what its row's button does.
  const enters = { Edit1: "_Button3Click", Edit2: "_Button4Click" };
  for (const [id, handler] of Object.entries(enters)) {
    document.getElementById(id).addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.isComposing) return;
      event.preventDefault();
      handle(handler);
    });
  }

  // Fields take no line breaks: they are dropped from what is typed, pasted or dropped. A
  // digits-only field then refuses the whole insertion if anything but digits is left.
  const lineBreaks = /[\r\n\u0085\u2028\u2029]/g;
  for (const input of document.querySelectorAll("input.control")) {
    input.addEventListener("beforeinput", (event) => {
      if (!event.inputType.startsWith("insert")) return;
      const text = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
      const kept = text.replace(lineBreaks, "");
      if ("numbersOnly" in input.dataset && /[^0-9]/.test(kept)) {
        event.preventDefault();
      } else if (kept !== text) {
        event.preventDefault();
        input.setRangeText(kept, input.selectionStart, input.selectionEnd, "end");
        input.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: event.inputType }));
      }
    });
  }
}

// A file of the program that did not load, and why.
class LoadFailure extends Error {
  constructor(file, reason) {
    super(`${file}: ${reason}`);
  }
}

// Loads the module, failing with a message that names the file and why rather than a dead
// window.
async function loadProgram() {
  let createButterflies;
  try {
    ({ default: createButterflies } = await import("./butterflies.js"));
  } catch (error) {
    throw new LoadFailure("butterflies.js", `could not be loaded (${error.message ?? error})`);
  }
  const wasm = "butterflies.wasm";
  let failed;
  const failure = new Promise((_, reject) => {
    failed = reject;
  });
  const instantiateWasm = (imports, receiveInstance) => {
    fetch(new URL(wasm, import.meta.url))
      .catch(() => {
        throw new LoadFailure(wasm, "could not be downloaded");
      })
      .then((response) => {
        if (response.status === 404) throw new LoadFailure(wasm, "not found (HTTP 404)");
        if (!response.ok) throw new LoadFailure(wasm, `HTTP ${response.status}`);
        return response.arrayBuffer();
      })
      .then((bytes) =>
        WebAssembly.instantiate(bytes, imports).catch((error) => {
          const what = error instanceof WebAssembly.CompileError ? "failed to compile" : "failed to start";
          throw new LoadFailure(wasm, `${what} (${error.message})`);
        }),
      )
      .then((result) => receiveInstance(result.instance, result.module))
      .catch(failed);
    return {};
  };
  return Promise.race([createButterflies({ view, instantiateWasm }), failure]);
}

async function start() {
  fitWindow();
  try {
    program = await loadProgram();
  } catch (error) {
    setState(
      "error",
      `butterflies could not load its program: ${error.message ?? error}. ` +
        "Check the connection and reload the page.",
    );
    return;
  }
  wireEvents();
  program._FormCreate();
  showPicture();
  setState("ready");
  warmUp(program);
}

watchForUpdates();

start();
