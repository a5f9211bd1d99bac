// Starts the game in the page: checks for WebGL 2, sizes the canvas, loads the
// bundle behind a progress bar, prepares storage (web/store.js), a run to
// replay (?replay=LINK or FILE&speed=N) and the automation options
// (?script=FILE&seed=N&scene=NAME&fixed-dt=S&debug&fresh), then runs the
// program. The bundle's file names carry their contents' hashes
// (window.ormundBuild, written into the page by web/make_site.py).
'use strict';
(() => {
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('bar');
  const automation = document.getElementById('automation');
  const message = document.getElementById('message');
  const notice = document.getElementById('notice');
  const build = window.ormundBuild;

  const answer = (line) => {
    automation.textContent += line + '\n';
    console.log(line);
  };
  // One line over the game that lets it play on; one that carries a link to
  // copy by hand takes a press (a touch selects it all) and stays longer.
  let noticeTimer = 0;
  const tell = (text, { link = false } = {}) => {
    notice.textContent = text;
    notice.classList.toggle('link', link);
    notice.classList.add('shown');
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => notice.classList.remove('shown', 'link'), link ? 30000 : 10000);
  };
  const fail = (text) => {
    loading.style.display = 'none';
    message.textContent = text;
    message.style.display = 'block';
    document.title = 'ormund: failed';
  };

  // The program compiles while it downloads, and both download while the
  // browser starts its graphics. One bar shows both (the sizes before
  // compression: the bytes counted here are the ones the browser unpacked).
  const sizes = build.sizes;
  const got = { wasm: 0, data: 0 };
  const showProgress = () => {
    const total = sizes.wasm + sizes.data;
    const share = total > 0 ? (got.wasm + got.data) / total : 0;
    bar.style.width = Math.min(100, Math.round(share * 100)) + '%';
  };
  const compiled = fetch(build.files.wasm).then((response) => {
    if (!response.ok) throw new Error(build.files.wasm + ': ' + response.status + ' ' + response.statusText);
    const [counted, compiling] = response.body.tee();
    const reader = counted.getReader();
    const count = () => reader.read().then(({ done, value }) => {
      if (done) return;
      got.wasm += value.length;
      showProgress();
      return count();
    });
    count();
    return WebAssembly.compileStreaming(new Response(compiling, { headers: { 'content-type': 'application/wasm' } }));
  });
  compiled.catch((error) => fail('The game could not be loaded: ' + error.message));
  const data = fetch(build.files.data).then((response) => {
    if (!response.ok) throw new Error(build.files.data + ': ' + response.status + ' ' + response.statusText);
    const reader = response.body.getReader();
    const parts = [];
    const pump = () => reader.read().then(({ done, value }) => {
      if (done) return new Blob(parts).arrayBuffer();
      parts.push(value);
      got.data += value.length;
      showProgress();
      return pump();
    });
    return pump();
  });

  // The program's own context: it asks again with the same attributes and gets this one.
  const probe = canvas.getContext('webgl2', { alpha: false, depth: true, stencil: false, antialias: false,
    premultipliedAlpha: false, preserveDrawingBuffer: false });
  if (!probe) {
    fail('这个浏览器不支持 WebGL 2，游戏无法运行。\nThis browser has no WebGL 2, which the game needs to draw. ' +
      'Please open the page in a current browser, with hardware acceleration switched on.');
    return;
  }
  // The full pixel ratio where the program draws at high, which it chooses by
  // the GPU; software WebGL draws every pixel on the processor, so at low the
  // canvas keeps to its CSS size (see Module.onQuality).
  let maxRatio = 1;
  const resize = () => {
    const box = canvas.getBoundingClientRect();
    const ratio = Math.min(window.devicePixelRatio || 1, maxRatio);
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round(box.height * ratio));
    // Setting a size, even the same one, makes the drawing buffer anew.
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
  };
  resize();
  window.addEventListener('resize', resize);
  window.addEventListener('orientationchange', resize);
  window.addEventListener('contextmenu', (event) => event.preventDefault());

  // Browsers let sound start only from a touch, a click or a key (the events
  // that count as one), so the program opens its audio from the first.
  let running = false;
  const gestures = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  const startAudio = () => {
    if (!running || !Module._web_audio_start()) return;
    for (const type of gestures) window.removeEventListener(type, startAudio, true);
  };
  for (const type of gestures) window.addEventListener(type, startAudio, true);

  // The phone's back gesture leaves a game, not the page.
  history.pushState({ game: true }, '');
  window.addEventListener('popstate', () => {
    if (window.Module && Module._ormund_back) Module._ormund_back();
    history.pushState({ game: true }, '');
  });

  const store = OrmundStore.create({
    folder: '/prefs',
    fs: () => FS,
    saveToStore: () => Module._ormund_save_to_store(),
    storeKept: (kept) => Module._ormund_store_kept(kept ? 1 : 0),
    tell: (reason) => tell('进度无法保存 · Progress cannot be saved: ' + reason + '. The game plays on.'),
    clear: () => notice.classList.remove('shown'),
  });

  // The store is read while the program downloads; its folder is filled as the program starts.
  const stored = store.load(query.has('fresh'));

  // One tab holds the game; another is told, and plays on with the same progress.
  if (navigator.locks) {
    navigator.locks.request('ormund-open', { ifAvailable: true }, (lock) => {
      if (lock) return new Promise(() => {});
      tell('游戏已在另一个标签页中打开 · The game is also open in another tab; both keep their progress.');
      return null;
    }).catch(() => {});
  }

  // A saved run travels as a link: its record, compressed, in the address.
  const toBase64Url = (bytes) => {
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  };
  const fromBase64Url = (text) => {
    const plain = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    return Uint8Array.from(plain, (c) => c.charCodeAt(0));
  };
  const through = (bytes, stream) =>
    new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer().then((b) => new Uint8Array(b));
  const isRecord = (bytes) => bytes.length >= 4 && String.fromCharCode(...bytes.subarray(0, 4)) === 'ORMR';
  // A link's record unpacked, refused as soon as it grows past what the program
  // reads as a record: a short link can unpack to more than the tab can hold.
  const kMaxRecord = 1 << 20;
  const unpacked = (bytes) => {
    const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    const parts = [];
    let size = 0;
    const next = () => reader.read().then(({ done, value }) => {
      if (done) {
        const whole = new Uint8Array(size);
        let at = 0;
        for (const part of parts) {
          whole.set(part, at);
          at += part.length;
        }
        return whole;
      }
      size += value.length;
      if (size > kMaxRecord) {
        reader.cancel();
        throw new Error('it unpacks to more than ' + kMaxRecord + ' bytes');
      }
      parts.push(value);
      return next();
    });
    return next();
  };
  // A link's record, or a file beside the page named by it (a name only: no other address is fetched).
  const replayed = (value) => {
    if (/^[\w.-]+\.ormrun$/.test(value)) {
      return fetch(value, { cache: 'no-store' }).then((response) => {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.arrayBuffer().then((b) => new Uint8Array(b));
      });
    }
    const packed = fromBase64Url(value);
    return isRecord(packed) ? Promise.resolve(packed) : unpacked(packed);
  };
  const exportRun = (name, bytes) => {
    const file = document.createElement('a');
    file.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    file.download = name;
    file.click();
    setTimeout(() => URL.revokeObjectURL(file.href), 60000);
    through(bytes, new CompressionStream('deflate-raw')).then((packed) => {
      const link = location.origin + location.pathname + '?replay=' + toBase64Url(packed);
      window.ormundRunLink = link;
      // No clipboard (a page not served over https) or none allowed: the link to copy by hand.
      const shown = () => tell('观看本局的链接 · The link that replays this run: ' + link, { link: true });
      if (!navigator.clipboard) return shown();
      navigator.clipboard.writeText(link).then(() => tell('观看本局的链接已复制 · The link that replays this run is copied.'),
        shown);
    });
  };

  const args = [];
  for (const [name, option] of [['seed', '--seed'], ['scene', '--scene'], ['fixed-dt', '--fixed-dt'], ['quality', '--quality'],
    ['speed', '--speed']]) {
    if (query.has(name)) args.push(option, query.get(name));
  }
  if (query.has('debug')) args.push('--debug');
  const script = query.get('script');

  const prepare = () => {
    FS.mkdir('/prefs');
    addRunDependency('prefs');
    stored.then(store.fill).finally(() => removeRunDependency('prefs'));
    if (query.has('replay')) {
      addRunDependency('replay');
      Promise.resolve().then(() => replayed(query.get('replay')))
        .then((bytes) => {
          FS.writeFile('/replay.ormrun', bytes);
          args.push('--replay', '/replay.ormrun');
        })
        .catch((error) => tell('这个链接里的对局无法读取 · The run in this link cannot be read: ' + error.message))
        .finally(() => removeRunDependency('replay'));
    }
    if (!script) return;
    addRunDependency('script');
    fetch(script, { cache: 'no-store' })
      .then((response) => {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.text();
      })
      .then((text) => {
        FS.writeFile('/script.txt', text);
        args.push('--script', '/script.txt');
      })
      .catch((error) => {
        answer('error: cannot load script "' + script + '": ' + error.message);
        document.title = 'ormund: failed';
      })
      .finally(() => removeRunDependency('script'));
  };

  window.Module = {
    arguments: args,
    canvas,
    instantiateWasm: (imports, receive) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => fail('The game could not start: ' + error.message));
      return {};
    },
    getPreloadedPackage: () => window.ormundData,
    preRun: [prepare],
    onRuntimeInitialized: () => { running = true; },
    print: answer,
    printErr: (text) => console.warn(text),
    onFirstFrame: (time) => {
      window.ormundFirstFrame = time;
      loading.style.display = 'none';
      linkHomeScreen();
      keepOffline();
    },
    onFatal: (text) => fail(text),
    onQuality: (level) => {
      maxRatio = level === 'high' ? 3 : 1;
      resize();
    },
    ormundStore: store,
    ormundExport: exportRun,
    ormundTell: tell,
    onAbort: (what) => fail('The game stopped: ' + what),
  };
  data.then((bytes) => {
    window.ormundData = bytes;
    const program = document.createElement('script');
    program.src = build.files.js;
    program.onerror = () => fail(build.files.js + ' could not be loaded.');
    document.body.appendChild(program);
  }).catch((error) => fail('The game could not be loaded: ' + error.message));

  // The icons and the home-screen manifest, held back until the game shows (see index.html).
  const linkHomeScreen = () => {
    document.querySelector('link[rel=icon]').href = 'icon-192.png';
    for (const [rel, href] of [['apple-touch-icon', 'icon-192.png'], ['manifest', 'manifest.webmanifest']]) {
      const link = document.createElement('link');
      link.rel = rel;
      link.href = href;
      document.head.appendChild(link);
    }
  };

  // The offline copy is fetched once the game shows, so that it does not slow
  // the first visit. A new build's copy takes over once this page has all it
  // loads, and so runs from the next start.
  const keepOffline = () => {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    const takeOver = (worker) => {
      if (!worker) return;
      let installed = false;
      const ready = () => {
        if (worker.state === 'installed') worker.postMessage('take-over');
        if (worker.state === 'redundant' && !installed) console.warn('no offline copy: its files could not all be fetched');
        installed = installed || worker.state !== 'installing';
      };
      worker.addEventListener('statechange', ready);
      ready();
    };
    navigator.serviceWorker.register('sw.js').then((registration) => {
      const worker = registration.waiting || registration.installing;
      if (!worker && !registration.active) console.warn('no offline copy: its files could not all be fetched');
      takeOver(worker);
      registration.addEventListener('updatefound', () => takeOver(registration.installing));
    }).catch((error) => console.warn('no offline copy: ' + error.message));
  };
})();
