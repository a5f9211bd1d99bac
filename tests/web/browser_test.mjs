// The site in a real headless browser at phone size, played by touch.
// usage: node --test tests/web/   (SITE=build-web/site by default)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdirSync, writeFileSync } from 'node:fs';
import { Browser, serve } from './browser.mjs';

const site = path.resolve(process.env.SITE || 'build-web/site');
const shots = process.env.SHOTS;  // a folder to keep screenshots in, when set
let server;
let browser;

before(async () => {
  server = await serve(site, {
    'round.txt': 'wait 1\nclick "Canvas/AutoBattlerButton"\nwait 2\nstate\nscreenshot /shot.png\n',
    'stray.txt': 'wait 0.5\nclick Nowhere\nstate\n',
  });
  browser = await Browser.launch({ width: 390, height: 844, scale: 3 });
});

after(async () => {
  await browser?.close();
  server?.close();
});

const command = (line) =>
  browser.evaluate(`Module.ccall('ormund_command', 'string', ['string'], [${JSON.stringify(line)}])`);
const answers = async (line) => {
  const text = await command(line);
  assert.match(text, /ok\n$/, `${line}: ${text}`);
  return text.split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
};
const state = async () => (await answers('state'))[0];
const until = async (check, what, seconds = 30) => {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check().catch(() => undefined);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
};
// A touch target's centre in CSS pixels; the program counts drawable pixels from the bottom left.
const target = async (path) => {
  const found = await until(async () => (await answers('list')).find((t) => t.path === path), path);
  return browser.evaluate(`(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return [r.left + ${found.screen[0]} * r.width / c.width, r.top + (c.height - ${found.screen[1]}) * r.height / c.height];
  })()`);
};
const tap = async (path) => {
  const [x, y] = await target(path);
  await browser.touch(x, y);
};
const open = async (query = '') => {
  await browser.navigate(server.url + 'index.html?seed=1' + query);
  await browser.waitFor('window.ormundFirstFrame', 'the first frame');
};
const keep = async (name) => {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  writeFileSync(path.join(shots, name + '.png'), await browser.screenshot());
};
// Distinct colours in the program's own screenshot of its frame.
const colours = () => browser.evaluate(`new Promise((resolve) => {
  const text = Module.ccall('ormund_command', 'string', ['string'], ['screenshot /frame.png']);
  const image = new Image();
  image.onload = () => {
    const c = document.createElement('canvas');
    c.width = image.width; c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, c.width, c.height).data, seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
    resolve(seen.size);
  };
  image.onerror = () => resolve(0);
  image.src = text.split('\\n').find((l) => l.startsWith('data:image/png;base64,'));
})`);
const startScreenReady = () => target('Canvas/StartButton');

test('the start screen draws a picture, not one flat colour', async () => {
  await open('&fresh');
  await startScreenReady();
  assert.ok((await colours()) > 50);
  assert.equal((await state()).scene, 'Start');
  await keep('start');
});

// The headless browser's WebGL is software: it gets low, and a canvas of the
// page's CSS size; high, forced as a phone's GPU would choose it, draws
// smoothed at the full pixel ratio.
test('the quality level follows the renderer, and the canvas its pixel ratio', async () => {
  for (const [query, level, ratio] of [['', 'low', 1], ['&quality=high', 'high', 3]]) {
    await open('&fresh' + query);
    await startScreenReady();
    assert.equal((await state()).quality, level);
    const [width, height, cssWidth, cssHeight] = await browser.evaluate(`(() => {
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      return [c.width, c.height, r.width, r.height];
    })()`);
    assert.equal(width, Math.round(cssWidth * ratio));
    assert.equal(height, Math.round(cssHeight * ratio));
    await keep('start-' + level);
  }
});

