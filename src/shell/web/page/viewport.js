// What the page tells the program of the browser's window: its density and room, when it
// changes, and whether the page is shown.
import { onFaceCome, setRatio } from './frames.js';

// The device pixel ratio and the viewport's width and height in CSS pixels, the ratio also
// set for the page's own placing.
export function metrics() {
  const ratio = window.devicePixelRatio || 1;
  setRatio(ratio);
  return [ratio, window.innerWidth, window.innerHeight];
}

// A hidden page's timers are throttled: suspend(hidden) has the program stop its drop timer
// until it is shown again.
export function followVisibility(suspend) {
  const follow = () => suspend(document.visibilityState !== 'visible');
  follow();
  document.addEventListener('visibilitychange', follow);
}

// A new size or density, a turned phone: resize(...metrics()) lays the windows out again to
// fit. So it does when a face a text was measured in has come.
export function followViewport(resize) {
  const layOutAgain = () => resize(...metrics());
  window.addEventListener('resize', layOutAgain);
  onFaceCome(layOutAgain);
}
