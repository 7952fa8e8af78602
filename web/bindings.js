// The core's entry points as JavaScript functions, bound once for the page
// and for the core's tests under Node, so that both call it alike.
'use strict';

function bindEccentricCore(module) {
  const fn = (name, result, args) => module.cwrap(name, result, args);
  return {
    forms: fn('ec_forms', 'number', ['number']),
    formMode: fn('ec_form_mode', 'number', ['number', 'number']),
    questions: fn('ec_questions', 'number', ['number', 'number']),
    question: fn('ec_question', 'string', ['number', 'number', 'number']),
    dflt: fn('ec_default', 'string', ['number', 'number', 'number', 'number']),
    unit: fn('ec_unit', 'string', ['number']),
    convert: fn('ec_convert', 'string', ['string', 'number']),
    read: fn('ec_read', 'number', ['string']),
    setField: fn('ec_set_field', null, ['number', 'string']),
    compute: fn('ec_compute', 'number', ['number', 'number', 'number']),
    fieldState: fn('ec_field_state', 'number', ['number']),
    fieldMessage: fn('ec_field_message', 'string', ['number']),
    lines: fn('ec_lines', 'string', []),
    alert: fn('ec_alert', 'string', []),
    summary: fn('ec_summary', 'string', []),
    rows: fn('ec_rows', 'number', []),
    cell: fn('ec_cell', 'string', ['number', 'number']),
    drawingKind: fn('ec_drawing_kind', 'number', []),
    drawing: fn('ec_drawing', 'number', ['number']),
    description: fn('ec_drawing_description', 'string', []),
    label: fn('ec_drawing_label', 'string', ['number']),
  };
}
