// The program's drop timer: one interval at a time, which calls tick.
let timer = 0;

export function stopTimer() {
  clearInterval(timer);
  timer = 0;
}

export function startTimer(milliseconds, tick) {
  stopTimer();
  timer = setInterval(tick, milliseconds);
}
