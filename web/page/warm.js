// Warms the at-once batch without holding the page up, so the user's first large batch costs
// what every later one does. A first batch pays for what the later ones do not:
// - the engine compiles each function with a quick compiler first, and at its optimising tier
//   only once it has run enough (a call never moves to the new code half way);
// - the system gives the program's memory a page at a time as it is first written, and a
//   first large click writes memory no earlier click has (its step of the history, say);
// - the program makes the butterfly's stamp on its first butterfly.
// So once the window is shown, a worker clicks "motýľov" with growing counts on a program of
// its own (warm_up.cpp) in an instance of its own: the engine shares the code it optimises
// there with the page. Meanwhile the page writes every page of its memory (the same bytes
// back) in short slices when it has nothing more urgent to do and, once the worker is done,
// clicks a warm-up program of its own once, for its stamp. Without a worker, the page's own
// batches get the code optimised, each only as large as fits the slice's time left: it
// doubles the count while a batch of twice the count is expected to fit a slice and repeats
// it meanwhile, up to the largest count a user can ask for. Last, the page puts the picture on
// its canvas again: Firefox takes 2.5 to 3.6 ms over the canvas's first update after the window
// appears, against 0.1 ms later. performance.measure("warm-up") marks the end.

// The smallest page a system gives memory in.
const kPageBytes = 4096;
// Pages written between two looks at the clock.
const kPagesPerLook = 16;
// The most a slice of the warm-up may take, in ms, whatever the idle period offers: a slice run
// as a task does not know when the next frame or keystroke is due, so it keeps well inside a
// frame, and one measured on a loaded machine's clock also counts the time its thread waited
// for a processor.
const kSliceMs = 10;
// How much longer a batch of twice the count may take than one of the count: at first at
// most the most it can, then what the last two doublings took, at least a little more. Once
// the picture is full, more butterflies add only the jump over their random numbers: two
// doublings in a row that took less than kFull times longer, each batch of them long enough to
// measure, go straight on to the largest count.
const kMostGrowth = 2.5;
const kLeastGrowth = 1.1;
const kFull = 1.3;
const kMeasurableMs = 2;
// Batches of one count, after which the warm-up ends where a batch of twice the count is still
// expected to take longer than a slice: the engine has had more than enough time to optimise.
const kMostRepeats = 8;

// The view the warm-up's program calls, for the calls a click of "motýľov" makes: it shows
// nothing, and its count field holds `count`.
function quietView(count) {
  const nothing = () => {};
  return { editText: () => String(count), tickCount: () => 0, showPicture: nothing,
    describePicture: nothing };
}

// Runs a batch of `count` on `program`'s own warm-up program (warm_up.cpp), with the quiet view
// in place of the module's for the call's length.
function clickQuietly(program, count) {
  const view = program.view;
  program.view = quietView(count);
  try {
    program._WarmUp();
  } finally {
    program.view = view;
  }
}

// The worker: given the module and the glue's text, it runs batches of twice the count each
// time up to the largest, or straight to it once the picture is full (see kFull), and says
// whether it got there.
// Many calls rather than one long one: a call keeps the code it started with, and the engine
// optimises what has run enough meanwhile.
function worker() {
  onmessage = async ({ data: { module, glue, full, measurable } }) => {
    let ran = false;
    try {
      const url = URL.createObjectURL(new Blob([glue], { type: "text/javascript" }));
      const { default: createButterflies } = await import(url);
      const program = await createButterflies({
        view: quietView(1),
        // The glue has no address of its own here; it needs none, given the module.
        locateFile: (path) => path,
        instantiateWasm: (imports, receiveInstance) => {
          WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance));
          return {};
        },
      });
      const largest = program._LargestCount();
      const took = [Infinity, Infinity, Infinity]; // the last three batches, in ms
      for (let count = 1; ; count = Math.min(largest, count * 2)) {
        const start = performance.now();
        clickQuietly(program, count);
        if (count === largest) break;
        took.push(performance.now() - start);
        took.shift();
        const flat = took[2] < took[1] * full && took[1] < took[0] * full && took[0] < Infinity;
        if (flat && took[0] >= measurable) count = largest / 2;
      }
      ran = true;
    } finally {
      postMessage(ran);
    }
  };
}

// Starts the worker; settles once it is done, or cannot start: true when it ran the largest
// batch.
let startWorker = async () => false;