test('after the first touch the sound plays and keeps playing', async () => {
  await open('&fresh');
  await startScreenReady();
  await tap('Monster');
  const audio = () => browser.evaluate(`[AL.currentCtx.audioCtx.state, AL.currentCtx.audioCtx.currentTime,
    Object.values(AL.currentCtx.sources).map((source) => source.state)]`);
  await until(async () => (await audio())[0] === 'running', 'running audio', 10);
  const [, started] = await audio();
  await new Promise((r) => setTimeout(r, 600));
  const [, later, sources] = await audio();
  assert.ok(later > started);
  const AL_PLAYING = 0x1012;  // the mixer's stream is still fed, not drained
  assert.deepEqual(sources, [AL_PLAYING]);
});

test('a touch on the board game goes through the loading count to Main, and two taps place a piece', async () => {
  await open('&fresh');
  await startScreenReady();
  await tap('Canvas/StartButton');
  const seen = await until(async () => {
    const texts = await answers('texts');
    return texts.find((t) => /^Loading\.\.\.\d+%$/.test(t.text));
  }, 'the loading count');
  assert.ok(seen);
  await until(async () => (await state()).scene === 'Main', 'the board game');
  await keep('main');
  await tap('Canvas/MainPanel/StartButton');
  // The pieces fly into the box one after another; tap once they have all landed.
  let last = '';
  const drawn = await until(async () => {
    const s = await state();
    const now = JSON.stringify([s.prepare, (await answers('list')).filter((t) => t.path.startsWith('Piece'))]);
    const still = now === last;
    last = now;
    if (!still) await new Promise((r) => setTimeout(r, 500));
    return still && s.prepare.length > 0 && s.prepare.every((p) => p.state === 'Prepare') && s;
  }, 'pieces in the box');
  const cell = drawn.cells.find((c) => c.empty);
  const piece = drawn.prepare[0].path;
  await tap(piece);
  await until(async () => (await state()).selected, 'a selected piece');
  await tap(cell.path);
  const placed = await until(async () => {
    const s = await state();
    return s.board.length === 1 && s;
  }, 'the piece on the board');
  assert.ok(!placed.prepare.some((p) => p.path === piece));
  await keep('main-placed');
});

test('the auto-battler buys a unit and a drag by touch puts it on the board', async () => {
  await open('&fresh');
  await startScreenReady();
  await tap('Canvas/AutoBattlerButton');
  const shop = await until(async () => {
    const s = await state();
    return s.scene === 'AutoBattler' && s.shop.some((offer) => offer && offer.cost <= s.gold) && s;
  }, 'the auto-battler');
  const slot = shop.shop.findIndex((offer) => offer && offer.cost <= shop.gold);
  await tap(shop.shop[slot].path);
  const bought = await until(async () => {
    const s = await state();
    return s.bench.length === 1 && s;
  }, 'the unit on the bench');
  assert.equal(bought.gold, shop.gold - shop.shop[slot].cost);
  const [fromX, fromY] = await target(bought.bench[0].tile);
  const [toX, toY] = await target('Chess Board/Player Tile 3 Position: (3, 0)');
  await browser.touch(fromX, fromY, { toX, toY, steps: 12, holdMs: 100 });
  const moved = await until(async () => {
    const s = await state();
    return s.board.length === 1 && s;
  }, 'the unit on the board');
  assert.equal(moved.bench.length, 0);
  await keep('auto-battler');
});

test('a desktop browser plays with the mouse', async () => {
  await open('&fresh');
  await startScreenReady();
  const [x, y] = await target('Canvas/AutoBattlerButton');
  await browser.click(x, y);
  await until(async () => (await state()).scene === 'AutoBattler', 'the auto-battler');
});

