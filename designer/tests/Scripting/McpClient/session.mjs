// The stdio entry as the SDK starts it with nothing but its default
// environment (HOME, LOGNAME, PATH, SHELL, TERM, USER: no display), and no
// design program running: the entry finds the user's graphical session
// (here the test's display, in the environment of the process that started
// it) and starts the program there.
import assert from 'node:assert/strict';
import { getDefaultEnvironment } from '@modelcontextprotocol/sdk/client/stdio.js';
import { connect, endProgram, prepareHome, programId } from './harness.mjs';

assert.ok(process.env.DISPLAY, 'the test runs on a display');
const { home, dataFolder } = prepareHome('.config');
// The SDK takes the home of its default environment from this process.
process.env.HOME = home;
assert.equal(getDefaultEnvironment().DISPLAY, undefined);
let client;

try {
  client = await connect(undefined);
  const panel = await client.callTool({
    name: 'new_frontpanel',
    arguments: { name: 'session', thickness: 2, width: 100, height: 50 },
  });
  assert.notEqual(panel.isError, true, JSON.stringify(panel));
  assert.ok(programId(dataFolder), 'the program started in the home of the default environment');
  console.log('the entry started the program on the display of the session');
} finally {
  if (client)
    await client.close();
  await endProgram(home, dataFolder);
}
