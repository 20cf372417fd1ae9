// Keeps the clicks made on the window's controls while the program is still loading, and gives
// them, in order, to the program once it is ready: such a click is neither lost nor run twice.
// The build writes this script into index.html, so it holds from the moment the window shows.
(() => {
  const root = document.documentElement;
  const kept = [];
  document.addEventListener("click", (event) => {
    if (root.dataset.state !== "loading") return;
    const control = event.target instanceof Element ? event.target.closest(".control") : null;
    if (!control) return;
    event.stopImmediatePropagation();
    kept.push(control);
  }, true);
  // Ready, the clicks go to the program; failed, they go with the page.
  const observer = new MutationObserver(() => {
    if (root.dataset.state === "loading") return;
    observer.disconnect();
    if (root.dataset.state === "ready") for (const control of kept.splice(0)) control.click();
  });
  observer.observe(root, { attributes: true, attributeFilter: ["data-state"] });
})();
