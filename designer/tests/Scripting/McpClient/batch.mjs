// The bounds of a batch through the official SDK: a batch over the limit
// of its text, of the pixels of its pictures, of its values, of the texts
// its copies make or of the steps of work it would do is refused before
// anything of it runs, naming the limit; one at each limit runs within its
// time while another client's calls are served between its items (each
// within a second in the program people run, a few hundred milliseconds
// here under the sanitizers: the test allows three seconds, as a machine
// busy with every other test group slows it down several times over); a
// call over its own limit of work is refused; and three batches of texts
// leave the program's memory within a bound. How long a batch at the limit
// and the other call's wait take in a release build is
// bench/bench_mcp_batch.cpp's to measure.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { connect, endProgram, homeEnvironment, prepareHome, programId, residentKilobytes } from './harness.mjs';

// The most another client's call may wait while a batch runs, in this
// sanitized build on a machine busy with the other test groups.
const otherCallMostMs = 3000;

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

// A PNG of black pixels that the program can load.
function blackPicture(file, width, height) {
  const chunk = (type, data) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(zlib.crc32(body));
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  const rows = Buffer.alloc(height * (1 + 3 * width));
  fs.writeFileSync(
    file,
    Buffer.concat([
      Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
      chunk('IHDR', header),
      chunk('IDAT', zlib.deflateSync(rows)),
      chunk('IEND', Buffer.alloc(0)),
    ]),
  );
}

// A closed square of the segments of add_hpgl_draw, with this many in all
// (start and finish among them).
function drawnPath(segments) {
  const path = [{ type: 'start', x: 0, y: 0 }];
  for (let i = 1; i < segments - 1; ++i) path.push({ type: 'lineTo', x: (i % 2) * 0.5, y: i * 0.01 });
  path.push({ type: 'finish' });
  return path;
}

