// The picture's edge: a one-pixel frame in the system's text colour just outside it wherever
// the program says the picture needs one (where colours are forced, or the window is as white
// as the picture). The page reports what the user asked of the browser and the window's
// colour, and asks again whenever the setting changes.

const forced = matchMedia("(forced-colors: active)");
const more = matchMedia("(prefers-contrast: more)");

// `frame` is the window's element; `needsFrame(forced, more, windowColour)` the program's
// answer, the colour as 0xRRGGBB.
export function wirePictureEdge(picture, frame, needsFrame) {
  const apply = () => {
    const [r, g, b] = getComputedStyle(frame).backgroundColor.match(/[\d.]+/g).map(Number);
    picture.classList.toggle("framed",
      needsFrame(forced.matches, more.matches, (r << 16) | (g << 8) | b));
  };
  apply();
  forced.addEventListener("change", apply);
  more.addEventListener("change", apply);
}
