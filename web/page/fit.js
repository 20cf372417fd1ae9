// Fits the window to the viewport. The picture keeps its box of the layout's size in CSS
// pixels at any pixel ratio; the browser scales it by the nearest picture pixel (see
// style.css), so a change of ratio redraws it with nothing to do here. A viewport narrower or
// shorter than the window (a phone, a small window) gets the whole window scaled down,
// proportions kept, so nothing needs panning sideways.

const win = document.querySelector(".window");

function fit() {
  const body = getComputedStyle(document.body);
  // The viewport's size, as the layout sees it (never zoomed out to make room).
  const { clientWidth, clientHeight } = document.documentElement;
  const roomX = clientWidth - parseFloat(body.marginLeft) - parseFloat(body.marginRight);
  const roomY = clientHeight - parseFloat(body.marginTop) - parseFloat(body.marginBottom);
  // offsetWidth and offsetHeight are the window's own size: a transform does not change them.
  const scale = Math.min(1, roomX / win.offsetWidth, roomY / win.offsetHeight);
  const scaled = scale > 0 && scale < 1;
  win.style.transform = scaled ? `scale(${scale})` : "";
  // A transform leaves the layout box as it was: give back the room the window no longer takes.
  win.style.marginRight = scaled ? `${win.offsetWidth * (scale - 1)}px` : "";
  win.style.marginBottom = scaled ? `${win.offsetHeight * (scale - 1)}px` : "";
}

// Fits the window now and whenever the viewport changes size.
export function fitWindow() {
  fit();
  window.addEventListener("resize", fit);
}