const TextLimit = 65536;
const ValueLimit = 20000;
const PixelLimit = 25000000;
const StepLimit = 150000;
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

  clients.push(await connect(environment));
  // A batch, run while the other client calls again and again: its reply,
  // its time and the waits of the other client's calls answered before the
  // batch's reply came. The call that is under way when it comes also waits
  // for the canvas to draw what the batch made, which takes the canvas its
  // time for every letter on the panel (a few tenths of a second for the
  // batch at the limit of its text in the program people run, several
  // seconds under the sanitizers): that one is only logged.
  const whileServed = async (operations) => {
    const started = Date.now();
    let ended = false;
    const running = batch(client, operations).then((reply) => {
      ended = true;
      return reply;
    });
    const waits = [];
    let last = 0;
    while (!ended) {
      const asked = Date.now();
      const other = await clients[1].callTool({ name: 'has_frontpanel', arguments: {} });
      assert.notEqual(other.isError, true, JSON.stringify(other));
      if (ended)
        last = Date.now() - asked;
      else
        waits.push(Date.now() - asked);
    }
    return { reply: await running, seconds: (Date.now() - started) / 1000, waits, last };
  };

  // A batch at each limit, on a panel of its own: it runs whole within its
  // time (generous, as the sanitizers' build is several times slower than
  // the program people run), and the other client is served between its
  // items within a second; one past the limit is refused up front, naming
  // it.
  const pictures25 = Array.from({ length: 25 }, (_, i) => {
    const file = path.join(home, `mpx-${i}.png`);
    blackPicture(file, 1000, 1000);
    return { tool: 'add_graph_file', args: { x: 10 + i * 10, y: 100, graphPath: file } };
  });
  const onePixel = path.join(home, 'one-pixel.png');
  pictureHeader(onePixel, 1, 1);
  // 20,000 values: nine of each operation's besides its segments, four of
  // each segment but the last, which has two.
  const drawn = Array.from({ length: 100 }, (_, i) => ({
    tool: 'add_hpgl_draw',
    args: { x: 10 + (i % 10) * 25, y: 10 + Math.floor(i / 10) * 18, pens: [{ color: 1 }], paths: [{ segments: drawnPath(i < 25 ? 49 : 48) }] },
  }));
  const texts = (last) =>
    Array.from({ length: 100 }, (_, i) => ({
      tool: 'add_text',
      args: { x: 10, y: 5 + i * 1.9, size: 1, text: 'W'.repeat(i < 99 ? 655 : last) },
    }));
  // Scales of about 5,000 steps each and a text that fills up to the
  // steps named: the steps of work the server counts, taken from its
  // refusal of the same batch with a longer text.
  const scales = (filler) => [
    ...Array.from({ length: 29 }, (_, i) => ({
      tool: 'add_scale_linear',
      args: { x: 20, y: 8 + i * 6.5, length: 250, ticks: 100, subTicks: 49, tickLabel: false },
    })),
    { tool: 'add_text', args: { x: 10, y: 196, size: 1, text: 'W'.repeat(filler) } },
  ];
  const counted = await batch(client, scales(20000));
  const stepsOf = /would do (\d+) steps of work/.exec(counted.structuredContent.error);
  assert.ok(stepsOf, JSON.stringify(counted).slice(0, 400));
  const filler = 20000 - (Number(stepsOf[1]) - StepLimit);
  const limits = [
    { name: 'text', at: texts(TextLimit - 99 * 655), over: texts(TextLimit - 99 * 655 + 1), refusal: `${TextLimit + 1} bytes of text; a batch takes at most ${TextLimit} bytes` },
    { name: 'pixels', at: pictures25, over: [...pictures25, { tool: 'add_graph_file', args: { x: 5, y: 5, graphPath: onePixel } }], refusal: `pictures of ${PixelLimit + 1} pixels; a batch loads at most ${PixelLimit}` },
    { name: 'values', at: drawn, over: [...drawn.slice(0, 99), { ...drawn[99], args: { ...drawn[99].args, angle: 0 } }], refusal: `${ValueLimit + 1} values; a batch takes at most ${ValueLimit}` },
    { name: 'steps of work', at: scales(filler), over: scales(filler + 1), refusal: `would do ${StepLimit + 1} steps of work .*; a batch does at most ${StepLimit} steps` },
  ];
  for (const limit of limits) {
    const fresh = await client.callTool({
      name: 'new_frontpanel',
      arguments: { name: `limit ${limit.name}`, thickness: 2, width: 300, height: 200 },
    });
    assert.notEqual(fresh.isError, true, JSON.stringify(fresh));
    const refused = await batch(client, limit.over);
    assert.equal(refused.isError, true, `${limit.name}: ${JSON.stringify(refused).slice(0, 400)}`);
    assert.equal(refused.structuredContent.errorCode, 'INVALID_PARAMETER');
    assert.match(refused.structuredContent.error, new RegExp(limit.refusal), limit.name);
    assert.equal(await elementCount(client), 0, limit.name);
    const { reply, seconds, waits, last } = await whileServed(limit.at);
    console.log(
      `a batch at the limit of its ${limit.name}: ${seconds} s; the other client's ${waits.length} calls while it ran ` +
        `took at most ${Math.max(0, ...waits)} ms, the one at its end ${last} ms`,
    );
    assert.equal(reply.structuredContent.failed, 0, `${limit.name}: ${JSON.stringify(reply).slice(0, 600)}`);
    assert.equal(await elementCount(client), limit.at.length, limit.name);
    assert.ok(seconds < 60, `${limit.name}: the batch took ${seconds} s`);
    assert.ok(waits.length >= 1, `${limit.name}: the other client was answered while the batch ran`);
    assert.ok(Math.max(...waits) < otherCallMostMs, `${limit.name}: another client waited ${Math.max(...waits)} ms`);
  }

  // A call over its own limit of work is refused before it runs.
  const scale = await client.callTool({
    name: 'add_scale_linear',
    arguments: { x: 20, y: 20, length: 250, ticks: 1000, subTicks: 100 },
  });
  assert.equal(scale.isError, true, JSON.stringify(scale).slice(0, 400));
  assert.match(JSON.stringify(scale.structuredContent), /the call would do 249\d{3} steps of work .*; a call does at most 50000/);

  // Three batches of texts; another client's call while one runs.
  const panelAgain = await client.callTool({
    name: 'new_frontpanel',
    arguments: { name: 'batch', thickness: 2, width: 300, height: 200 },
  });
  assert.notEqual(panelAgain.isError, true, JSON.stringify(panelAgain));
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
  assert.ok(Math.max(...waits) < otherCallMostMs, `another client waited ${Math.max(...waits)} ms`);
  const grown = (residentKilobytes(pid) - before) / 1024;
  console.log(`three batches of four texts of 500 bytes: the program grew by ${grown.toFixed(1)} MB`);
  assert.ok(grown < 60, `the program grew by ${grown} MB`);
} finally {
  await Promise.all(clients.map((client) => client.close()));
  await endProgram(home, dataFolder);
}
