// The browser build's budgets on this machine, with the site served by
// web/serve.py (the server scripts/web.sh runs): bytes on the wire for a first
// visit, navigation to the first drawn frame (a cold browser on the default
// profile and at slow 4G with a 4x slower processor, then warm reloads), the
// main thread's busy time per second while the player does nothing and in a
// fight, and the WebAssembly heap.
// usage: node bench/web_budgets.mjs [SITE]   (after bash scripts/web.sh --build-only)
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from '../tests/web/browser.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const here = path.dirname(fileURLToPath(import.meta.url));
const RUNS = Number(process.env.RUNS || 3);

const server = spawn('python3', [path.join(here, '..', 'web', 'serve.py'), '--port', '0', site],
  { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve, reject) => {
  server.stdout.on('data', (chunk) => {
    const found = /http:\/\/\S+/.exec(String(chunk));
    if (found) resolve(found[0]);
  });
  server.on('exit', () => reject(new Error('web/serve.py did not start')));
});
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (values) => `median ${median(values).toFixed(0)} ms of ${values.map((v) => v.toFixed(0)).join(', ')}`;
const pause = (milliseconds) => new Promise((r) => setTimeout(r, milliseconds));

// DevTools' "Slow 4G" line.
const SLOW_4G = { offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 };

// A cold browser's first visit: ms to the first frame and bytes received.
async function coldVisit(slow) {
  const browser = await Browser.launch();
  try {
    await browser.send('Network.enable');
    let bytes = 0;
    browser.listeners.push((m) => { if (m.method === 'Network.loadingFinished') bytes += m.params.encodedDataLength; });
    if (slow) {
      await browser.send('Network.emulateNetworkConditions', SLOW_4G);
      await browser.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    }
    await browser.navigate(url + '?seed=1');
    const first = await browser.waitFor('window.ormundFirstFrame', 'the first frame', 120);
    return { first, bytes, browser };
  } catch (error) {
    await browser.close();
    throw error;
  }
}

const cold = [];
const slow = [];
const warm = [];
let wire = 0;
for (let run = 0; run < RUNS; ++run) {
  const visit = await coldVisit(false);
  cold.push(visit.first);
  wire = visit.bytes;
  // Warm: the offline copy is in place, and the browser has compiled the program before.
  await visit.browser.waitFor('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)',
    'the offline copy', 60).catch(() => {});
  for (let visitAgain = 0; visitAgain < 3; ++visitAgain) {
    await visit.browser.navigate(url + '?seed=1');
    warm.push(await visit.browser.waitFor('window.ormundFirstFrame', 'the first frame'));
  }
  await visit.browser.close();
  const throttled = await coldVisit(true);
  slow.push(throttled.first);
  await throttled.browser.close();
}
console.log(`first visit: ${(wire / 1e6).toFixed(2)} MB on the wire (budget 0.6 MB)`);
console.log(`first frame, cold browser: ${ms(cold)} (budget 1200 ms)`);
console.log(`first frame, cold browser at slow 4G, processor 4x slower: ${ms(slow)} (budget 4000 ms)`);
console.log(`first frame, warm reload: ${ms(warm)} (budget 350 ms)`);

// Main-thread time a second: the page's tasks (script, layout, drawing calls) over a few seconds.
const browser = await Browser.launch();
await browser.send('Performance.enable');
const taskSeconds = async () => (await browser.send('Performance.getMetrics')).metrics
  .find((m) => m.name === 'TaskDuration').value;
const busy = async (seconds) => {
  const start = await taskSeconds();
  const began = Date.now();
  await pause(seconds * 1000);
  return (await taskSeconds() - start) / ((Date.now() - began) / 1000);
};
const command = (line) => browser.evaluate(`Module.ccall('ormund_command', 'string', ['string'], [${JSON.stringify(line)}])`);
const run = async (lines) => {
  for (const line of lines) {
    const answer = await command(line);
    if (!/ok\n$/.test(answer)) throw new Error(`${line}: ${answer}`);
  }
};
const open = async (scene) => {
  await browser.navigate(url + `?seed=1&fresh&scene=${scene}`);
  await browser.waitFor('window.ormundFirstFrame', 'the first frame');
};
const heap = () => browser.evaluate('wasmMemory.buffer.byteLength / 1048576');
const busyLines = [];
const report = (what, value, budget) => busyLines.push(`main thread, ${what}: ${value.toFixed(3)} s a second (budget ${budget} s)`);

await open('Main');
await pause(3000);  // the table settles; the title panel waits for the player
report("board game's title panel", await busy(4), 0.03);
await run(['key Escape']);
await pause(3000);
report('board game, paused menu', await busy(4), 0.03);
const boardHeap = await heap();

await open('AutoBattler');
await run(['wait 0.5', 'click "Canvas/Shop Menu/Shop Slot Grid/Shop Slot 3"', 'wait 0.3',
  'drag "Bench/Bench Tile 0" "Chess Board/Player Tile 3 Position: (3, 0)"', 'wait 0.3', 'click "Canvas/Start Round Button"']);
await pause(500);
report('auto-battler fight', await busy(2.5), 0.17);
const fightHeap = await heap();
await open('Start');
await pause(3000);
report('start screen, idle', await busy(4), '-');
await browser.close();
server.kill();
for (const line of busyLines) console.log(line);
console.log(`wasm heap: board game ${boardHeap.toFixed(0)} MiB, fight ${fightHeap.toFixed(0)} MiB (budget 128 MiB)`);
