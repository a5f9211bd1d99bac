// A small DevTools-protocol driver for a headless browser over
// --remote-debugging-pipe (fd 3 in, fd 4 out, NUL-separated JSON), and a
// static file server for the site. No libraries beyond Node's own.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain', '.data': 'application/octet-stream',
};

// Serves `root` and the texts of `extra` (by name) on 127.0.0.1 at a free
// port; resolves to { url, close }. `cacheable`: as a plain static host does,
// with each file's date and no word on caching, so browsers keep files as
// long as they guess fit.
export function serve(root, extra = {}, { cacheable = false } = {}) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    try {
      const body = name.slice(1) in extra ? Buffer.from(extra[name.slice(1)]) : await readFile(file);
      const caching = cacheable ? { 'last-modified': (await stat(file)).mtime.toUTCString() } : { 'cache-control': 'no-store' };
      response.writeHead(200, { 'content-type': TYPES[path.extname(file)] || 'application/octet-stream',
        'content-length': body.length, ...caching });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end('not found');
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`,
      close: () => { server.close(); server.closeAllConnections(); } });
  }));
}

export class Browser {
  static async launch({ width = 390, height = 844, scale = 3 } = {}) {
    const profile = mkdtempSync(path.join(tmpdir(), 'ormund-browser-'));
    const flags = ['--headless=new', '--remote-debugging-pipe', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=user-gesture-required', '--no-first-run', '--no-default-browser-check',
      `--user-data-dir=${profile}`, `--window-size=${width},${height}`, 'about:blank'];
    if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
    const child = spawn(process.env.CHROMIUM || 'chromium', flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    child.stderr.on('data', (chunk) => { browser.stderr += chunk; });
    await browser.attach({ width, height, scale });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.stderr = '';
    this.console = [];
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end = buffer.indexOf(0); end >= 0; end = buffer.indexOf(0)) {
        this.receive(JSON.parse(buffer.subarray(0, end).toString()));
        buffer = buffer.subarray(end + 1);
      }
    });
  }

  receive(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject, method } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    if (message.method === 'Runtime.consoleAPICalled') {
      // Each line with the level the console shows it at: "warning: …", "log: …".
      const text = message.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
      this.console.push(`${message.params.type}: ${text}`);
    }
    if (message.method === 'Log.entryAdded') this.console.push(message.params.entry.text);  // the browser's own warnings
    if (message.method === 'Runtime.exceptionThrown') this.console.push(message.params.exceptionDetails.exception?.description ?? '');
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = this.session) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  async attach({ width, height, scale }) {
    const { targetInfos } = await this.send('Target.getTargets', {}, null);
    const page = targetInfos.find((t) => t.type === 'page');
    const { sessionId } = await this.send('Target.attachToTarget', { targetId: page.targetId, flatten: true }, null);
    this.session = sessionId;
    await this.prepare({ width, height, scale });
  }

  async prepare({ width, height, scale }) {
    this.metrics = { width, height, scale };
    await this.send('Page.enable');
    await this.send('Runtime.enable');
    await this.send('Log.enable');
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  // A second tab of the same browser, driven as this one is.
  async newTab() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' }, null);
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true }, null);
    const tab = Object.create(this);
    tab.session = sessionId;
    tab.targetId = targetId;
    await tab.prepare(this.metrics);
    return tab;
  }

  async closeTab() {
    await this.send('Target.closeTarget', { targetId: this.targetId }, null);
  }

  async navigate(url) {
    const loaded = new Promise((resolve) => {
      const listener = (m) => {
        if (m.method === 'Page.loadEventFired' && m.sessionId === this.session) {
          this.listeners = this.listeners.filter((l) => l !== listener);
          resolve();
        }
      };
      this.listeners.push(listener);
    });
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
      { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  // Polls `expression` until it is truthy; its value.
  async waitFor(expression, what, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.evaluate(expression).catch(() => undefined);
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // Returns once the page has drawn `count` more frames: the game has then
  // seen what was sent before. A frame is at most a tenth of a second of game
  // time, so a few of them stay a tap, never a finger resting to read.
  async frames(count = 2) {
    await this.evaluate(`new Promise((done) => {
      let left = ${count};
      const next = () => (--left > 0 ? requestAnimationFrame(next) : done(true));
      requestAnimationFrame(next);
    })`);
  }

  // A real touch at CSS pixel (x, y): down, optionally moved to (toX, toY) in steps, up.
  async touch(x, y, { toX = x, toY = y, steps = 0 } = {}) {
    const point = (px, py) => [{ x: px, y: py, id: 0, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(x, y) });
    await this.frames();
    for (let i = 1; i <= steps; ++i) {
      await this.send('Input.dispatchTouchEvent',
        { type: 'touchMove', touchPoints: point(x + (toX - x) * i / steps, y + (toY - y) * i / steps) });
      await this.frames(1);
    }
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // A left click of the mouse at CSS pixel (x, y).
  async click(x, y) {
    for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) {
      await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1 });
      await this.frames();
    }
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async close() {
    await this.send('Browser.close', {}, null).catch(() => {});
    await new Promise((resolve) => {
      if (this.child.exitCode !== null) resolve();
      else this.child.on('exit', resolve);
    });
    rmSync(this.profile, { recursive: true, force: true });
  }
}