async function runWorker(module, glueUrl) {
  // The glue as the page has it, so both are of one version.
  const glue = await (await fetch(glueUrl)).text();
  const source = URL.createObjectURL(new Blob([`${quietView}\n${clickQuietly}\n(${worker})()`],
    { type: "text/javascript" }));
  const thread = new Worker(source, { type: "module" });
  try {
    return await new Promise((resolve) => {
      thread.addEventListener("message", ({ data }) => resolve(data === true));
      thread.addEventListener("error", () => resolve(false));
      thread.postMessage({ module, glue, full: kFull, measurable: kMeasurableMs });
    });
  } finally {
    thread.terminate();
    URL.revokeObjectURL(source);
  }
}

// Gives the warm-up's worker `module`, whose glue is at `glueUrl`; warmUp starts it. Without
// module workers, or if the worker fails, the page's own batches do it all.
export function readyWorker(module, glueUrl) {
  startWorker = () => runWorker(module, glueUrl).catch(() => false);
}

// Runs `run(deadline)` once the page has nothing more urgent to do: as a background task where
// the browser has them (between any two of the page's tasks, input first), with kSliceMs to
// use; else in an idle period, with its own time (idle periods come between frames only:
// while the user types, one short one a keystroke); else as a plain task.
function whenFree(run) {
  const slice = () => {
    const start = performance.now();
    run({ timeRemaining: () => Math.max(0, kSliceMs - (performance.now() - start)) });
  };
  if (globalThis.scheduler?.postTask) scheduler.postTask(slice, { priority: "background" });
  else if (window.requestIdleCallback) requestIdleCallback(run);
  else setTimeout(slice, 0);
}

// showPicture puts the picture the program holds on the window's canvas.
export function warmUp(program, showPicture) {
  const begun = performance.now();
  const largest = program._LargestCount();
  let page = 0; // the next page of memory to write
  let count = 1; // the next batch's count
  let best = Infinity; // the quickest batch of that count so far, in ms
  let expected = 0; // how long the next batch is expected to take, in ms
  let runs = 0; // batches of that count so far
  let growths = [kMostGrowth, kMostGrowth]; // of the last two doublings
  let previousBest = 0; // the quickest batch of half the count

  // Writes pages of memory until `until`; true once all are written.
  function writeMemory(until) {
    const heap = program.HEAPU8; // taken afresh: the memory may have grown
    const pages = Math.ceil(heap.length / kPageBytes);
    while (page < pages && performance.now() < until) {
      for (const end = Math.min(pages, page + kPagesPerLook); page < end; ++page) {
        const at = page * kPageBytes;
        heap.fill(heap[at], at, at + 1);
      }
    }
    return page >= pages;
  }

  let worked = false; // the worker is done
  let ran = false; // and it ran the largest batch: the code is optimised

  // Runs one batch; true once there is nothing left to warm, or nothing more that fits.
  function runBatch() {
    const start = performance.now();
    clickQuietly(program, count);
    const took = performance.now() - start;
    // The worker had the code optimised: what is left is the page's own butterfly stamp.
    if (ran) return true;
    best = Math.min(best, took);
    ++runs;
    if (count === largest) return true;
    if (previousBest > 0) growths[1] = best / previousBest;
    const growth = Math.min(kMostGrowth, Math.max(kLeastGrowth, ...growths));
    if (best * growth <= kSliceMs) {
      // Twice the count, or the largest, expected to take what the last doublings suggest.
      const full = growth < kFull && previousBest >= kMeasurableMs;
      [count, expected, previousBest, runs] =
        [full ? largest : Math.min(largest, count * 2), best * growth, best, 0];
      growths = [growths[1], kMostGrowth];
      best = Infinity;
      return false;
    }
    // The same count again. Its first batch also paid for compiling code new to it, which the
    // next does not.
    expected = runs === 1 ? Math.min(best, expected) : best;
    return runs >= kMostRepeats || expected > kSliceMs;
  }

  // Batches while each is expected to end within the slice.
  function runBatches(until) {
    while (performance.now() + expected <= until)
      if (runBatch()) return true;
    return false;
  }

  let workerDone;
  let batched = false;
  const step = (deadline) => {
    const until = performance.now() + Math.min(kSliceMs, deadline.timeRemaining());
    if (worked) batched ||= runBatches(until);
    const written = writeMemory(until);
    if (written && batched) {
      showPicture();
      performance.measure("warm-up", { start: begun });
    } else if (written && !worked) workerDone.then(() => whenFree(step));
    else whenFree(step);
  };
  // The worker starts once the window is shown, so that it takes no processor from the
  // page's loading.
  whenFree((deadline) => {
    workerDone = startWorker().then((result) => {
      [worked, ran] = [true, result];
    });
    step(deadline);
  });
}
