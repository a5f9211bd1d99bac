// The site in a real headless browser at phone size, played by touch.
// usage: node --test tests/web/   (SITE=build-web/site by default)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import http from 'node:http';
import zlib from 'node:zlib';
import { spawn, execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { appendFileSync, copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync,
  writeFileSync } from 'node:fs';
import { Browser, serve } from './browser.mjs';

const site = path.resolve(process.env.SITE || 'build-web/site');
const shots = process.env.SHOTS;  // a folder to keep screenshots in, when set
let server;
let browser;

before(async () => {
  server = await serve(site, {
    'round.txt': 'wait 1\nclick "Canvas/AutoBattlerButton"\nclick Overlay/WayChooser/Endless\nwait 2\nstate\nscreenshot /shot.png\n',
    'stray.txt': 'wait 0.5\nclick Nowhere\nstate\n',
    'blank.html': '<!doctype html><title>blank</title>',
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
// The auto-battler's control asks how to play first.
const enterBattle = async () => {
  await tap('Canvas/AutoBattlerButton');
  await tap('Overlay/WayChooser/Endless');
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

test('the start screen draws a picture, not one flat colour, and back offers no quitting', async () => {
  await open('&fresh');
  await startScreenReady();
  assert.ok((await colours()) > 50);
  assert.equal((await state()).scene, 'Start');
  await keep('start');
  // A page is closed by its browser; the game never stops itself there.
  await command('key Back');
  await command('key Escape');
  assert.equal((await state()).dialog, null);
  await enterBattle();
  await until(async () => (await state()).scene === 'AutoBattler', 'the auto-battler');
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
    // Smoothed edges: the frame the world is drawn into takes 4 samples a pixel at high, one at low.
    const samples = await browser.evaluate(`(() => {
      const gl = GLctx, bound = gl.getParameter(gl.RENDERBUFFER_BINDING);
      const most = Math.max(0, ...GL.renderbuffers.filter(Boolean).map((buffer) => {
        gl.bindRenderbuffer(gl.RENDERBUFFER, buffer);
        return gl.getRenderbufferParameter(gl.RENDERBUFFER, gl.RENDERBUFFER_SAMPLES);
      }));
      gl.bindRenderbuffer(gl.RENDERBUFFER, bound);
      return most;
    })()`);
    assert.equal(samples, level === 'high' ? 4 : 0, level);
    await keep('start-' + level);
  }
});

test('after the first touch the sound plays and keeps playing, with no warning before it', async () => {
  browser.console.length = 0;
  await open('&fresh');
  await startScreenReady();
  await tap('Monster');
  const audio = () => browser.evaluate(`[AL.currentCtx.audioCtx.state, AL.currentCtx.audioCtx.currentTime,
    Object.values(AL.currentCtx.sources).map((source) => source.state)]`);
  await until(async () => (await audio())[0] === 'running', 'running audio', 10);
  const [, started] = await audio();
  // Half a second on the sound's own clock: the context has kept running.
  const [, , sources] = await until(async () => {
    const now = await audio();
    return now[1] >= started + 0.5 && now;
  }, 'half a second of sound', 10);
  const AL_PLAYING = 0x1012;  // the mixer's stream is still fed, not drained
  assert.deepEqual(sources, [AL_PLAYING]);
  assert.ok(!browser.console.some((line) => /AudioContext/.test(line)), browser.console.join('\n'));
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
  // The pieces fly into the box one after another; tap once they have all
  // landed: nothing moves between one look and the next, ten frames later.
  let last = '';
  const drawn = await until(async () => {
    const s = await state();
    const now = JSON.stringify([s.prepare, (await answers('list')).filter((t) => t.path.startsWith('Piece'))]);
    const still = now === last;
    last = now;
    if (!still) await browser.frames(10);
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
  await enterBattle();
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
  await browser.touch(fromX, fromY, { toX, toY, steps: 12 });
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
  const [wayX, wayY] = await target('Overlay/WayChooser/Endless');
  await browser.click(wayX, wayY);
  await until(async () => (await state()).scene === 'AutoBattler', 'the auto-battler');
});

// The store's files and how many records were set aside, as the page's origin sees them.
const stored = (tab = browser) => tab.evaluate(`new Promise((resolve, reject) => {
  const open = indexedDB.open('ormund');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const db = open.result, names = ['files', 'aside'].filter((n) => db.objectStoreNames.contains(n));
    if (names.length < 2) { db.close(); resolve({ files: {}, aside: 0 }); return; }
    const tx = db.transaction(names), files = tx.objectStore('files');
    const keys = files.getAllKeys(), values = files.getAll(), aside = tx.objectStore('aside').count();
    tx.oncomplete = () => {
      db.close();
      const text = (v) => v instanceof Uint8Array ? new TextDecoder().decode(v) : String(v);
      resolve({ files: Object.fromEntries(keys.result.map((k, i) => [k, text(values.result[i])])), aside: aside.result });
    };
  };
})`);
const storedPrefs = async (tab = browser) => JSON.parse((await stored(tab)).files['prefs.json'] || '{}');
const runIn = async (tab, line) => {
  const text = await tab.evaluate(`Module.ccall('ormund_command', 'string', ['string'], [${JSON.stringify(line)}])`);
  assert.match(text, /ok\n$/, `${line}: ${text}`);
  return text;
};
const toggleSound = (tab = browser) => runIn(tab, 'click Overlay/SettingsButton')
  .then(() => runIn(tab, 'click Overlay/Settings/SoundEffects/Toggle')).then(() => runIn(tab, 'click Overlay/Settings/Close'));
const noticeText = (tab = browser) => tab.evaluate(`document.getElementById('notice').textContent`);
// Runs `source` in a page of the site's origin without the game, to lay out the store first.
const beforeTheGame = async (source) => {
  await browser.navigate(server.url + 'blank.html');
  await browser.evaluate(`(async () => {
    const request = (r, upgrade) => new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error);
      if (upgrade) r.onupgradeneeded = () => upgrade(r.result);
    });
    for (const name of ['ormund', '/prefs']) await request(indexedDB.deleteDatabase(name));
    const bytes = (text) => new TextEncoder().encode(text);
    ${source}
  })()`);
};

test('the stored difficulty survives a reload of the page', async () => {
  // As a win would leave it: the store holds difficulty 2.
  await beforeTheGame(`const db = await request(indexedDB.open('ormund'), (d) => { d.createObjectStore('files'); d.createObjectStore('aside'); });
    const tx = db.transaction('files', 'readwrite');
    tx.objectStore('files').put(bytes('{"difficulty_key": 2}'), 'prefs.json');
    await new Promise((r) => { tx.oncomplete = r; });
    db.close();`);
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

test('every change reaches the store, the second within the same second too', async () => {
  await open('&fresh');
  await toggleSound();
  await toggleSound();
  await until(async () => (await storedPrefs()).settings_sound_effects === 1, 'the second change in the store');
  await toggleSound();
  await until(async () => (await storedPrefs()).settings_sound_effects === 0, 'the third change in the store');
});

test('hiding, closing or leaving the page pauses the game and keeps what changed', async () => {
  const cases = [
    ['hidden', `Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));`,
    `delete document.hidden; delete document.visibilityState; document.dispatchEvent(new Event('visibilitychange'));`],
    ['closed', `window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true }))`,
      `window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true }))`],
    ['left for another window', `window.dispatchEvent(new FocusEvent('blur'))`, `window.dispatchEvent(new FocusEvent('focus'))`],
  ];
  await open('&fresh&scene=AutoBattler');
  await runIn(browser, 'key Escape');  // the first-run help
  for (const [what, leave, back] of cases) {
    await runIn(browser, 'key Escape');
    await runIn(browser, 'click Overlay/PauseMenu/Settings');
    await runIn(browser, 'click Overlay/Settings/SoundEffects/Toggle');
    await runIn(browser, 'key Escape');
    await runIn(browser, 'key Escape');
    assert.equal((await state()).paused, false, what);
    const sound = (await state()).settings.soundEffects ? 1 : 0;
    // The game hears of it at once, before any frame: a hidden page may run none.
    const paused = await browser.evaluate(`(() => { ${leave};
      return JSON.parse(Module.ccall('ormund_command', 'string', ['string'], ['state']).split('\\n')[0]).paused; })()`);
    assert.equal(paused, true, what);
    await until(async () => (await storedPrefs()).settings_sound_effects === sound, `the setting kept when ${what}`);
    await browser.evaluate(back);
    assert.equal((await state()).dialog, 'pause', what);
    await runIn(browser, 'key Escape');
  }
});

// What a fight leaves to be decided, without the look of the page around it.
const gameOf = (s) => {
  const { settings, dialog, paused, resume, ...game } = s;
  return game;
};
const buyAndFight = ['click "Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0"',
  'drag "Bench/Bench Tile 0" "Chess Board/Player Tile 3 Position: (3, 0)"', 'click "Canvas/Start Round Button"', 'wait 2'];

test('a run kept when the page is hidden is offered back after a reload and continues where it was', async () => {
  await open('&fresh&scene=AutoBattler');
  await until(() => command('click Overlay/Help/Skip').then((t) => /ok\n$/.test(t)), 'the first-run help');
  for (const line of buyAndFight) await runIn(browser, line);
  await browser.evaluate(`Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));`);
  const before = await state();
  assert.equal(before.inCombat, true);
  await until(async () => (await stored()).files['run_in_play.ormrun'], 'the run in the store');
  await open();  // a phone that dropped the page loads it again
  await startScreenReady();
  assert.equal((await state()).resume, 'AutoBattler');
  await tap('Canvas/ContinueButton');
  const after = await until(async () => {
    const s = await state();
    return s.scene === 'AutoBattler' && s.run && !s.run.replaying && s;
  }, 'the run caught up');
  assert.deepEqual(gameOf(after), gameOf(before));
  assert.equal(after.dialog, 'pause');
});

// The desktop program records a run; the page replays its link. The two
// builds' compilers, libraries and arithmetic must play it out alike.
const desktop = path.resolve(process.env.ORMUND_DESKTOP || 'build/app/ormund');
const haveDesktop = (() => {
  try {
    execFileSync(desktop, ['--version']);
    return true;
  } catch {
    return false;
  }
})();
test('a run recorded on the desktop replays from its link in the page to the same state', { skip: !haveDesktop && 'no desktop build' }, async () => {
  const dir = mkdtempSync(path.join(tmpdir(), 'ormund-link-'));
  const record = path.join(dir, 'run.ormrun');
  const script = path.join(dir, 'play.txt');
  writeFileSync(script, ['click Overlay/Help/Skip', ...buyAndFight, 'wait 6', 'focus lost', 'state', 'quit'].join('\n'));
  const played = execFileSync(desktop, ['--headless', '--scene', 'AutoBattler', '--seed', '9', '--record', record,
    '--script', script], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const desktopState = JSON.parse(played.split('\n').find((l) => l.startsWith('{')));
  const link = zlib.deflateRawSync(readFileSync(record)).toString('base64url');
  rmSync(dir, { recursive: true });
  await open('&fresh&speed=8&replay=' + link);
  const replayed = await until(async () => {
    const s = await state();
    return s.scene === 'AutoBattler' && s.run && !s.run.replaying && s;
  }, 'the replay played out');
  assert.deepEqual(gameOf(replayed), gameOf(desktopState));
});

// Headless, the page has no clipboard: the link is shown to be copied by hand, and it replays the run.
test('a run saved in the page is a link that replays it', async () => {
  await open('&fresh&scene=AutoBattler');
  await until(() => command('click Overlay/Help/Skip').then((t) => /ok\n$/.test(t)), 'the first-run help');
  for (const line of [...buyAndFight, 'click Overlay/PauseButton']) await runIn(browser, line);
  const played = await state();
  await runIn(browser, 'click Overlay/PauseMenu/SaveRun');
  const link = await until(() => browser.evaluate('window.ormundRunLink || false'), 'the link');
  assert.ok((await noticeText()).endsWith(link));
  assert.equal(await browser.evaluate(`getComputedStyle(document.getElementById('notice')).userSelect`), 'all');
  await browser.navigate(link.replace('?', '?fresh&'));
  const replayed = await until(async () => {
    const s = await state().catch(() => null);
    return s && s.scene === 'AutoBattler' && s.run && !s.run.replaying && s;
  }, 'the replay played out');
  assert.deepEqual(gameOf(replayed), gameOf(played));
});

test('a link that is not a run is told, and the start screen opens', async () => {
  // Not packed at all, and a few kilobytes that unpack to far more than any record.
  const tooBig = zlib.deflateRawSync(Buffer.alloc(8 << 20)).toString('base64url');
  for (const [link, told] of [['bm90IGEgcnVu', /cannot (be read|replay)/], [tooBig, /cannot be read: it unpacks to more/]]) {
    await open('&fresh&replay=' + link);
    await startScreenReady();
    assert.equal((await state()).scene, 'Start');
    assert.match(await noticeText(), told);
  }
});

test('two tabs keep each other\'s progress, and the second is told the game is open', async () => {
  await open('&fresh&scene=Main');
  const second = await browser.newTab();
  try {
    await second.navigate(server.url + 'index.html?seed=1');
    await second.waitFor('window.ormundFirstFrame', 'the first frame');
    // Each tab saves what it changed while the other's saves land in between;
    // the first starts afresh from the store for each run.
    for (let round = 1; round <= 3; ++round) {
      // A tab behind another draws nothing; the first one also paused as it lost the focus.
      await browser.send('Page.bringToFront');
      if ((await state()).dialog === 'pause') await runIn(browser, 'key Escape');
      await target('Canvas/MainPanel/StartButton');
      await runIn(browser, 'click Canvas/MainPanel/StartButton');
      await second.send('Page.bringToFront');
      await toggleSound(second);
      const sound = round % 2 ? 0 : 1;
      await until(async () => {
        const p = await storedPrefs();
        return p.records_board_runs_played === round && p.settings_sound_effects === sound;
      }, `both tabs' changes of round ${round} in the store`);
      await browser.send('Page.bringToFront');
      await open('&scene=Main');
    }
    const prefs = await storedPrefs();
    assert.deepEqual([prefs.records_board_runs_played, prefs.settings_sound_effects], [3, 0]);
    assert.match(await noticeText(second), /open in another tab/);
  } finally {
    await second.closeTab();
  }
});

test('a damaged store is repaired or set aside, and saving works again', async () => {
  const stores = (source) => `const db = await request(indexedDB.open('ormund', 7), (d) => { d.createObjectStore('files'); d.createObjectStore('aside'); });
    const tx = db.transaction('files', 'readwrite'), files = tx.objectStore('files');
    ${source}
    await new Promise((r) => { tx.oncomplete = r; });
    db.close();`;
  const cases = [
    ['preferences that are a folder', stores(`files.put({ mode: 16877, timestamp: new Date() }, 'prefs.json');`), 1],
    ['a 10 MB record', stores(`files.put(new Uint8Array(10 << 20).fill(32), 'prefs.json');`), 1],
    ['a database of version 99', `const db = await request(indexedDB.open('ormund', 99), (d) => { d.createObjectStore('files'); d.createObjectStore('aside'); });
      db.close();`, 0],
    ['a missing object store', `(await request(indexedDB.open('ormund', 3), (d) => d.createObjectStore('aside'))).close();`, 0],
    ['an earlier build\'s store with a time stamp in words', `const db = await request(indexedDB.open('/prefs', 21), (d) => d.createObjectStore('FILE_DATA'));
      const tx = db.transaction('FILE_DATA', 'readwrite');
      tx.objectStore('FILE_DATA').put({ timestamp: 'yesterday', mode: 33188, contents: bytes('{"difficulty_key": 2}') }, '/prefs/prefs.json');
      tx.objectStore('FILE_DATA').put({ timestamp: 'yesterday', mode: 16877 }, '/prefs');
      await new Promise((r) => { tx.oncomplete = r; });
      db.close();`, 0, 2],
  ];
  for (const [what, source, setAside, difficulty] of cases) {
    await beforeTheGame(source);
    await open();
    await startScreenReady();
    await toggleSound();
    const prefs = await until(async () => {
      const p = await storedPrefs();
      return p.settings_sound_effects === 0 && p;
    }, `a save after ${what}`);
    assert.equal(prefs.difficulty_key, difficulty, what);
    assert.equal((await stored()).aside, setAside, what);
  }
});

test('storage the page may not use, or that is full, is one clear line and the game plays', async () => {
  const cases = [
    ['no storage (private mode)', "Object.defineProperty(window, 'indexedDB', { get: () => undefined });"],
    ['site data blocked', `IDBFactory.prototype.open = function () {
      throw new DOMException('The user denied permission to access the database.', 'UnknownError'); };`],
    // As some browsers refuse a write when the quota is spent; `storageFull` is the space coming back.
    ['a full store', `window.storageFull = true;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.storageFull) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        return put.apply(this, args);
      };`, true],
  ];
  for (const [what, source, full] of cases) {
    const { identifier } = await browser.send('Page.addScriptToEvaluateOnNewDocument', { source });
    try {
      browser.console.length = 0;
      await open('&fresh');
      await startScreenReady();
      if (full) await toggleSound();
      const said = await until(async () => (await noticeText()) || false, `the line for ${what}`);
      assert.match(said, /Progress cannot be saved: [^:]+\. The game plays on\.$/, what);
      if (full) {
        // Space is back: the next change is kept without a reload.
        await browser.evaluate('window.storageFull = false');
        await toggleSound();
        await until(async () => (await storedPrefs()).settings_sound_effects === 1, 'a save once space is back');
      }
      await enterBattle();
      await until(async () => (await state()).scene === 'AutoBattler', 'the auto-battler');
      assert.equal(browser.console.filter((line) => /progress is not being saved/.test(line)).length, 1, what);
      assert.ok(!browser.console.some((line) => /TypeError|warning: warning:/.test(line)), browser.console.join('\n'));
    } finally {
      await browser.send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
    }
  }
});

test('a normal run of the board game leaves the console free of debug lines and warnings', async () => {
  browser.console.length = 0;
  await open('&fresh&scene=Main');
  // The opening draw empties the urn, which the game notes as a debug line.
  await until(async () => (await answers('texts')).some((t) => t.text === '神瓮空了'), 'the opening draw');
  assert.deepEqual(browser.console.filter((line) => /^(warning|error): |供品/.test(line)), []);
  browser.console.length = 0;
  await open('&fresh&scene=Main&debug');
  await until(async () => browser.console.includes('log: 供品'), 'the debug line when asked for');
});

test('on a phone the first help speaks of tapping, and the back gesture closes it, then pauses', async () => {
  await open('&fresh&scene=AutoBattler');
  await until(async () => (await state()).dialog === 'help', 'the first help step');
  const help = (await answers('texts')).find((t) => t.path === 'Overlay/Help/Text');
  assert.match(help.text, /^Tap /);
  await browser.evaluate('history.back()');
  await until(async () => (await state()).dialog === null, 'the help closed by the back gesture');
  await browser.evaluate('history.back()');
  await until(async () => (await state()).dialog === 'pause', 'the pause menu');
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
  assert.equal(round.lines.filter((l) => l === 'ok').length, 6);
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

// A site made from the program's files as make_site.py makes it, `mark` set by
// its JavaScript, every file dated years back; `drop` names a file left out.
const program = path.resolve(process.env.PROGRAM || path.join(site, '..', 'app', 'web'));
const makeSite = (mark, out, drop) => {
  const files = mkdtempSync(path.join(tmpdir(), 'ormund-program-'));
  for (const name of readdirSync(program).filter((n) => /^(ormund\.(js|wasm|data)|icon-\d+\.png)$/.test(n))) {
    copyFileSync(path.join(program, name), path.join(files, name));
  }
  appendFileSync(path.join(files, 'ormund.js'), `\n;window.ormundMark = '${mark}';\n`);
  rmSync(out, { recursive: true, force: true });
  execFileSync('python3', [path.join('web', 'make_site.py'), files, 'web', out]);
  rmSync(files, { recursive: true, force: true });
  if (drop) rmSync(path.join(out, drop));
  const old = new Date('2020-01-01T00:00:00Z');
  for (const name of readdirSync(out)) utimesSync(path.join(out, name), old, old);
};
const offlineReady = (tab) => tab.waitFor(`navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller ||
  new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', () => r(true))))`, 'the offline copy');

test('a new build deployed over an old one with old file dates runs from the next start', async () => {
  const root = mkdtempSync(path.join(tmpdir(), 'ormund-deployed-'));
  const host = await serve(root, {}, { cacheable: true });
  try {
    makeSite('first', root);
    await browser.navigate(host.url + '?seed=1');
    await browser.waitFor('window.ormundFirstFrame', 'the first frame');
    await offlineReady(browser);
    assert.equal(await browser.evaluate('window.ormundMark'), 'first');
    makeSite('second', root);
    const version = /VERSION = '(\w+)'/.exec(readFileSync(path.join(root, 'sw.js'), 'utf8'))[1];
    // This start still runs the first build and finds the second, which takes over once the page has loaded.
    await browser.navigate(host.url + '?seed=1');
    await browser.waitFor('window.ormundFirstFrame', 'the first frame');
    await browser.waitFor(`caches.keys().then((k) => k.join() === 'ormund-${version}')`, 'the second build\'s copy alone', 60);
    await browser.navigate(host.url + '?seed=1');
    await browser.waitFor('window.ormundFirstFrame', 'the first frame');
    assert.equal(await browser.evaluate('window.ormundMark'), 'second');
    assert.equal((await state()).scene, 'Start');
  } finally {
    host.close();
    rmSync(root, { recursive: true, force: true });
  }
});

test('an offline copy that cannot be made leaves no cache behind, and the game plays', async () => {
  const root = mkdtempSync(path.join(tmpdir(), 'ormund-partial-'));
  const host = await serve(root);
  try {
    makeSite('partial', root, 'icon-512.png');
    browser.console.length = 0;
    await browser.navigate(host.url + '?seed=1');
    await browser.waitFor('window.ormundFirstFrame', 'the first frame');
    await until(async () => browser.console.some((line) => /no offline copy/.test(line)), 'the failed install');
    assert.deepEqual(await browser.evaluate('caches.keys()'), []);
    assert.equal((await state()).scene, 'Start');
  } finally {
    host.close();
    rmSync(root, { recursive: true, force: true });
  }
});

test('the site server sends each file precompressed, with its encoding, type and caching', async () => {
  const served = spawn('python3', [path.join('web', 'serve.py'), '--port', '0', site], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const url = await new Promise((resolve) => served.stdout.on('data', (c) => {
      const found = /http:\/\/\S+/.exec(String(c));
      if (found) resolve(found[0]);
    }));
    const wasm = readdirSync(site).find((n) => n.endsWith('.wasm'));
    const get = (name, encoding) => new Promise((resolve, reject) => {
      const { hostname, port } = new URL(url);
      http.get({ hostname, port, path: '/' + name, headers: { 'accept-encoding': encoding } }, (response) => {
        const parts = [];
        response.on('data', (part) => parts.push(part));
        response.on('end', () => resolve({ response, body: Buffer.concat(parts) }));
      }).on('error', reject);
    });
    const unpack = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, undefined: (b) => b };
    const cases = [
      ['index.html', 'gzip, deflate, br', 'br', 'text/html; charset=utf-8', 'no-cache'],
      [wasm, 'gzip', 'gzip', 'application/wasm', 'public, max-age=31536000, immutable'],
      [wasm, '', undefined, 'application/wasm', 'public, max-age=31536000, immutable'],
      ['icon-192.png', 'br', undefined, 'image/png', 'no-cache'],
    ];
    for (const [name, accepted, encoding, type, caching] of cases) {
      const { response, body } = await get(name, accepted);
      const what = `${name} for "${accepted}"`;
      assert.deepEqual([response.statusCode, response.headers['content-encoding'], response.headers['content-type'],
        response.headers['cache-control']], [200, encoding, type, caching], what);
      assert.ok(unpack[encoding](body).equals(readFileSync(path.join(site, name))), what);
    }
    for (const outside of ['../CMakeCache.txt', '%2e%2e/CMakeCache.txt']) {
      assert.equal((await get(outside, '')).response.statusCode, 404, outside);
    }
  } finally {
    served.kill();
  }
});
