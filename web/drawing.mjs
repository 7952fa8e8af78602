// The drawing: the core's list of shapes as SVG elements, each changed in
// place where it was drawn before. The core gives every coordinate, the
// class a shape is drawn in and the part it belongs to; this places
// nothing itself. shapeElement is the page's logic, which the Node tests
// import; the build puts all of it inside the page's script (see
// assemble.mjs).
import { $, setAttributes, setText, setWords } from './dom.mjs';

const SVG = 'http://www.w3.org/2000/svg';

// The element one shape of the core's layout is drawn as: its name and
// attributes, and for a text its lines, each lineStep below the last.
export function shapeElement([kind, style, part, words, ...n]) {
  const common = { class: style, 'data-part': part };
  const pairs = [];
  for (let i = 0; i + 1 < n.length; i += 2) pairs.push([n[i], n[i + 1]]);
  switch (kind) {
    case 'circle': return { name: 'circle', attributes: { ...common, cx: n[0], cy: n[1], r: n[2] } };
    case 'polygon': return { name: 'polygon', attributes: { ...common, points: pairs.map((p) => p.join(',')).join(' ') } };
    case 'path': {
      // a path of lines, each from one point to the next
      const d = [];
      for (let i = 0; i + 1 < pairs.length; i += 2) d.push(`M${pairs[i]}L${pairs[i + 1]}`);
      return { name: 'path', attributes: { ...common, d: d.join('') } };
    }
    default:
      return { name: 'text', attributes: { ...common, x: n[0], y: n[1], 'font-size': n[2] }, lines: words.split('\n'), lineStep: n[3] };
  }
}

// The child at index of parent as an SVG element of that name with those
// attributes: the one there, changed in place, or a new one in its stead.
function svgAt(parent, index, name, attributes) {
  let element = parent.children[index];
  if (!element || element.localName !== name || element.attributes.length !== Object.keys(attributes).length) {
    const made = document.createElementNS(SVG, name);
    if (element) element.replaceWith(made);
    else parent.appendChild(made);
    element = made;
  }
  setAttributes(element, attributes);
  return element;
}

// One shape as the SVG element at index of parent.
function drawShape(shape, parent, index) {
  const { name, attributes, lines, lineStep } = shapeElement(shape);
  const element = svgAt(parent, index, name, attributes);
  if (!lines) return;
  if (lines.length === 1) {
    if (element.firstElementChild) element.replaceChildren();
    setText(element, lines[0]);
    return;
  }
  // a label of several lines, each the given distance below the last
  if (element.firstChild && !element.firstElementChild) element.replaceChildren();
  lines.forEach((line, i) => setText(svgAt(element, i, 'tspan', { x: attributes.x, dy: i ? lineStep : 0 }), line));
  while (element.children.length > lines.length) element.lastElementChild.remove();
}

// Shapes as the children of parent, those left over removed.
function drawShapes(list, parent) {
  list.forEach((shape, i) => drawShape(shape, parent, i));
  while (parent.children.length > list.length) parent.lastElementChild.remove();
}

// The drawing of the page's answer: render shows an answer's words and
// the core's layout as it gave it, so that a keystroke that changes
// neither touches nothing; clear leaves only the description.
export function makeDrawing() {
  let shownSketch = '';
  const describe = (description) => {
    setText($('drawing-title'), description);
    setWords($('drawing-caption'), description);
  };
  return {
    render(answer) {
      describe(answer.description);
      const sketch = answer.sketch;
      const text = JSON.stringify(sketch);
      if (text === shownSketch) return;
      shownSketch = text;
      const body = $('drawing-body'), detail = $('drawing-detail');
      // the view's units per unit of length, for the tests to read it back
      if (sketch.shapes.length) setAttributes($('drawing'), { viewBox: sketch.view.join(' '), 'data-scale': sketch.scale });
      drawShapes(sketch.shapes, body);
      if (!sketch.shapes.length || !sketch.detail.length) {
        detail.replaceChildren();
        return;
      }
      // the detail, laid out at its own scale, shows only inside its frame
      const [x, y, width, height] = sketch.frame;
      svgAt(svgAt(detail, 0, 'clipPath', { id: 'detail-clip' }), 0, 'rect', { x, y, width, height });
      drawShapes(sketch.detail, svgAt(detail, 1, 'g', { 'clip-path': 'url(#detail-clip)' }));
    },
    clear(description) {
      shownSketch = '';
      $('drawing-body').replaceChildren();
      $('drawing-detail').replaceChildren();
      describe(description);
    },
    // drawn again whole at the next answer, as after a change of language
    forget() {
      shownSketch = '';
    },
  };
}
