// The drawing, under Node: each shape of the core's layout as the SVG
// element it is drawn as.
import assert from 'node:assert/strict';
import test from 'node:test';
import { shapeElement } from '../drawing.mjs';

test('each kind of shape is drawn as its element, with the core\'s coordinates, class and part', () => {
  const cases = [
    [['circle', 'work', 'work', '', 0.1, -0.2, 0.78], { name: 'circle', attributes: { class: 'work', 'data-part': 'work', cx: 0.1, cy: -0.2, r: 0.78 } }],
    [['polygon', 'jaw', 'jaw 1', '', 0, 0, 1, 0, 1, 2], { name: 'polygon', attributes: { class: 'jaw', 'data-part': 'jaw 1', points: '0,0 1,0 1,2' } }],
    // a path's points in pairs, each a line of its own
    [['path', 'dimension', '', '', 0, 0, 1, 1, 2, 2, 3, 5], { name: 'path', attributes: { class: 'dimension', 'data-part': '', d: 'M0,0L1,1M2,2L3,5' } }],
    [['path', 'axis', '', '', 0, 0, 1, 1, 2, 2], { name: 'path', attributes: { class: 'axis', 'data-part': '', d: 'M0,0L1,1' } }],
    [['text', 'label work', 'work', 'work centre', 0.5, 0.25, 0.06, 0.07],
     { name: 'text', attributes: { class: 'label work', 'data-part': 'work', x: 0.5, y: 0.25, 'font-size': 0.06 }, lines: ['work centre'], lineStep: 0.07 }],
    [['text', 'label', '', 'chuck\naxis', 1, 2, 0.05, 0.06],
     { name: 'text', attributes: { class: 'label', 'data-part': '', x: 1, y: 2, 'font-size': 0.05 }, lines: ['chuck', 'axis'], lineStep: 0.06 }],
  ];
  for (const [shape, want] of cases) assert.deepEqual(shapeElement(shape), want, shape.join(' '));
});