test('the stored difficulty survives a reload of the page', async () => {
  await open('&fresh');
  // As a win would leave it: the store holds difficulty 2.
  await browser.evaluate(`new Promise((resolve) => {
    FS.writeFile('/prefs/prefs.json', JSON.stringify({ difficulty_key: 2 }));
    FS.syncfs(false, resolve);
  })`);
  const difficultyInMain = async () => {
    await open('&scene=Main');
    return until(async () => {
      const s = await state();
      return s.scene === 'Main' && s.difficulty !== undefined && s;
    }, 'the board game');
  };
  assert.equal((await difficultyInMain()).difficulty, 2);
  // Leaving the board game stores it again; a second reload still has it.
  // Escape opens the pause menu; no run is under way, so leaving asks nothing.
  await browser.evaluate(`document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))`);
  await until(async () => (await state()).dialog === 'pause', 'the pause menu');
  await tap('Overlay/PauseMenu/Leave');
  await until(async () => (await state()).scene === 'Start', 'the start screen');
  assert.equal((await difficultyInMain()).difficulty, 2);
  await open('&fresh&scene=Main');
  assert.equal((await until(async () => (await state()).difficulty !== undefined && state(), 'state')).difficulty, 0);
});

test('with no storage (private mode) the game warns once and plays', async () => {
  const { identifier } = await browser.send('Page.addScriptToEvaluateOnNewDocument',
    { source: "Object.defineProperty(window, 'indexedDB', { get: () => undefined });" });
  try {
    browser.console.length = 0;
    await open();
    await startScreenReady();
    await tap('Canvas/AutoBattlerButton');
    await until(async () => (await state()).scene === 'AutoBattler', 'the auto-battler');
    assert.equal(browser.console.filter((line) => /progress cannot be saved/.test(line)).length, 1);
  } finally {
    await browser.send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
  }
});

test('without WebGL 2 the page says so instead of showing a blank canvas', async () => {
  const { identifier } = await browser.send('Page.addScriptToEvaluateOnNewDocument', { source: `
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };` });
  try {
    await browser.navigate(server.url + 'index.html');
    const shown = await browser.waitFor(`(() => {
      const m = document.getElementById('message');
      return getComputedStyle(m).display !== 'none' && m.textContent;
    })()`, 'the message');
    assert.match(shown, /WebGL 2/);
    assert.equal(await browser.evaluate('document.title'), 'ormund: failed');
    await keep('no-webgl');
  } finally {
    await browser.send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
  }
});

const runScript = async (name) => {
  await browser.navigate(server.url + `index.html?script=${name}&seed=1&fixed-dt=0.0166667`);
  const title = await browser.waitFor(`document.title.startsWith('ormund: ') && document.title`, 'the title', 60);
  const lines = (await browser.evaluate(`document.getElementById('automation').textContent`)).trim().split('\n');
  return { title, lines };
};

test('a script in the page answers as on the command line and ends the title', async () => {
  const round = await runScript('round.txt');
  assert.equal(round.title, 'ormund: done');
  assert.equal(round.lines.filter((l) => l === 'ok').length, 5);
  assert.equal(JSON.parse(round.lines.find((l) => l.startsWith('{'))).scene, 'AutoBattler');
  assert.ok(round.lines.some((l) => l.startsWith('data:image/png;base64,iVBOR')));
  // A failing line ends the run there, as --script does.
  const stray = await runScript('stray.txt');
  assert.equal(stray.title, 'ormund: failed');
  assert.deepEqual([stray.lines.length, stray.lines[0]], [2, 'ok']);
  assert.match(stray.lines[1], /^error: /);
});

test('a missing script fails the page with the reason', async () => {
  await browser.navigate(server.url + 'index.html?script=missing.txt');
  const title = await browser.waitFor(`document.title.startsWith('ormund: ') && document.title`, 'the title');
  assert.equal(title, 'ormund: failed');
  assert.match(await browser.evaluate(`document.getElementById('automation').textContent`), /missing\.txt.*404/);
});

test('after one visit the game starts with no network', async () => {
  await open('&fresh');
  await browser.waitFor(`navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller ||
    new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', () => r(true))))`, 'the offline copy');
  server.close();
  await open();
  assert.equal((await state()).scene, 'Start');
});
