// The browser build's budgets on this machine: gzip-compressed size of all
// the page loads, navigation to the first drawn frame (a cold browser, then
// warm reloads), and the WebAssembly heap while each game plays.
// usage: node bench/web_budgets.mjs [SITE]   (after bash scripts/web.sh --build-only)
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { Browser, serve } from '../tests/web/browser.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const loaded = readdirSync(site);
let gzip = 0;
for (const name of loaded) gzip += gzipSync(readFileSync(path.join(site, name)), { level: 9 }).length;
console.log(`bundle: ${(gzip / 1e6).toFixed(2)} MB gzip-compressed for ${loaded.length} files (budget 3 MB)`);

const server = await serve(site);
const firstFrames = [];
for (let run = 0; run < 3; ++run) {
  const browser = await Browser.launch();
  for (let visit = 0; visit < 4; ++visit) {
    await browser.navigate(server.url + 'index.html?seed=1&fresh');
    firstFrames.push({ cold: visit === 0, ms: await browser.waitFor('window.ormundFirstFrame', 'the first frame') });
  }
  if (run === 0) {
    const heap = () => browser.evaluate('wasmMemory.buffer.byteLength / 1048576');
    const play = async (scene) => {
      await browser.navigate(server.url + `index.html?seed=1&fresh&scene=${scene}`);
      await browser.waitFor('window.ormundFirstFrame', 'the first frame');
      let most = 0;
      for (let i = 0; i < 20; ++i) {
        await new Promise((r) => setTimeout(r, 250));
        most = Math.max(most, await heap());
      }
      return most;
    };
    for (const scene of ['Start', 'Main', 'AutoBattler']) {
      console.log(`wasm heap, ${scene}: ${(await play(scene)).toFixed(0)} MiB (budget 128 MiB)`);
    }
  }
  await browser.close();
}
server.close();
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const cold = firstFrames.filter((f) => f.cold).map((f) => f.ms);
const warm = firstFrames.filter((f) => !f.cold).map((f) => f.ms);
console.log(`first frame, cold browser: median ${median(cold).toFixed(0)} ms of ${cold.map((v) => v.toFixed(0)).join(', ')} (budget 1500 ms)`);
console.log(`first frame, warm reload: median ${median(warm).toFixed(0)} ms (${warm.length} runs)`);
