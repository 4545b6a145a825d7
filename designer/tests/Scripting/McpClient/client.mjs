// The design program through its stdio entry, driven by the official MCP
// TypeScript SDK's client as an assistant drives it: the SDK starts
// "Platewright --mcp-stdio" in a home of the test's own, which starts the
// design program; the client lists every tool, calls tools whose structured
// content it checks against their reply schemas (a success, an unknown
// element, a schema violation, a search without hits), reads the state,
// pings. Any error the SDK raises fails the test. The design program that
// the entry started is ended at the end, by the process id of its instance
// lock.
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StdioClientTransport } from '@modelcontextprotocol/sdk/client/stdio.js';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const program = process.env.PW_PROGRAM;
assert.ok(program, 'PW_PROGRAM names the design program');

// A home in which the design program starts without a question.
const home = fs.mkdtempSync(path.join(os.tmpdir(), 'pw-mcp-sdk-'));
const dataFolder = path.join(home, '.Platewright');
fs.mkdirSync(dataFolder, { recursive: true });
fs.mkdirSync(path.join(home, 'config'));
fs.writeFileSync(path.join(dataFolder, 'Platewright.conf'), '[Options/MsgNoShow]\nchangeToWebshop=1\n');

const environment = {
  ...process.env,
  HOME: home,
  XDG_CONFIG_HOME: path.join(home, 'config'),
  LANG: 'de_DE.UTF-8',
  PLATEWRIGHT_MCP_PORT: '0',
  DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent/bus',
};
if (process.env.PW_LSAN_SUPPRESSIONS)
  environment.LSAN_OPTIONS = `suppressions=${process.env.PW_LSAN_SUPPRESSIONS}`;

// The process id in the design program's instance lock (digits, then
// padding).
function programId() {
  try {
    const match = /^\s*(\d+)/.exec(fs.readFileSync(path.join(dataFolder, 'Platewright'), 'latin1'));
    return match ? Number(match[1]) : undefined;
  } catch {
    return undefined;
  }
}

async function endProgram() {
  const id = programId();
  if (id === undefined)
    return;
  try {
    process.kill(id, 'SIGKILL');
  } catch {
    return;
  }
  for (let i = 0; i < 100; ++i) {
    try {
      process.kill(id, 0);
    } catch {
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const transport = new StdioClientTransport({
  command: program,
  args: ['--mcp-stdio'],
  env: environment,
  stderr: 'inherit',
});
const client = new Client({ name: 'platewright-test', version: '1.0.0' });

try {
  await client.connect(transport);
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
  assert.equal(violation.structuredContent.errorCode, 'input_schema_violation');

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

  console.log('the SDK connected, listed, called, read and pinged without an error');
} finally {
  await client.close();
  await endProgram();
  fs.rmSync(home, { recursive: true, force: true });
}
