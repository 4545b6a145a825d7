// The design program through its stdio entry, driven by the official MCP
// TypeScript SDK's client as an assistant drives it: the SDK starts
// "Platewright --mcp-stdio" in a home of the test's own, which starts the
// design program; the client lists every tool, calls tools whose structured
// content it checks against their reply schemas (a success, an unknown
// element, a schema violation, a search without hits), reads the state,
// pings; a thread that changes a hole's diameter opens no window of the
// program and the reply says so; every error code's reply is flagged as an
// error. Any error the SDK raises fails the test. The design program is
// ended at the end.
import assert from 'node:assert/strict';
import { connect, endProgram, homeEnvironment, prepareHome, programId, sleep, topLevelWindows } from './harness.mjs';

const { home, dataFolder } = prepareHome();
let client;

try {
  client = await connect(homeEnvironment(home));
  assert.equal(client.getServerVersion().name, 'PLW-MCP');

  const { tools } = await client.listTools();
  assert.equal(tools.length, 68);
  assert.ok(tools.every((tool) => tool.outputSchema), 'every tool publishes its reply schema');

  const panel = await client.callTool({
    name: 'new_frontpanel',
    arguments: { name: 'sdk', thickness: 2, width: 100, height: 50 },
  });
  assert.notEqual(panel.isError, true, JSON.stringify(panel));
  assert.equal(panel.structuredContent.success, true);

  const hole = await client.callTool({ name: 'add_drill_hole', arguments: { x: 20, y: 25, diameter: 3.2 } });
  assert.notEqual(hole.isError, true, JSON.stringify(hole));
  assert.equal(hole.structuredContent.created.type, 'DrillHole');

  // The errors come as results, their structured content checked too.
  const missing = await client.callTool({ name: 'get_element', arguments: { element: 'no such element' } });
  assert.equal(missing.isError, true, JSON.stringify(missing));
  assert.equal(missing.structuredContent.success, false);
  assert.equal(missing.structuredContent.errorCode, 'ELEMENT_NOT_FOUND');
  assert.equal(missing.structuredContent.lookupKey, 'no such element');

  const violation = await client.callTool({ name: 'add_drill_hole', arguments: { x: 'left', y: 1 } });
  assert.equal(violation.isError, true, JSON.stringify(violation));
  assert.equal(violation.structuredContent.errorCode, 'INPUT_SCHEMA_VIOLATION');

  const state = await client.readResource({ uri: 'plw://state' });
  assert.equal(state.contents[0].mimeType, 'application/json');
  assert.match(state.contents[0].text, /DrillHole/);

  assert.deepEqual(await client.ping(), {});

  const search = await client.callTool({
    name: 'search_documentation',
    arguments: { query: 'qqqzyxw' },
  });
  assert.notEqual(search.isError, true, JSON.stringify(search));
  assert.equal(search.structuredContent.result_count, 0);
  assert.deepEqual(search.structuredContent.results, []);

  // An M5 thread on the 4.2 mm hole drilled for it: the hole takes M5's
  // nominal diameter and pitch (it is drilled at M5's core diameter), the
  // reply says what changed, the program opens no window over it, and the
  // next call is served at once.
  const pid = programId(dataFolder);
  assert.ok(pid, 'the program wrote its instance lock');
  const windows = topLevelWindows(pid);
  assert.ok(windows.length > 0, 'the main window is seen');
  // The name of the element a call added.
  const add = async (name, args) => {
    const added = await client.callTool({ name, arguments: args });
    assert.notEqual(added.isError, true, JSON.stringify(added));
    return added.structuredContent.created.name;
  };
  const tapped = await add('add_drill_hole', { x: 40, y: 25, diameter: 4.2 });
  const threaded = await client.callTool({
    name: 'update_drillhole',
    arguments: { element: tapped, threading: 'Metric-M5' },
  });
  assert.notEqual(threaded.isError, true, JSON.stringify(threaded));
  assert.deepEqual(threaded.structuredContent.updated.changed, ['threading', 'diameter']);
  assert.equal(threaded.structuredContent.updated.specific.diameter, 5);
  assert.equal(threaded.structuredContent.updated.specific.threading.pitch, 0.8);
  assert.match(threaded.structuredContent.warnings[0], /from 4\.2 mm to 5 mm, the nominal diameter of Metric-M5/);
  // A box would come up once the program is idle again.
  await sleep(1000);
  // (The splash screen may have gone meanwhile.)
  assert.deepEqual(
    topLevelWindows(pid).filter((window) => !windows.includes(window)),
    [],
    'no window opened',
  );
  const started = Date.now();
  const read = await client.callTool({ name: 'get_element', arguments: { element: tapped } });
  assert.ok(Date.now() - started < 5000, `the next call took ${Date.now() - started} ms`);
  assert.notEqual(read.isError, true, JSON.stringify(read));
  assert.equal(read.structuredContent.element.specific.diameter, 5, JSON.stringify(read.structuredContent));

  // One call per error code: each reply is flagged as an error, with the
  // code in its structured content.
  const stroke = await add('add_line', { x1: 5, y1: 5, x2: 5, y2: 20 });
  const errors = [
    ['INPUT_SCHEMA_VIOLATION', 'add_drill_hole', { x: 'left', y: 1 }],
    ['ELEMENT_NOT_FOUND', 'get_element', { element: 'no such element' }],
    ['WRONG_ELEMENT_TYPE', 'update_dhole', { element: tapped, width: 3 }],
    ['INVALID_PRESET', 'update_drillhole', { element: tapped, threading: 'Metric-M99' }],
    ['D_HOLE_GEOMETRY_INVALID', 'add_dhole', { x: 10, y: 10, diameter: 10, width: 3 }],
    ['REVERSESIDE_NOT_SUPPORTED', 'set_element_flags', { element: stroke, reverseSide: true }],
    ['UNSUPPORTED_OPERATION', 'resize_element', { element: tapped, width: 8, height: 8 }],
    // The refusals made before any script runs.
    ['BUILD_ERROR', 'save_frontpanel', { filename: `${home}/panel.txt` }],
    ['BUILD_ERROR', 'set_element_name', { element: tapped, newName: '' }],
    ['BUILD_ERROR', 'add_text', { x: 10, y: 10, text: 'W'.repeat(32767) }],
    ['BUILD_ERROR', 'add_graph_file', { x: 10, y: 10, graphPath: `${home}/missing.png` }],
    [
      'BUILD_ERROR',
      'add_dxf_contour_draw',
      { x: 10, y: 10, segments: [{ type: 'lineTo', x: 5, y: 0 }, { type: 'lineTo', x: 5, y: 5 }, { type: 'finish' }] },
    ],
    [
      'INVALID_PARAMETER',
      'batch_operations',
      { operations: [{ tool: 'add_text', args: { x: 1, y: 1, text: 'W'.repeat(32766) } }, { tool: 'add_text', args: { x: 1, y: 2, text: 'W'.repeat(32766) } }, { tool: 'add_text', args: { x: 1, y: 3, text: 'W'.repeat(32766) } }] },
    ],
  ];
  for (const [code, name, args] of errors) {
    const reply = await client.callTool({ name, arguments: args });
    assert.equal(reply.isError, true, `${code} from ${name}: ${JSON.stringify(reply).slice(0, 400)}`);
    assert.equal(reply.structuredContent.success, false, `${code} from ${name}`);
    assert.equal(reply.structuredContent.errorCode, code, `${name}: ${JSON.stringify(reply.structuredContent)}`);
  }
  // A batch whose every operation failed is an error too.
  const failed = await client.callTool({
    name: 'batch_operations',
    arguments: { operations: [{ tool: 'get_element', args: { element: 'no such element' } }] },
  });
  assert.equal(failed.isError, true, JSON.stringify(failed));
  assert.equal(failed.structuredContent.failed, 1);
  // None of these calls opened a window either.
  await sleep(1000);
  assert.deepEqual(
    topLevelWindows(pid).filter((window) => !windows.includes(window)),
    [],
    'no window opened by the calls that failed',
  );

  console.log('the SDK connected, listed, called, read and pinged without an error');
} finally {
  if (client)
    await client.close();
  await endProgram(home, dataFolder);
}
