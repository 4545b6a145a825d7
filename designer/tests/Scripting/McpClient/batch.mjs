// The bounds of a batch through the official SDK: a batch over the limit
// of its text, of the pixels of its pictures or of the texts its copies
// make is refused before anything of it runs, naming the limit; one at the
// limit runs; a call of another client while a batch runs is served between
// its items, within a second; and three batches of texts leave the
// program's memory within a bound. How long a batch at the limit takes in a release build is
// bench/bench_mcp_batch.cpp's to measure.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { connect, endProgram, homeEnvironment, prepareHome, programId, residentKilobytes } from './harness.mjs';

// A PNG whose header announces the size; no pixel follows, as the limit is
// looked at before anything is decoded.
function pictureHeader(file, width, height) {
  const header = Buffer.alloc(33);
  Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]).copy(header, 0);
  header.writeUInt32BE(13, 8);
  header.write('IHDR', 12, 'latin1');
  header.writeUInt32BE(width, 16);
  header.writeUInt32BE(height, 20);
  header[24] = 8;
  header[25] = 2;
  fs.writeFileSync(file, header);
}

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

  // Twenty pictures of 6000 x 6000 pixels: refused whole before anything
  // loads, naming the limit; so is one of them alone.
  const picture = path.join(home, 'big.png');
  pictureHeader(picture, 6000, 6000);
  const pictures = await batch(
    client,
    Array.from({ length: 20 }, (_, i) => ({ tool: 'add_graph_file', args: { x: 10 + i, y: 10, graphPath: picture } })),
  );
  assert.equal(pictures.isError, true, JSON.stringify(pictures).slice(0, 400));
  assert.equal(pictures.structuredContent.errorCode, 'INVALID_PARAMETER');
  assert.match(pictures.structuredContent.error, /pictures of 720000000 pixels; a batch loads at most 25000000/);
  const single = await client.callTool({ name: 'add_graph_file', arguments: { x: 10, y: 10, graphPath: picture } });
  assert.equal(single.isError, true, JSON.stringify(single).slice(0, 400));
  assert.match(JSON.stringify(single.structuredContent), /6000 x 6000 = 36000000 pixels; a call loads at most 25000000/);

  // A hundred copies of a text of 32766 bytes: refused whole, before any
  // copy is made, naming the limit.
  const long = await client.callTool({ name: 'add_text', arguments: { x: 10, y: 150, text: 'W'.repeat(32766) } });
  assert.notEqual(long.isError, true, JSON.stringify(long).slice(0, 400));
  const copies = await batch(
    client,
    Array.from({ length: 100 }, () => ({ tool: 'duplicate_element', args: { element: long.structuredContent.created.name } })),
  );
  assert.equal(copies.isError, true, JSON.stringify(copies).slice(0, 400));
  assert.match(copies.structuredContent.error, /3276600 of them in the elements duplicate_element copies/);
  assert.equal(await elementCount(client), 1);
  await client.callTool({ name: 'remove_element', arguments: { element: long.structuredContent.created.name } });
  assert.equal(await elementCount(client), 0);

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

  // A batch of a hundred elements ends within its time, and another
  // client's calls while it runs are answered between its items, each
  // within a second.
  const started = Date.now();
  const hundred = batch(
    client,
    Array.from({ length: 100 }, (_, i) => ({
      tool: 'add_drill_hole',
      args: { x: 5 + (i % 20) * 14, y: 200 - 10 - Math.floor(i / 20) * 9, diameter: 2 },
    })),
  );
  const waits = [];
  let ended = false;
  hundred.then(() => {
    ended = true;
  });
  while (!ended) {
    const asked = Date.now();
    const other = await clients[1].callTool({ name: 'has_frontpanel', arguments: {} });
    assert.notEqual(other.isError, true, JSON.stringify(other));
    waits.push(Date.now() - asked);
  }
  const ran = await hundred;
  const seconds = (Date.now() - started) / 1000;
  assert.equal(ran.structuredContent.successful, 100, JSON.stringify(ran).slice(0, 400));
  console.log(`a batch of 100 holes: ${seconds} s; the other client's ${waits.length} calls took at most ${Math.max(...waits)} ms`);
  assert.ok(seconds < 60, `the batch took ${seconds} s`);
  assert.ok(waits.length >= 2, 'the other client was answered while the batch ran');
  assert.ok(Math.max(...waits) < 1000, `another client waited ${Math.max(...waits)} ms`);
  const grown = (residentKilobytes(pid) - before) / 1024;
  console.log(`three batches of four texts of 500 bytes: the program grew by ${grown.toFixed(1)} MB`);
  assert.ok(grown < 60, `the program grew by ${grown} MB`);
} finally {
  await Promise.all(clients.map((client) => client.close()));
  await endProgram(home, dataFolder);
}
