// The bounds of a batch through the official SDK: a batch over the limit
// of its text is refused before anything of it runs, naming the limit; one
// at the limit runs; a call of another client while a batch runs is served
// (after it); and three batches of texts leave the program's memory within
// a bound. How long a batch at the limit takes in a release build is
// bench/bench_mcp_batch.cpp's to measure.
import assert from 'node:assert/strict';
import { connect, endProgram, homeEnvironment, prepareHome, programId, residentKilobytes } from './harness.mjs';

const TextLimit = 65536;
const { home, dataFolder } = prepareHome();
const environment = homeEnvironment(home);
// The sanitizer's quarantine would hold freed memory back for a while; the
// program's own use is what counts here.
environment.ASAN_OPTIONS = 'quarantine_size_mb=8:detect_leaks=0';
const clients = [];
const batch = (client, operations) =>
  client.callTool({ name: 'batch_operations', arguments: { operations } }, undefined, { timeout: 170000 });
const elementCount = async (client) =>
  JSON.parse((await client.readResource({ uri: 'plw://state' })).contents[0].text).elements.length;

try {
  clients.push(await connect(environment));
  const [client] = clients;
  const panel = await client.callTool({
    name: 'new_frontpanel',
    arguments: { name: 'batch', thickness: 2, width: 300, height: 200 },
  });
  assert.notEqual(panel.isError, true, JSON.stringify(panel));

  // One byte over the limit: refused whole, nothing added.
  const over = await batch(client, [
    { tool: 'add_text', args: { x: 10, y: 10, text: 'W'.repeat(32766) } },
    { tool: 'add_text', args: { x: 10, y: 30, text: 'W'.repeat(32766) } },
    { tool: 'add_text', args: { x: 10, y: 50, text: 'W'.repeat(TextLimit - 2 * 32766 + 1) } },
  ]);
  assert.equal(over.isError, true, JSON.stringify(over).slice(0, 400));
  assert.equal(over.structuredContent.errorCode, 'INVALID_PARAMETER');
  assert.match(over.structuredContent.error, /65537 bytes of text; a batch takes at most 65536 bytes/);
  assert.equal(await elementCount(client), 0);

  // At the limit: it runs (here lookups of long names, which find nothing).
  const at = await batch(client, [
    { tool: 'get_element', args: { element: 'n'.repeat(32768) } },
    { tool: 'get_element', args: { element: 'm'.repeat(32768) } },
  ]);
  assert.equal(at.structuredContent.failed, 2, JSON.stringify(at).slice(0, 400));
  assert.equal(at.structuredContent.errors[0].errorCode, 'ELEMENT_NOT_FOUND');

  // Three batches of texts; another client's call while one runs.
  clients.push(await connect(environment));
  const pid = programId(dataFolder);
  const before = residentKilobytes(pid);
  for (let round = 0; round < 3; ++round) {
    const operations = [0, 1, 2, 3].map((i) => ({
      tool: 'add_text',
      args: { x: 10, y: 10 + round * 60 + i * 14, text: 'W'.repeat(500) },
    }));
    const running = batch(client, operations);
    const other = await clients[1].callTool({ name: 'has_frontpanel', arguments: {} });
    assert.notEqual(other.isError, true, JSON.stringify(other));
    const done = await running;
    assert.notEqual(done.isError, true, JSON.stringify(done).slice(0, 400));
    assert.equal(done.structuredContent.successful, 4);
  }
  assert.equal(await elementCount(client), 12);
  const grown = (residentKilobytes(pid) - before) / 1024;
  console.log(`three batches of four texts of 500 bytes: the program grew by ${grown.toFixed(1)} MB`);
  assert.ok(grown < 60, `the program grew by ${grown} MB`);
} finally {
  await Promise.all(clients.map((client) => client.close()));
  await endProgram(home, dataFolder);
}
