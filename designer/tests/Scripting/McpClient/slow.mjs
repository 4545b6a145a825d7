// Connections that hold nothing through the official SDK: eighty raw
// connections that send the start of a header and then a byte a second,
// and connect anew whenever the program ends them, do not keep another
// client's call from its answer; a call that its client cancels while it
// waits behind another of the same client is never run; and a SIGTERM
// leaves neither port nor token file behind.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { connect, endProgram, homeEnvironment, prepareHome, programId, sleep } from './harness.mjs';

const { home, dataFolder } = prepareHome();
const environment = homeEnvironment(home);
const clients = [];
const slow = [];
const timers = [];

try {
  clients.push(await connect(environment));
  const [client] = clients;
  const panel = await client.callTool({
    name: 'new_frontpanel',
    arguments: { name: 'slow', thickness: 2, width: 200, height: 100 },
  });
  assert.notEqual(panel.isError, true, JSON.stringify(panel));
  const port = Number(fs.readFileSync(path.join(dataFolder, 'mcp_port'), 'latin1'));

  // Eighty connections that are slow to send, more than the program keeps.
  let slowConnections = 0;
  const trickle = () => {
    if (timers.stopped) return;
    const socket = net.connect(port, '127.0.0.1');
    ++slowConnections;
    const timer = setInterval(() => socket.writable && socket.write('g'), 1000);
    timers.push(timer);
    slow.push(socket);
    socket.on('error', () => {});
    // The program's closing notice: this one connects anew.
    socket.on('data', () => socket.destroy());
    socket.on('close', () => {
      clearInterval(timer);
      setTimeout(trickle, 100);
    });
    socket.write('Content-Len');
  };
  for (let i = 0; i < 80; ++i) trickle();
  await sleep(2000);
  clients.push(await connect(environment));
  const asked = Date.now();
  const answered = await clients[1].callTool({ name: 'has_frontpanel', arguments: {} }, undefined, { timeout: 15000 });
  assert.notEqual(answered.isError, true, JSON.stringify(answered));
  console.log(
    `with ${slowConnections} slow connections made so far another client was answered after ${Date.now() - asked} ms`,
  );
  assert.ok(Date.now() - asked < 15000);
  timers.stopped = true;
  slow.forEach((socket) => socket.destroy());

  // A call cancelled while it waits behind a long one of the same client
  // (the stdio entry sends both over one connection) is not run. The long
  // text takes a few hundred milliseconds on the user-interface thread in
  // an optimised build, seconds in the sanitized one; the cancellation
  // follows the second call at once.
  const long = client.callTool({ name: 'add_text', arguments: { x: 5, y: 50, text: 'W'.repeat(32766) } }, undefined, {
    timeout: 180000,
  });
  const abort = new AbortController();
  const cancelled = client
    .callTool({ name: 'add_drill_hole', arguments: { x: 150, y: 80, diameter: 3 } }, undefined, {
      signal: abort.signal,
    })
    .then(
      () => 'answered',
      () => 'cancelled',
    );
  await sleep(30);
  abort.abort();
  assert.equal(await cancelled, 'cancelled');
  const text = await long;
  assert.notEqual(text.isError, true, JSON.stringify(text).slice(0, 300));
  await sleep(1000);
  const state = JSON.parse((await client.readResource({ uri: 'plw://state' })).contents[0].text);
  assert.deepEqual(
    state.elements.map((element) => element.type),
    ['TextEngraving'],
    'the cancelled hole was not made',
  );

  // SIGTERM: the program ends and takes its files with it.
  const pid = programId(dataFolder);
  process.kill(pid, 'SIGTERM');
  for (let i = 0; i < 100 && fs.existsSync(`/proc/${pid}`); ++i) await sleep(100);
  assert.equal(fs.existsSync(path.join(dataFolder, 'mcp_port')), false, 'no port file left');
  assert.equal(fs.existsSync(path.join(dataFolder, 'mcp_token')), false, 'no token file left');
} finally {
  timers.stopped = true;
  timers.forEach(clearInterval);
  slow.forEach((socket) => socket.destroy());
  await Promise.all(clients.map((client) => client.close()));
  await endProgram(home, dataFolder);
}
