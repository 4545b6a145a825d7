// Twenty assistants at once, each through a stdio entry of its own that
// the official SDK starts, each adding ten drill holes: every call is
// answered as a success, and the panel holds each of the 200 holes exactly
// once, each at the place its call gave (none dropped, none run twice).
import assert from 'node:assert/strict';
import { connect, endProgram, homeEnvironment, prepareHome } from './harness.mjs';

const Clients = 20;
const Calls = 10;
const { home, dataFolder } = prepareHome();
const environment = homeEnvironment(home);
const clients = [];

try {
  clients.push(await connect(environment));
  const panel = await clients[0].callTool({
    name: 'new_frontpanel',
    arguments: { name: 'load', thickness: 2, width: 100, height: 50 },
  });
  assert.notEqual(panel.isError, true, JSON.stringify(panel));
  clients.push(...(await Promise.all(Array.from({ length: Clients - 1 }, () => connect(environment)))));

  const started = Date.now();
  const replies = await Promise.all(
    clients.map(async (client, i) => {
      const own = [];
      for (let k = 0; k < Calls; ++k)
        own.push(
          await client.callTool({
            name: 'add_drill_hole',
            arguments: { x: 3 + i * 4.7, y: 3 + k * 4.6, diameter: 1 },
          }),
        );
      return own;
    }),
  );
  const seconds = (Date.now() - started) / 1000;
  const failures = replies.flat().filter((reply) => reply.isError);
  assert.equal(failures.length, 0, JSON.stringify(failures.slice(0, 3)));

  // Each call put its hole at a place of its own: every place holds
  // exactly one.
  const state = JSON.parse((await clients[0].readResource({ uri: 'plw://state' })).contents[0].text);
  const counted = new Map();
  for (const element of state.elements) {
    const place = `${Math.round(element.x * 10)},${Math.round(element.y * 10)}`;
    counted.set(place, (counted.get(place) ?? 0) + 1);
  }
  assert.equal(state.elements.length, Clients * Calls, 'every hole is on the panel once');
  for (let i = 0; i < Clients; ++i)
    for (let k = 0; k < Calls; ++k)
      assert.equal(counted.get(`${Math.round((3 + i * 4.7) * 10)},${Math.round((3 + k * 4.6) * 10)}`), 1, `${i} ${k}`);
  console.log(`${Clients} clients x ${Calls} calls: ${Clients * Calls} of ${Clients * Calls} ran once, in ${seconds} s`);
} finally {
  await Promise.all(clients.map((client) => client.close()));
  await endProgram(home, dataFolder);
}
