// Starts the game in the page: checks for WebGL 2, sizes the canvas, loads the
// bundle behind a progress bar, prepares storage and the automation options
// (?script=FILE&seed=N&scene=NAME&fixed-dt=S&fresh), then runs the program.
'use strict';
(() => {
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('bar');
  const automation = document.getElementById('automation');
  const message = document.getElementById('message');

  const answer = (line) => {
    automation.textContent += line + '\n';
    console.log(line);
  };
  const fail = (text) => {
    loading.style.display = 'none';
    message.textContent = text;
    message.style.display = 'block';
    document.title = 'ormund: failed';
  };

  // The program compiles while it downloads, and both download while the
  // browser starts its graphics. One bar shows both.
  const sizes = { wasm: 0, data: 0 };
  const got = { wasm: 0, data: 0 };
  const showProgress = () => {
    const total = sizes.wasm + sizes.data;
    const share = total > 0 ? (got.wasm + got.data) / total : 0;
    bar.style.width = Math.min(100, Math.round(share * 100)) + '%';
  };
  const compiled = fetch('ormund.wasm').then((response) => {
    if (!response.ok) throw new Error('ormund.wasm: ' + response.status + ' ' + response.statusText);
    sizes.wasm = Number(response.headers.get('content-length')) || 0;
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
  const data = fetch('ormund.data').then((response) => {
    if (!response.ok) throw new Error('ormund.data: ' + response.status + ' ' + response.statusText);
    sizes.data = Number(response.headers.get('content-length')) || 0;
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
    canvas.width = Math.max(1, Math.round(box.width * ratio));
    canvas.height = Math.max(1, Math.round(box.height * ratio));
  };
  resize();
  window.addEventListener('resize', resize);
  window.addEventListener('orientationchange', resize);
  window.addEventListener('contextmenu', (event) => event.preventDefault());

  // Browsers start sound only after a touch or a key; resume every context then.
  const audioContexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    window.AudioContext = class extends NativeAudioContext {
      constructor(options) {
        super(options);
        audioContexts.push(this);
      }
    };
  }
  const resumeAudio = () => audioContexts.forEach((c) => c.state !== 'running' && c.resume());
  for (const type of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(type, resumeAudio, true);

  // The phone's back gesture leaves a game, not the page.
  history.pushState({ game: true }, '');
  window.addEventListener('popstate', () => {
    if (window.Module && Module._ormund_back) Module._ormund_back();
    history.pushState({ game: true }, '');
  });

  let storageWarned = false;
  const storageFailed = (reason) => {
    if (storageWarned) return;
    storageWarned = true;
    console.warn('warning: progress cannot be saved in this browser (' + reason + '); the game plays on');
  };

  const args = [];
  for (const [name, option] of [['seed', '--seed'], ['scene', '--scene'], ['fixed-dt', '--fixed-dt'], ['quality', '--quality']]) {
    if (query.has(name)) args.push(option, query.get(name));
  }
  const script = query.get('script');

  const prepare = () => {
    FS.mkdir('/prefs');
    if (!window.indexedDB) {
      storageFailed('no storage');
    } else {
      try {
        FS.mount(IDBFS, {}, '/prefs');
      } catch (error) {
        storageFailed(error.message || error);
      }
    }
    // Fresh: the empty folder replaces whatever was stored.
    const direction = query.has('fresh') ? false : true;
    addRunDependency('prefs');
    FS.syncfs(direction, (error) => {
      if (error) storageFailed(error.message || error);
      removeRunDependency('prefs');
    });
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
    print: answer,
    printErr: (text) => console.warn(text),
    onFirstFrame: (time) => {
      window.ormundFirstFrame = time;
      loading.style.display = 'none';
    },
    onFatal: (text) => fail(text),
    onQuality: (level) => {
      maxRatio = level === 'high' ? 3 : 1;
      resize();
    },
    persistPrefs: () => FS.syncfs(false, (error) => error && storageFailed(error.message || error)),
    onAbort: (what) => fail('The game stopped: ' + what),
  };
  data.then((bytes) => {
    window.ormundData = bytes;
    const program = document.createElement('script');
    program.src = 'ormund.js';
    program.onerror = () => fail('ormund.js could not be loaded.');
    document.body.appendChild(program);
  }).catch((error) => fail('The game could not be loaded: ' + error.message));

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline copy: ' + error.message));
  }
})();
