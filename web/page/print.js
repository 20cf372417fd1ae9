// Printing the picture: the print style sheet (print.css) shows the print canvas alone, as
// large as fits the page and never smoothed; this puts the picture's own pixels on it and
// asks the browser to print.

import { drawPicture } from "./picture.js";

// `printed(error)`: the browser is done with the print dialog (null), or printing failed.
export function picturePrinter(program, printed) {
  const canvas = document.getElementById("print-picture");
  const pageStyle = document.head.appendChild(document.createElement("style"));
  // The browser's own print command prints the picture as it is then, too.
  window.addEventListener("beforeprint", () => drawPicture(program, canvas));

  return function printPicture(documentName, landscape) {
    drawPicture(program, canvas);
    // The orientation the dialog starts with.
    pageStyle.textContent = `@page { size: ${landscape ? "landscape" : "portrait"}; }`;
    // The job's name in the printer's queue is the document's title.
    const title = document.title;
    document.title = documentName;
    let answered = false;
    const done = (error) => {
      if (answered) return;
      answered = true;
      window.removeEventListener("afterprint", onAfterPrint);
      document.title = title;
      printed(error);
    };
    // The browser does not tell printing from cancelling: either way it is done. Where print()
    // returns before its dialog has closed, and where afterprint never comes (a frame that
    // may not print), the program must not wait for it.
    const onAfterPrint = () => done(null);
    window.addEventListener("afterprint", onAfterPrint);
    queueMicrotask(() => {
      try {
        window.print();
        done(null);
      } catch (error) {
        done(error);
      }
    });
  };
}
