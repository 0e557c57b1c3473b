// A drawn control pressed as the desktop's buttons are: pushed in while the pointer holds it
// down over it, raised again while the pointer strays off it, and acting only when let go
// over it.

const over = (node, event) => {
  const box = node.getBoundingClientRect();
  return (
    event.clientX >= box.left &&
    event.clientX < box.right &&
    event.clientY >= box.top &&
    event.clientY < box.bottom
  );
};

// push(down) draws node pushed in or raised; act() is what it does.
export function pressable(node, push, act) {
  // The node keeps the pointer it was pressed by: it hears where it goes until let go.
  node.addEventListener('pointerdown', (event) => {
    if (event.button === 0) {
      node.setPointerCapture(event.pointerId);
      push(true);
    }
  });
  node.addEventListener('pointermove', (event) => {
    if (node.hasPointerCapture(event.pointerId)) {
      push(over(node, event));
    }
  });
  node.addEventListener('pointerup', (event) => {
    if (node.hasPointerCapture(event.pointerId)) {
      push(false);
      if (over(node, event)) {
        act();
      }
    }
  });
  node.addEventListener('lostpointercapture', () => push(false));
  // A click with no pointer behind it is assistive technology pressing the button.
  node.addEventListener('click', (event) => {
    if (event.detail === 0) {
      act();
    }
  });
}
