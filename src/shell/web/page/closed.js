// What the page shows once the game is closed: a page cannot close its own tab, so it says
// the game is closed and offers a new one.
import { create } from './frames.js';

export function showClosed(record) {
  for (const node of document.querySelectorAll('.window, .overlay')) {
    node.remove();
  }
  const closed = create('div', 'closed', document.body);
  create('p', '', closed).textContent = record.notice;
  const again = create('button', '', closed);
  again.type = 'button';
  again.textContent = record.startAgain;
  again.addEventListener('click', () => location.reload());
  again.focus();
}
