// Loads the program: its glue (butterflies.js) and its WebAssembly. A file that fails is
// reported with why to the page's load watch (watch.js), which says so in the window.

import { readyWorker } from "./warm.js";

const kWasm = "butterflies.wasm";
const kGlue = "butterflies.js";

function report(file, reason, detail) {
  const url = new URL(file, import.meta.url).href;
  document.dispatchEvent(new CustomEvent("loadfailure", { detail: { url, reason, detail } }));
}

class LoadFailure extends Error {
  constructor(reason, detail) {
    super(reason);
    this.reason = reason;
    this.detail = detail;
  }
}

async function instantiate(imports) {
  let response;
  try {
    response = await fetch(new URL(kWasm, import.meta.url));
  } catch {
    throw new LoadFailure("download");
  }
  if (response.status === 404 || response.status === 410) throw new LoadFailure("missing");
  if (!response.ok) throw new LoadFailure("download", ` (HTTP ${response.status})`);
  let bytes;
  try {
    bytes = await response.arrayBuffer();
  } catch {
    throw new LoadFailure("download");
  }
  try {
    const module = await WebAssembly.compile(bytes);
    // The warm-up's worker runs the module the page has compiled.
    readyWorker(module, new URL(kGlue, import.meta.url));
    return { module, instance: await WebAssembly.instantiate(module, imports) };
  } catch {
    // Not a module, or not the one this glue was built with.
    throw new LoadFailure("corrupt");
  }
}

// The program's module, given the view it calls; null when one of the page's files failed,
// which the window then names.
export async function loadProgram(view) {
  let createButterflies;
  try {
    ({ default: createButterflies } = await import(`./${kGlue}`));
  } catch {
    report(kGlue); // the watch asks the host why
    return null;
  }
  let failed;
  const failure = new Promise((_, reject) => {
    failed = reject;
  });
  const instantiateWasm = (imports, receiveInstance) => {
    instantiate(imports)
      .then((result) => receiveInstance(result.instance, result.module))
      .catch(failed);
    return {};
  };
  try {
    const program = await Promise.race([createButterflies({ view, instantiateWasm }), failure]);
    return document.documentElement.dataset.state === "error" ? null : program;
  } catch (error) {
    if (error instanceof LoadFailure) report(kWasm, error.reason, error.detail);
    else report(kGlue, "corrupt"); // it could not start the program
    return null;
  }
}
