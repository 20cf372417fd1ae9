// Warms the at-once batch in idle time once the page is shown (see warm_up.cpp), so the
// user's first large batch runs the engine's optimised code like every later one.

// The engine compiles each function on its first call, with a quick compiler, and again at
// its optimising tier in the background once it has run enough. One batch as large as a
// user's largest gets every function of it there.
export function warmUp(program) {
  const idle = window.requestIdleCallback ?? ((run) => setTimeout(run, 50));
  const batches = [program._LargestCount()];
  const next = () => {
    if (batches.length === 0) return;
    program._WarmUp(batches.shift());
    idle(next);
  };
  idle(next);
}
