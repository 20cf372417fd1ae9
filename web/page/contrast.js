// The captions' colours under the user's contrast setting. The program picks each colour;
// the page reports what the user asked of the browser and the colours around each caption,
// and asks again whenever the setting changes.

const forced = matchMedia("(forced-colors: active)");
const more = matchMedia("(prefers-contrast: more)");

// "rgb(r, g, b)" or "rgba(r, g, b, a)" as 0xRRGGBB, or null where it is transparent.
function rgbOf(css) {
  const [r, g, b, a = 1] = css.match(/[\d.]+/g).map(Number);
  return a === 0 ? null : (r << 16) | (g << 8) | b;
}

// The colour behind `element`: its own background, or the first one under it.
function backgroundOf(element) {
  for (let e = element; e; e = e.parentElement) {
    const colour = rgbOf(getComputedStyle(e).backgroundColor);
    if (colour !== null) return colour;
  }
  return 0xffffff;
}

// The system's colour `name` (CanvasText, ButtonText ...) as the browser resolves it now.
function systemColour(name) {
  const probe = document.body.appendChild(document.createElement("span"));
  probe.style.cssText = `color: ${name}; forced-color-adjust: none; display: none`;
  const colour = rgbOf(getComputedStyle(probe).color);
  probe.remove();
  return colour;
}

// `colourOf(name, forced, more, background, systemText)`: the program's colour (0xRRGGBB)
// for the caption of the control `name`.
export function wireContrast(controls, colourOf) {
  const apply = () => {
    const text = { button: systemColour("ButtonText"), input: systemColour("FieldText"),
      other: systemColour("CanvasText") };
    for (const control of controls) {
      const systemText = text[control.localName] ?? text.other;
      const colour = colourOf(control.id, forced.matches, more.matches, backgroundOf(control),
        systemText);
      control.style.color = `#${colour.toString(16).padStart(6, "0")}`;
    }
  };
  apply();
  forced.addEventListener("change", apply);
  more.addEventListener("change", apply);
}
