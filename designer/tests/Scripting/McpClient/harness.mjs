// What the official-SDK tests of the stdio entry share: a home of the
// test's own in which the design program starts without a question, the
// environment an assistant's configuration gives the entry there, clients of
// the SDK that start "Platewright --mcp-stdio", the design program's process
// (from its instance lock), its memory and its top-level windows on the
// test's display, and its end.
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StdioClientTransport } from '@modelcontextprotocol/sdk/client/stdio.js';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const program = process.env.PW_PROGRAM;
assert.ok(program, 'PW_PROGRAM names the design program');

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A home in which the design program starts without a question; its
// configuration in "config" (given by XDG_CONFIG_HOME) or, for a start with
// nothing but the SDK's default environment, in ".config".
export function prepareHome(configFolder = 'config') {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'pw-mcp-sdk-'));
  const dataFolder = path.join(home, '.Platewright');
  fs.mkdirSync(dataFolder, { recursive: true });
  fs.mkdirSync(path.join(home, configFolder));
  fs.writeFileSync(path.join(dataFolder, 'Platewright.conf'), '[Options/MsgNoShow]\nchangeToWebshop=1\n');
  return { home, dataFolder };
}

// The environment a configuration gives the entry: this one with the home,
// a tool server on a port the system picks and no session bus.
export function homeEnvironment(home) {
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
  return environment;
}

// A client of the SDK connected through a stdio entry it starts with the
// environment (undefined: the SDK's default environment alone).
export async function connect(env) {
  const transport = new StdioClientTransport({ command: program, args: ['--mcp-stdio'], env, stderr: 'inherit' });
  const client = new Client({ name: 'platewright-test', version: '1.0.0' });
  await client.connect(transport);
  return client;
}

// The process id in the design program's instance lock (digits, then
// padding).
export function programId(dataFolder) {
  try {
    const match = /^\s*(\d+)/.exec(fs.readFileSync(path.join(dataFolder, 'Platewright'), 'latin1'));
    return match ? Number(match[1]) : undefined;
  } catch {
    return undefined;
  }
}

// The resident memory of the process, in kB.
export function residentKilobytes(pid) {
  const match = /^VmRSS:\s+(\d+)/m.exec(fs.readFileSync(`/proc/${pid}/status`, 'latin1'));
  assert.ok(match, `no VmRSS for ${pid}`);
  return Number(match[1]);
}

// The mapped top-level windows of the process on the display, each as its
// id and name: the root window's children whose _NET_WM_PID is the
// process's.
export function topLevelWindows(pid) {
  const tree = execFileSync('xwininfo', ['-root', '-children', '-int'], { encoding: 'latin1' });
  const windows = [];
  for (const match of tree.matchAll(/^\s+(\d+) (.*?):/gm)) {
    const id = match[1];
    let owner;
    try {
      owner = execFileSync('xprop', ['-id', id, '_NET_WM_PID'], { encoding: 'latin1', stdio: 'pipe' });
    } catch {
      continue; // gone meanwhile
    }
    if (!new RegExp(`= ${pid}$`, 'm').test(owner))
      continue;
    let info;
    try {
      info = execFileSync('xwininfo', ['-id', id], { encoding: 'latin1', stdio: 'pipe' });
    } catch {
      continue;
    }
    if (/Map State: IsViewable/.test(info))
      windows.push(`${id} ${match[2]}`);
  }
  return windows.sort();
}

// Ends the design program of the data folder (SIGKILL) and removes the home.
export async function endProgram(home, dataFolder) {
  const id = programId(dataFolder);
  if (id !== undefined) {
    try {
      process.kill(id, 'SIGKILL');
      for (let i = 0; i < 100; ++i) {
        process.kill(id, 0);
        await sleep(100);
      }
    } catch {
      // gone
    }
  }
  fs.rmSync(home, { recursive: true, force: true });
}
